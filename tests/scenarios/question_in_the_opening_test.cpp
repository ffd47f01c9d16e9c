#include <gmock/gmock.h>

#include "aiming/idle_hint.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "play/mainscript.h"
#include "progress/journey.h"

// A level's opening ends with what the game opens by itself: the level's lesson, or the free booster card of a retry.
// A question that the player asks during the opening (back, or the rating prompt's key) stays on top and in sight
// until it is answered; then the lesson or the card comes, unless the level was given up.

using testing::ElementsAre;

namespace {

constexpr float kPastTheOpening = 7;  // the first bubble's show and the lesson's or the card's own delay, long over
constexpr float kAnswerSettles = 1.5f;

struct Question {
  const char* name;
  char key;
  const char* panel;
  const char* answer;
  bool playsOn;  // the answer goes back to the level

  friend void PrintTo(const Question& question, std::ostream* out) { *out << question.name; }
};

class AQuestionInTheOpening : public testing::TestWithParam<Question> {
 protected:
  // Asked while the first bubble is presented; what the opening holds comes only after the answer.
  void askThenAnswer(Driver& game, const std::string& opensByItself) {
    const Question& question = GetParam();
    ASSERT_TRUE(game.waitUntil([] { return bool(ThreadManager::PlayStartAnimation); }));
    game.key(question.key);
    game.wait(kPastTheOpening);
    EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", question.panel)) << "the question is covered";
    ASSERT_TRUE(game.shown(question.answer));

    game.tap(question.answer);
    game.wait(kAnswerSettles);
    if (question.playsOn) {
      EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", opensByItself));
    } else {
      game.wait(kPastTheOpening);
      EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "GameFaildPanel")) << "over a level given up";
    }
  }
};

TEST_P(AQuestionInTheOpening, IsAnsweredBeforeTheLessonComes) {
  Driver game({.level = 2, .tutorial = true});
  askThenAnswer(game, "LeadPanel");
}

TEST_P(AQuestionInTheOpening, IsAnsweredBeforeTheFreeBoosterCardComes) {
  Journey game(16);
  game.start();
  game.lose();
  game.tap("BoosterBtn");
  game.watchVideo();
  const Ref<mainscript> lost = mainscript::Instance;
  ASSERT_TRUE(game.waitUntil([lost] { return !lost && mainscript::Instance; }));
  askThenAnswer(game, "BoosterRetryRewardPanel");
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, AQuestionInTheOpening,
    testing::Values(Question{"QuitThenPlayOn", kBackKey, "GameQuitPanel", "GameQuitPanel/Panel/Btn_No", true},
        Question{"QuitThenGiveUp", kBackKey, "GameQuitPanel", "GameQuitPanel/Panel/Btn_Yes", false},
        Question{"RatingPromptNotNow", 'r', "AutoRatePanel", "AutoRatePanel/BG/Notnow", true}),
    [](const testing::TestParamInfo<Question>& info) { return info.param.name; });

}  // namespace
