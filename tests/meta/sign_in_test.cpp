#include <array>

#include "drive/server_control.h"
#include "engine/build/spawn.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "meta/on_the_map.h"
#include "meta/sign_in_panel.h"
#include "online/json_text.h"
#include "progress/game_data.h"
#include "shell/function_manager.h"
#include "shell/ui_manager.h"
#include "support/separate_session.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class SignIn : public OnTheMap {
 protected:
  // The player is on the map, and claimed that day at 10:00 that long ago.
  void returnAfter(int claimedDay, double hours) {
    openMap();
    game.server().clearScripts();
    wallClock::set(*DateTime::parse("2026-03-10T10:00:00"));
    game.server().answer({"GET", "/sign/getreward", "",
        {{"user_id", prefs::getString("Daily_userid")}, {"reward_id", std::to_string(claimedDay)}}});
    prefs::setInt("Daily_Checked", claimedDay);
    wallClock::shift(hours * 3600);
    coinsBefore = coins();
  }

  std::vector<std::string> claims() { return sent("/sign/getreward", "reward_id"); }

  int coinsBefore = 0;
};

TEST_F(SignIn, OpensByItselfAndPaysOnceADay) {
  game.server().clearScripts();
  openMap();
  EXPECT_EQ(top(), "DailyCheckPanel");
  game.wait(5);
  tapAndWait("DailyCheckPanel/Image/CloseBtn");
  tapAndWait("DailyBtn", 2);
  EXPECT_THAT(claims(), ElementsAre("1"));
  EXPECT_EQ(coins(), 20);
  EXPECT_EQ(prefs::getInt("Daily_Checked"), 1);
  EXPECT_THAT(recentLogLines(), testing::Not(testing::Contains(testing::HasSubstr(prefs::getString("Daily_userid")))));
}

TEST_F(SignIn, ANewcomerIsLoggedInAndTheFirstDayIsClaimedOnTime) {
  game.server().clearScripts();
  prepareToEnterLevel(2, false);
  game.wait(1);
  game.tap("btn_play");

  // When each request was made on the map, and when the panel came up. The start screen has its own login.
  std::vector<std::pair<std::string, float>> made;
  float opened = 0;
  std::string claimed, listedFor;
  while (gameTime() < 20 && claimed.empty()) {
    game.tick();
    for (const standin::Request& request : game.server().takeRequests()) {
      if (game.scene() != "map") continue;
      if (request.path == "/user") {
        EXPECT_TRUE(request.has("imei") && request.has("user_name"));
      }
      if (request.path == "/sign/rewardlist") listedFor = request.text("user_id");
      if (request.path == "/sign/getreward") claimed = request.text("reward_id");
      if (request.path == "/user" || request.path == "/sign/rewardlist" || request.path == "/sign/getreward") {
        made.emplace_back(request.method + " " + request.path, gameTime());
      }
    }
    if (opened == 0 && game.panels().size() > 1 && top() == "DailyCheckPanel") opened = gameTime();
  }
  ASSERT_EQ(made.size(), 4u);
  EXPECT_THAT(made, ElementsAre(Pair("POST /user", _), Pair("GET /sign/rewardlist", _), Pair("GET /sign/rewardlist", _),
                        Pair("GET /sign/getreward", _)));
  // A reply comes on the tick after its request.
  EXPECT_NEAR(opened - (made[1].second + kTickSeconds), 0.5f, 0.02f);
  // The claim goes out a tick after the press, once it has been stored.
  EXPECT_NEAR(made[3].second - (made[2].second + kTickSeconds), 0.85f + kTickSeconds, 0.02f);
  EXPECT_EQ(claimed, "1");
  EXPECT_FALSE(listedFor.empty());
  EXPECT_EQ(listedFor, prefs::getString("Daily_userid"));

  game.wait(4);
  tapAndWait("DailyCheckPanel/Image/CloseBtn");
  tapAndWait("DailyBtn", 2);
  EXPECT_EQ(top(), "DailyCheckPanel");
  EXPECT_THAT(claims(), IsEmpty());
  EXPECT_EQ(prefs::getInt("Daily_Checked"), 1);
}

TEST(SignInAfterALevel, ComesBetweenTheLoadingPanelAndTheNextLevelsPanel) {
  Driver game({.level = 2});
  waitUntilReady(game);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  MGameDataInfo::LastLevelIsWin(false);
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::map;
  UIManager::Instance().PushPanel(UIPanelType::loadingPanel);
  game.wait(9);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "DailyCheckPanel"));
  game.tap("DailyCheckPanel/Image/CloseBtn");
  game.wait(1);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "GameStarPanel"));
}

// The gift opens by itself a moment after the map comes in; what the player opened by then is left on top until closed.
struct OpenedFirst {
  const char* name;
  std::function<void(Driver&)> open;
  std::vector<std::string> panels;  // what is open over the map meanwhile
  std::function<void(Driver&)> close;

  friend void PrintTo(const OpenedFirst& opened, std::ostream* out) { *out << opened.name; }
};

class SignInAfterThePlayer : public SignIn, public testing::WithParamInterface<OpenedFirst> {};

TEST_P(SignInAfterThePlayer, WaitsUntilWhatThePlayerOpenedIsClosed) {
  const OpenedFirst& opened = GetParam();
  game.server().clearScripts();
  prepareToEnterLevel(2, false);
  game.wait(1);
  game.tap("btn_play");
  ASSERT_TRUE(game.waitUntil([this] { return game.scene() == "map" && !game.find("loadingPanel"); }, 5));
  ASSERT_THAT(game.panels(), ElementsAre("MainMenuPanel")) << "the gift is not due yet";
  opened.open(game);
  game.wait(3);
  EXPECT_EQ(game.panels(), opened.panels) << "the gift is over it";
  opened.close(game);
  game.wait(1.5f);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "DailyCheckPanel"));
}

INSTANTIATE_TEST_SUITE_P(OnTheMap, SignInAfterThePlayer,
    testing::Values(OpenedFirst{"TheLeavingQuestion", [](Driver& game) { game.key(kBackKey); },
                        {"MainMenuPanel", "RatePanel"}, [](Driver& game) { game.tap("RatePanel/BG/CloseBtn"); }},
        OpenedFirst{"TheSettingsDrawer", [](Driver& game) { game.tap("MainMenuPanel/Setting/OpenBtn"); },
            {"MainMenuPanel"}, [](Driver& game) { game.key(kBackKey); }}),
    [](const testing::TestParamInfo<OpenedFirst>& info) { return info.param.name; });

// The game is killed while the first day's claim is under way: once the server has taken it and before its reply,
// or once the claim is stored and before it is sent. The next start pays the day once, either way. One case to a
// test, since the killed session is forked before anything else has run.
class SignInAcrossAKill : public testing::TestWithParam<bool> {};

TEST_P(SignInAcrossAKill, TheDayIsPaidOnceWhereverTheClaimWasCut) {
  const bool serverTookIt = GetParam();
  const TemporaryFolder data;
  const DriverOptions options = keptIn(data);
  runAndKill(options, [serverTookIt](Driver& game) {
    ServerControl server(game);
    http::delayReplies("/sign/getreward", 30);
    prepareToEnterLevel(2, false);
    game.wait(1);
    game.tap("btn_play");
    const auto serverHasIt = [&] {
      const auto record =
          parseRewardList(server.call("GET", "/sign/rewardlist", {{"user_id", prefs::getString("Daily_userid")}}).body);
      return record && record->last_reward == 1;
    };
    if (serverTookIt) {
      ASSERT_TRUE(game.waitUntil(serverHasIt, 10));
    } else {
      ASSERT_TRUE(game.waitUntil([] { return prefs::has("Daily_PendingClaim"); }, 10));
      EXPECT_FALSE(serverHasIt());
    }
    EXPECT_EQ(prefs::getInt("Daily_Checked"), 1);
    EXPECT_EQ(prefs::getInt("Gems"), 0);
  });

  Driver game(options);
  ServerControl server(game);
  openMap(game);
  game.wait(4);
  EXPECT_EQ(prefs::getInt("Gems"), 20);
  // Settled with no panel open, the map's counter shows it at once; a claim sent again opens the panel.
  if (serverTookIt) {
    EXPECT_EQ(game.text("CoinArea/area/Text"), "20");
  }
  EXPECT_EQ(prefs::getInt("Daily_Checked"), 1);
  EXPECT_FALSE(prefs::has("Daily_PendingClaim"));
  EXPECT_EQ(server.requests("/sign/getreward").size(), serverTookIt ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cut, SignInAcrossAKill, testing::Values(true, false),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "AfterTheServerTookIt" : "BeforeItWasSent"; });

// Anything unreadable in place of the stored claim is dropped, and the day is judged afresh.
TEST_F(SignIn, AnUnreadableLeftClaimIsDropped) {
  returnAfter(3, 23);
  prefs::setString("Daily_PendingClaim", R"({"reward_id":"four"})");
  tapAndWait("DailyBtn", 2);
  EXPECT_FALSE(prefs::has("Daily_PendingClaim"));
  EXPECT_THAT(claims(), ElementsAre("4"));
  EXPECT_EQ(coins(), coinsBefore + 50);
}

TEST_F(SignIn, AFinishedVideoKeepsABrokenStreak) {
  returnAfter(3, 24.5);
  tapAndWait("DailyBtn", 2);
  watchVideo("ContinueBtn", 1);
  game.wait(2);
  EXPECT_THAT(claims(), IsEmpty());

  watchVideo("ContinueBtn");
  game.wait(1);
  EXPECT_THAT(claims(), ElementsAre("4"));
  EXPECT_EQ(coins(), coinsBefore + 50);
}

TEST_F(SignIn, EndingABrokenStreakBeginsTheFirstWeek) {
  returnAfter(3, 24.5);
  tapAndWait("DailyBtn");
  tapAndWait("EndStreakBtn");
  EXPECT_THAT(claims(), ElementsAre("1"));
  EXPECT_TRUE(game.shown("Day2/Image/Text"));
}

TEST_F(SignIn, AFailedClaimCostsNothingAndASlowOneOutlivesThePanel) {
  returnAfter(3, 24 - 1.0 / 60);
  game.server().script("/sign/getreward", kServerError);
  tapAndWait("DailyBtn", 2);
  EXPECT_EQ(prefs::getInt("Daily_Checked"), 3);
  EXPECT_EQ(coins(), coinsBefore);
  EXPECT_FALSE(game.shown("Day4/Image/Image"));
  tapAndWait("DailyCheckPanel/Image/CloseBtn");

  game.server().clearScripts();
  http::delayReplies("/sign/getreward", 3);
  tapAndWait("DailyBtn", 1.2f);
  tapAndWait("DailyCheckPanel/Image/CloseBtn", 4);
  EXPECT_EQ(prefs::getInt("Daily_Checked"), 4);
  EXPECT_EQ(coins(), coinsBefore + 50);

  tapAndWait("DailyBtn", 2);
  EXPECT_THAT(claims(), ElementsAre("4", "4")) << "the refused claim, then the slow one";
  EXPECT_EQ(coins(), coinsBefore + 50);
}

// The server took the claim, but its reply was lost: the next reward list shows the claim, and the day is paid.
TEST_F(SignIn, AClaimWhoseReplyWasLostIsPaidOnceTheServerShowsIt) {
  returnAfter(3, 23);
  game.server().script("/sign/getreward", kServerError);
  tapAndWait("DailyBtn", 2);
  ASSERT_THAT(claims(), ElementsAre("4"));
  game.server().answer(
      {"GET", "/sign/getreward", "", {{"user_id", prefs::getString("Daily_userid")}, {"reward_id", "4"}}});
  EXPECT_EQ(prefs::getInt("Daily_Checked"), 3);
  EXPECT_EQ(coins(), coinsBefore);
  tapAndWait("DailyCheckPanel/Image/CloseBtn");

  tapAndWait("DailyBtn", 2);
  EXPECT_EQ(prefs::getInt("Daily_Checked"), 4);
  EXPECT_EQ(coins(), coinsBefore + 50);
  EXPECT_THAT(claims(), ElementsAre("4")) << "nothing more to claim today";
  EXPECT_TRUE(game.shown("Day4/Image/Image"));
}

// How the server shows a seventh day's claim whose reply was lost: under the id it was sent, under the eighth as the
// local server keeps it, or not at all, its claim time unchanged.
enum class LostSeventhDay { RecordedAsSent, RecordedAsEighth, NotTaken };
constexpr std::array kLostSeventhDayNames = {"RecordedAsSent", "RecordedAsEighth", "NotTaken"};

class SignInAfterALostSeventhDay : public SignIn, public testing::WithParamInterface<LostSeventhDay> {
 protected:
  // The reward list as the local server gives it, with the last claim under another id.
  std::string listWithLastReward(int rewardId) {
    Json list = parseJson(
        game.server().answer({"GET", "/sign/rewardlist", "", {{"user_id", prefs::getString("Daily_userid")}}}).body);
    list["result"]["last_reward"] = std::to_string(rewardId);
    return list.dump();
  }
};

TEST_P(SignInAfterALostSeventhDay, IsPaidOnceAndClaimedAgainOnlyIfTheServerNeverTookIt) {
  returnAfter(6, 23);
  const int fireBefore = fireRainbowMoves()[0];
  game.server().script("/sign/getreward", kServerError);
  tapAndWait("DailyBtn", 2);
  ASSERT_THAT(claims(), ElementsAre("7"));
  ASSERT_EQ(coins(), coinsBefore);
  tapAndWait("DailyCheckPanel/Image/CloseBtn");

  game.server().clearScripts();
  if (GetParam() != LostSeventhDay::NotTaken) {
    game.server().answer(
        {"GET", "/sign/getreward", "", {{"user_id", prefs::getString("Daily_userid")}, {"reward_id", "7"}}});
  }
  if (GetParam() == LostSeventhDay::RecordedAsSent) {
    game.server().script("/sign/rewardlist", {listWithLastReward(kDaysPerWeek)});
  }
  tapAndWait("DailyBtn", 2);

  EXPECT_EQ(prefs::getInt("Daily_Checked"), kDaysPerWeek);
  EXPECT_EQ(coins(), coinsBefore + 100);
  EXPECT_EQ(fireRainbowMoves()[0], fireBefore + 2);
  EXPECT_FALSE(prefs::has("Daily_PendingClaim"));
  if (GetParam() == LostSeventhDay::NotTaken) {
    EXPECT_THAT(claims(), ElementsAre("7", "7"));
  } else {
    EXPECT_THAT(claims(), ElementsAre("7")) << "the server has today's claim";
  }
}

INSTANTIATE_TEST_SUITE_P(Server, SignInAfterALostSeventhDay,
    testing::Values(LostSeventhDay::RecordedAsSent, LostSeventhDay::RecordedAsEighth, LostSeventhDay::NotTaken),
    [](const testing::TestParamInfo<LostSeventhDay>& info) {
      return std::string(kLostSeventhDayNames[int(info.param)]);
    });

TEST_F(SignIn, TheSeventhDayOpensTheBoxAndTheSecondWeekWaitsForTomorrow) {
  returnAfter(6, 23);
  const int fireBefore = fireRainbowMoves()[0];
  tapAndWait("DailyBtn", 2);
  EXPECT_EQ(coins(), coinsBefore + 100);
  EXPECT_EQ(fireRainbowMoves()[0], fireBefore + 2);
  tapAndWait("BoxAnimation/Btn", 2.5f);
  tapAndWait("SkipBtn");
  tapAndWait("DailyCheckPanel/Image/CloseBtn");
  tapAndWait("DailyBtn", 2);
  EXPECT_THAT(claims(), ElementsAre("7"));

  tapAndWait("DailyCheckPanel/Image/CloseBtn");
  wallClock::shift(23 * 3600);
  tapAndWait("DailyBtn", 2);
  EXPECT_THAT(claims(), ElementsAre("7", "8"));
}

// A gift that a seventh day can show once its pop-up has gone: the whole extra reward, shown and paid.
TEST_F(SignIn, TheWeeksExtraGiftWaitsForThePopUpAndPaysEveryItem) {
  returnAfter(3, 2);
  tapAndWait("DailyBtn", 2);
  const Ref<mDailyCheckPanel> panel = game.find("DailyCheckPanel")->get<mDailyCheckPanel>();
  const int fireBefore = fireRainbowMoves()[0];
  panel->startRoutine(panel->GetExtraGift(3));
  game.wait(0.5f);
  EXPECT_EQ(fireRainbowMoves()[0], fireBefore);

  mFunctionManager::Instance().IsShowingGetRewardAni = true;
  panel->startRoutine(panel->GetExtraGift(7));
  game.wait(1);
  EXPECT_EQ(fireRainbowMoves()[0], fireBefore);
  mFunctionManager::Instance().IsShowingGetRewardAni = false;
  game.wait(0.3f);
  EXPECT_EQ(fireRainbowMoves()[0], fireBefore + 2);
  EXPECT_TRUE(game.shown("DailyCheckPanel/ExtraGiftAni/Panel/Gift/Capacity2/Prop"));
}

TEST_F(SignIn, ThePanelRunsItsEntranceBackAndForthAndDelaysAnAction) {
  returnAfter(3, 2);
  tapAndWait("DailyBtn", 2);
  const Ref<mDailyCheckPanel> panel = game.find("DailyCheckPanel")->get<mDailyCheckPanel>();
  const Ref<Object> body = game.find("DailyCheckPanel/Image");
  panel->CloseAni();
  game.wait(0.5f);
  EXPECT_FLOAT_EQ(body->scale().x, 0.6f);
  panel->StartAni();
  game.wait(0.5f);
  EXPECT_FLOAT_EQ(body->scale().x, 1);

  int ran = 0;
  panel->startRoutine(panel->DelayExecute([&] { ++ran; }, 1));
  game.wait(0.9f);
  EXPECT_EQ(ran, 0);
  game.wait(0.2f);
  EXPECT_EQ(ran, 1);
}

// More items than slots leap out of the middle one: the fourth to the left, the rest to the right.
TEST_F(SignIn, AGiftOfFiveItemsSendsTheLastTwoOutOfTheMiddle) {
  openMap();
  mDailyCheckPanel::ExtraGift::Setting("1,1,0;2,1,0;3,1,0;4,1,0;5,1,0");
  const Ref<Object> gift = spawn("Panel/Daily/ExtraGiftAni", findObject("UIManage"));
  game.wait(2.5f);
  const Ref<Object> slots = gift->at("Panel/Gift");
  const float middle = slots->at("Capacity2")->localPosition().x;
  std::vector<float> leaps;
  for (const Ref<Object>& slot : slots->children()) {
    if (slot->name() == "Capacity2(Clone)") leaps.push_back(slot->localPosition().x - middle);
  }
  ASSERT_EQ(leaps.size(), 2u);
  EXPECT_LT(leaps[0], 0);
  EXPECT_GT(leaps[1], 0);
}

}  // namespace
