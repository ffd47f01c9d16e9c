/*
 * Exercises the tutorial pieces inside a booted level that has no lesson: the step queue and the
 * walkthrough of a LeadPanel spawned by hand, then a tutorial card assembled from bare nodes. The
 * panel tests go through madePanel, which returns only after the level has been awaited and the
 * panel has had a tick. The card test sets the level number and game status itself before it
 * builds each card.
 */
#include <gmock/gmock.h>

#include "aiming/lead_panel.h"
#include "aiming/tutorial_card.h"
#include "board/level_status.h"
#include "drive/driver.h"
#include "engine/build/pieces.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/mainscript.h"

namespace {

using testing::ElementsAre;

// A level without a lesson, so that the panel made here runs no script of its own.
constexpr int kPlainLevel = 9;

Ref<LeadPanel> madePanel(Driver& game) {
  game.boot();
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
  // void.
  EXPECT_TRUE(
      game.waitUntil([] { return GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Playing; }));
  const Ref<LeadPanel> panel = spawn("UIPanel/LeadPanel", findObject("UIManage"))->get<LeadPanel>();
  game.tick();
  return panel;
}

TEST(LeadSteps, AStepAlreadyDoneIsRunAndPassedInTheSameFrame) {
  Driver game({.level = kPlainLevel});
  const Ref<LeadPanel> panel = madePanel(game);
  std::vector<std::pair<char, float>> runs;
  for (const char step : {'a', 'b', 'c'}) panel->AddStep([&runs, step] { runs.emplace_back(step, gameTime()); });
  // Marks the middle step, b, before the routine starts. It must still run when its turn comes,
  // but nothing should wait for it afterwards.
  panel->MarkStepDone(1);
  panel->MarkStepDone(7);  // no such step
  panel->startRoutine(panel->IE_LevelLeadStep());
  game.wait(0.5f);
  // Only a has run: it is not marked done, so the routine holds there however long the wait.
  ASSERT_EQ(runs.size(), 1u);

  const float done = gameTime();
  panel->MarkStepDone(0);
  game.wait(0.3f);
  ASSERT_EQ(runs.size(), 3u);
  // The routine looks for a finished step at intervals, so b may follow the mark by up to one
  // poll. As b is already done, c runs in the same frame, and the two times are exactly equal.
  EXPECT_LE(runs[1].second - done, LeadPanel::kStepPollSeconds);
  EXPECT_EQ(runs[1].second, runs[2].second);
}

TEST(LeadWalkthrough, EachPressOfContinueMovesTheBearOn) {
  Driver game({.level = kPlainLevel});
  const Ref<LeadPanel> panel = madePanel(game);
  const Object& root = panel->object();
  panel->SetLeadMode(LeadPanel::LeadMode::lead1);
  EXPECT_TRUE(root.at("BG")->active());
  EXPECT_EQ(root.at("People")->anchoredPosition(), Vec2(19, 347));
  EXPECT_EQ(root.at<Text>("People/TextShow/Text")->text, "Click anywhere you\nwant to shoot.");

  EXPECT_THROW(game.tap("LeadPanel/ContinueBtn"), DriveError);  // hidden until the second step
  panel->SetLeadMode(LeadPanel::LeadMode::lead2);
  EXPECT_FALSE(root.at("BG")->active());
  EXPECT_EQ(root.at("OtherBG")->anchoredPosition(), Vec2(592, -70));
  game.tap("LeadPanel/ContinueBtn");
  EXPECT_EQ(panel->SetLeadMode(), LeadPanel::LeadMode::lead3);
  EXPECT_FALSE(root.at("ContinueBtn")->active());
  EXPECT_EQ(root.at("OtherBG")->scale(), Vec2(3.327f));
  EXPECT_EQ(root.at("People")->anchoredPosition(), Vec2(17, 60));
}

TEST(TutorialCard, ShowsTheEntryOfItsLevelOrLetsTheLevelPlay) {
  Driver game({.level = kPlainLevel});
  game.boot();
  ASSERT_TRUE(
      game.waitUntil([] { return GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Playing; }));
  std::vector<std::string> labels;
  // Each label is its own index, so the text on a card tells which entry was chosen: level 8 must
  // show "7".
  for (int entry = 0; entry < 13; ++entry) labels.push_back(std::to_string(entry));

  for (const auto& [level, entry] : {std::pair{1, "0"}, {8, "7"}, {11, "8"}, {26, "11"}, {41, "12"}, {9, ""}}) {
    // Level and status are set before the card is assembled, since the checks follow with no tick
    // between and the card has to choose its entry while it is being built.
    mainscript::Instance->currentLevel = level;
    GamePlay::Instance->GameStatus(GameState::PreTutorial);
    const Ref<Object> card = assemble(
        node("Card", text("Label", "", {}), image("Picture", "ui/star")).with<Tutorial>([&labels](Tutorial& tutorial) {
          tutorial.label = tutorial.object().at<Text>("Label");
          tutorial.picture = tutorial.object().at<Image>("Picture");
          tutorial.labels = labels;
          // All the pictures are alike, so only the label tells the entries apart.
          tutorial.pictures = std::vector(13, loadPicture("ui/coin"));
        }));
    EXPECT_EQ(card->active(), *entry != '\0') << level;
    EXPECT_EQ(card->at<Text>("Label")->text, entry) << level;
    if (!card->active()) {
      // Level 9 has no entry, so the card hides itself and must also move the status on from
      // PreTutorial.
      EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::Playing);
    }
    // Removed before the next round, so that cards do not pile up in the scene.
    card->remove();
  }
}

}  // namespace
