#include "engine/ui/canvas.h"
#include "shell/map_camera.h"
#include "shell/map_player.h"
#include "shell/panel_table.h"
#include "shell/ui_manager.h"

using testing::ElementsAre;

namespace {

class PanelStack : public testing::Test {
 protected:
  void SetUp() override { reachMap(game, 4); }
  static UIManager& panels() { return UIManager::Instance(); }

  Driver game{offline()};
};

}  // namespace

TEST(PanelTable, RefusesWhatItCannotTrust) {
  const auto table = [](std::string_view first, std::string_view second) {
    return fmt::format(
        R"({{"infoList":[{{"panelTypeString":"{}","path":"a"}},{{"panelTypeString":"{}","path":"b"}}]}})", first,
        second);
  };
  EXPECT_EQ(parsePanelTable(table("ShopPanel", "loadingPanel")).at(UIPanelType::loadingPanel), "b");
  EXPECT_ANY_THROW(parsePanelTable(table("ShopPanel", "ShopPanel")));
  EXPECT_ANY_THROW(parsePanelTable(table("ShopPanel", "LoadingPanel")));
  EXPECT_ANY_THROW(parsePanelTable("{"));
}

// A push that is refused says so. The refusal goes by the panel, not by its name: the prompt's holds the name of the
// panel that asks before leaving, which may still open over it.
TEST_F(PanelStack, OnlyTheShopCoversItself) {
  EXPECT_FALSE(panels().GetPeekPanel());
  using enum UIPanelType;
  std::vector<bool> pushed;
  for (const UIPanelType type : {ShopPanel, ShopPanel, AutoRatePanel, AutoRatePanel, RatePanel})
    pushed.push_back(panels().PushPanel(type));
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "ShopPanel", "ShopPanel", "AutoRatePanel", "RatePanel"));
  EXPECT_THAT(pushed, ElementsAre(true, true, true, false, true));
}

// The prompt opens at any time (its key), also under another panel; pushed once more, the same object would stand on
// the stack twice, and its close would leave a dead entry on top that the back key cannot read.
TEST_F(PanelStack, APanelOpenLowerDownIsNotPushedAgain) {
  using enum UIPanelType;
  for (const UIPanelType type : {AutoRatePanel, LivePanel, AutoRatePanel}) panels().PushPanel(type);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "AutoRatePanel", "LivePanel"));
  panels().PopPanel(true);
  game.wait(1);
  game.tap("AutoRatePanel/BG/Notnow");
  game.wait(1);
  EXPECT_EQ(panels().topType(), MainMenuPanel);
}

// Whatever closes a panel, the one it uncovers is shown and takes input; only the main menu stays covered, as it does
// under a level.
TEST_F(PanelStack, APanelClosingWithoutShowingTheNextStillUncoversAllButTheMainMenu) {
  panels().PushPanel(UIPanelType::AutoRatePanel);
  panels().PushPanel(UIPanelType::LivePanel);
  panels().PopPanel(false);
  game.wait(1);
  const Ref<Group> prompt = panels().topPanel()->GetCanvasGroup();
  EXPECT_EQ(prompt->opacity, 1);
  EXPECT_TRUE(prompt->interactable && prompt->blocksInput);
  game.tap("AutoRatePanel/BG/Notnow");
  game.wait(1);

  panels().PushPanel(UIPanelType::LivePanel);
  panels().PopPanel(false);
  game.wait(1);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  EXPECT_FALSE(game.shown("MainMenuPanel/panel")) << "the main menu was shown again";
}

// On the map the main menu's bar comes back with what closes over it.
TEST_F(PanelStack, OnTheMapThePromptClosingShowsTheBarAgain) {
  game.key('r');
  game.wait(1);
  EXPECT_FALSE(game.shown("MainMenuPanel/panel"));
  game.tap("AutoRatePanel/BG/Notnow");
  game.wait(1);
  EXPECT_TRUE(game.shown("MainMenuPanel/panel"));
}

TEST_F(PanelStack, APanelShownAgainDuringItsExitStays) {
  panels().PushPanel(UIPanelType::ShopPanel);
  game.wait(1);
  panels().PopPanel(true);
  game.wait(0.1f);
  panels().PushPanel(UIPanelType::ShopPanel);
  game.wait(1);
  const Ref<Group> group = panels().topPanel()->GetCanvasGroup();
  EXPECT_EQ(group->opacity, 1);
  EXPECT_TRUE(group->interactable && group->blocksInput);
}

TEST_F(PanelStack, BackClosesAPanelThenOffersToLeave) {
  game.tap("LifeArea");
  EXPECT_TRUE(game.shown("CoinArea"));
  EXPECT_TRUE(MapCamera::isBanMove());
  game.key(kBackKey);
  EXPECT_FALSE(MapCamera::isBanMove());
  game.key(kBackKey);
  game.key(kBackKey);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "RatePanel"));
}

TEST_F(PanelStack, ToastsRemoveThemselves) {
  panels().popMessage(panels().CanvasTranfrom(), "first", false);
  game.wait(1);
  panels().popMessage(panels().CanvasTranfrom(), "second", true);
  game.wait(1);
  EXPECT_EQ(objectsNamed("popMessage(Clone)"), 2);
  game.wait(0.2f);
  EXPECT_EQ(game.text("popMessage"), "second");
}

TEST_F(PanelStack, ALoginThatNeverReportsStillEndsOnTheMap) {
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::facebook;
  panels().PushPanel(UIPanelType::loadingPanel);
  game.wait(15);
  EXPECT_TRUE(panels().changingScene());
  EXPECT_TRUE(game.waitUntil([] { return !panels().changingScene(); }));
}
