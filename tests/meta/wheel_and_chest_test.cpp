#include "meta/on_the_map.h"
#include "meta/wheel_panel.h"
#include "progress/game_data.h"

namespace {

using testing::ElementsAre;
using Wheel = OnTheMap;

// All but certain to stop on the second sector, with 77 coins.
standin::Reply riggedWheel() {
  std::string sectors;
  for (int id = 1; id <= 8; ++id) {
    sectors += fmt::format(R"({}{{"id":{},"item_id":1,"num":{},"weight":{}}})", id > 1 ? "," : "", id, id == 2 ? 77 : 1,
        id == 2 ? 999999 : 1);
  }
  return {R"({"head":{"msg":"success"},"data":{"conf":[)" + sectors + "]}}"};
}

TEST_F(Wheel, PaysAtOnceStopsOnItsSectorAndCoolsDown) {
  game.server().script("/lottery/get_conf", riggedWheel());
  openMap();
  const int before = coins();
  tapAndWait("TurnTablePanelEnter");
  watchVideo("ClickBtn");
  EXPECT_EQ(coins(), before + 77);
  EXPECT_EQ(game.text("CountDownTime"), "05:00");
  EXPECT_FALSE(TurnTabelPanel::IsCouldClick());

  game.wait(10);
  EXPECT_FLOAT_EQ(game.find("TurnTable")->localRotation(), 45 - 1800);
  tapAndWait("ClickBtn");
  EXPECT_FALSE(game.shown("SimulatedAd"));

  game.wait(290);
  watchVideo("ClickBtn");
  game.wait(1);
  EXPECT_GT(game.find("TurnTable")->localRotation(), -1000) << "the second spin has its turns still to make";
  EXPECT_EQ(kits::simulatedAnalytics().count("event Admob Video_Truantable"), 2);
}

TEST_F(Wheel, KeepsItsOwnPrizesAndTheStoredCooldownWhenTheReplyIsJunk) {
  game.server().script("/lottery/get_conf", {"<html>"});
  openMap();
  prefs::setString("LastTurnTabelClickTime", DateTime::now().plusSeconds(-175).text());
  tapAndWait("TurnTablePanelEnter", 0.5f);
  EXPECT_EQ(game.text("CountDownTime"), "02:05");
  EXPECT_EQ(game.find("TurnTable")->childCount(), 8);
  EXPECT_EQ(game.text("TurnTable/RewardItem"), "x30");
}

class StarChest : public OnTheMap {
 protected:
  static void giveStars(int stars) {
    for (int level = 1; stars > 0; ++level, stars -= 3) MGameDataInfo::SetStarForLvel(level, std::min(stars, 3));
  }
  std::string progress() { return game.text("RewardSystemPanel/Image/Slider/FillArea"); }
};

TEST_F(StarChest, PaysOneMilestoneAPressAndNoticesNewStars) {
  giveStars(19);
  openMap();
  const int coinsBefore = coins(), movesBefore = fireRainbowMoves()[2];
  tapAndWait("RewardSystemBtn");
  EXPECT_EQ(progress(), "19/20");
  game.tap("RewardSystemPanel/Image/CloseBtn");
  game.wait(0.1f);
  tapAndWait("RewardSystemPanel/Image/CloseBtn");
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));

  giveStars(65);
  tapAndWait("RewardSystemBtn");
  EXPECT_EQ(progress(), "65/20");
  for (int claim = 0; claim < 3; ++claim) {
    tapAndWait("Btn_Claim", 2);
    tapAndWait("ExtraGiftAni/CloseBtn", 1.2f);
    EXPECT_EQ(game.text("Capacity2"), "00:30");
    tapAndWait("ExtraGiftAni/CloseBtn", 0.5f);
  }
  EXPECT_EQ(progress(), "5/20");
  EXPECT_EQ(game.text("RewardSystemBtn/Slider"), "5/20");
  EXPECT_EQ(coins(), coinsBefore + 30);
  EXPECT_EQ(fireRainbowMoves()[2], movesBefore + 1);
  EXPECT_EQ(prefs::getInt("LimitTime_13_Time"), 1800);
}

TEST_F(StarChest, LeavesForGoodAfterItsLastMilestone) {
  giveStars(300);
  prefs::setInt("RewardSystemTarget", 300);
  openMap();
  tapAndWait("RewardSystemBtn");
  tapAndWait("Btn_Claim", 4.5f);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  EXPECT_FALSE(game.find("RewardSystemBtn"));
  EXPECT_FALSE(game.find("RewardSystemPanel"));
}

}  // namespace
