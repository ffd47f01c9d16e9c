#include <gtest/gtest.h>

#include "play/pot.h"
#include "play/shot_speed.h"

TEST(CupScore, BeesAddAndMultiplyWhileTheDoubleScoreCountsOnlyTheCup) {
  struct Case {
    int factor, firstStageHits, secondStageHits, points;
  };
  for (const Case& c : {Case{1, 0, 0, 300}, {1, 2, 0, 400}, {1, 0, 1, 600}, {1, 1, 3, 2100}, {2, 0, 0, 550}}) {
    EXPECT_EQ(cupScore(250, c.factor, c.firstStageHits, c.secondStageHits), c.points);
  }
}

TEST(ShotSpeed, IsKeptBriskAndClimbing) {
  const std::pair<Vec2, Vec2> cases[] = {{{0, 0}, {0, 0}}, {{0.3f, 0.4f}, {9, 12}}, {{-60, 80}, {-12, 16}},
      {{17, 1}, {17, 1.7f}}, {{17, 1.5f}, {17, 1.5f}}, {{17, -1}, {17, -1}}};
  for (const auto& [pushed, flown] : cases) EXPECT_LT(glm::distance(governedVelocity(pushed), flown), 1e-4f);
}
