/*
 * Checks the weighted draw of colours by sampling it. The weights live in one shared GameWeight
 * and the field's colours in a static, so the order of calls within a test matters.
 */
#include "board/color_weights.h"

#include <gtest/gtest.h>

#include "play/mainscript.h"

namespace {

using enum GameWeight::WeightType;

double shareOf(GameWeight::WeightType wanted) {
  constexpr int kDraws = 4000;
  int hits = 0;
  // Violet is passed as the fallback, so it also shows when no weights exist yet.
  for (int draw = 0; draw < kDraws; ++draw) hits += GameWeight::Instance().GetTypeByWeight(violet) == wanted;
  return double(hits) / kDraws;
}

TEST(ColorWeights, AColourGrowsRarerEachTimeItIsGiven) {
  mainscript::colorsDict = {{0, BallColor::red}, {1, BallColor::blue}};
  EXPECT_EQ(shareOf(violet), 1) << "without weights the fallback is drawn";

  for (int given = 0; given < 3; ++given) GameWeight::Instance().WeightUpdate(red);
  EXPECT_NEAR(shareOf(red), 41.0 / 155, 0.03);

  for (int given = 0; given < 9; ++given) GameWeight::Instance().WeightUpdate(red);
  EXPECT_EQ(shareOf(blue), 1);
  // Had red's weight gone below zero, one blue would not bring it back into the draw.
  GameWeight::Instance().WeightUpdate(blue);
  EXPECT_GT(shareOf(red), 0) << "a weight never sinks below nothing";
}

TEST(ColorWeights, AColourThatLeftTheFieldStaysOutForTheLevel) {
  GameWeight::Instance().WeightUpdate(blue);
  mainscript::colorsDict = {{0, BallColor::blue}};
  // Drawing while red is missing is what shuts it out; only Init() lets it return.
  EXPECT_EQ(shareOf(blue), 1);

  mainscript::colorsDict[1] = BallColor::red;
  EXPECT_EQ(shareOf(red), 0);

  GameWeight::Init();
  GameWeight::Instance().WeightUpdate(blue);
  EXPECT_GT(shareOf(red), 0.5);
}

}  // namespace
