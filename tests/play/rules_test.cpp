/*
 * Checks the scoring and shot rules as plain functions, with tables of inputs and expected
 * results.
 */
#include <gtest/gtest.h>

#include "play/pot.h"
#include "play/shot_speed.h"

TEST(CupScore, BeesAddAndMultiplyWhileTheDoubleScoreCountsOnlyTheCup) {
  struct Case {
    int factor, firstStageHits, secondStageHits, points;
  };
  // The results fit (250 * factor + 50 + 50 per first-stage hit), times twice the second-stage
  // hits if there are any: (250 + 50 + 50) * 6 = 2100.
  for (const Case& c : {Case{1, 0, 0, 300}, {1, 2, 0, 400}, {1, 0, 1, 600}, {1, 1, 3, 2100}, {2, 0, 0, 550}}) {
    EXPECT_EQ(cupScore(250, c.factor, c.firstStageHits, c.secondStageHits), c.points);
  }
}

TEST(CupScore, StacksWhileTheLastIsRisingAndSettlesOnceItHasGone) {
  struct Case {
    float since;
    int last, level;
  };
  // Levels climb 0, 1, 2 and then start again at 0.
  for (const Case& c : {Case{0.1f, 0, 1}, {0.1f, 1, 2}, {0.1f, 2, 0}, {0.6f, 2, 0}, {0.6f, 0, 0}}) {
    EXPECT_EQ(scoreStackLevel(c.since, c.last), c.level) << c.since << " s after one at " << c.last;
  }
}

TEST(ShotSpeed, IsKeptBriskAndClimbing) {
  // Speed 0.5 is raised to 15 and 100 lowered to 20, both keeping their direction; a climb of 1
  // becomes 1.7.
  const std::pair<Vec2, Vec2> cases[] = {{{0, 0}, {0, 0}}, {{0.3f, 0.4f}, {9, 12}}, {{-60, 80}, {-12, 16}},
      {{17, 1}, {17, 1.7f}}, {{17, 1.5f}, {17, 1.5f}}, {{17, -1}, {17, -1}}};
  for (const auto& [pushed, flown] : cases) EXPECT_LT(glm::distance(governedVelocity(pushed), flown), 1e-4f);
}
