/*
 * Follows the bear through a shot by recording each clip its player starts, then requests each
 * animation state in turn and counts the completion callbacks.
 */
#include "shell/character_animation.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/level_access.h"
#include "engine/animation/clip_player.h"

using testing::ElementsAre;

namespace {

TEST(Bear, LooksUpThrowsAndSettlesWithAShot) {
  Driver game({.game = {.offline = true}, .level = 2});
  waitUntilReady(game);
  std::vector<std::string> played;
  SpineAnimationManager::Instance().GetPeopleSpine()->started.connect(
      [&](const std::string& clip) { played.push_back(clip); });

  game.press({1, 2});
  game.wait(0.5f);
  EXPECT_THAT(played, ElementsAre("Look01", "Look02"));
  // Emptied before the release, so the next check sees just the throw and the return to rest.
  played.clear();
  game.release();
  game.waitUntil([&] { return played.size() == 3; }, 5);
  EXPECT_THAT(played, ElementsAre("Look03", "Look04", "Respiratory"));
}

TEST(Bear, PlaysEveryStateAndReportsItsEnd) {
  using Manager = SpineAnimationManager;
  Driver game({.game = {.offline = true}, .level = 2});
  waitUntilReady(game);
  Manager& bear = Manager::Instance();
  // Se03 must stay the last state, or those after it go untried.
  for (int state = 0; state <= int(Manager::PeopleSpienStatue::Se03); ++state) {
    bear.ContralPeopleAnimation(Manager::PeopleSpienStatue(state), false, true);
    game.tick(5);
  }

  // The callback is passed once but runs twice within the wait, so it is not dropped after its
  // first run.
  int completions = 0;
  bear.ContralPeopleAnimation(
      Manager::PeopleSpienStatue::Like, false, true, [&] { ++completions; }, Manager::SpineAnimationEvevnt::complete);
  bear.ContralPeopleAnimation(Manager::PeopleSpienStatue::Look05, false, false);
  game.wait(3);
  EXPECT_EQ(completions, 2);
}

}  // namespace
