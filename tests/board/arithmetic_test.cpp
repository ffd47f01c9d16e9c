/*
 * Checks the sorting and straight-line helpers, and the height of the field's floor that is
 * derived from such a line.
 */
#include "board/arithmetic.h"
#include "board/field_scroll.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;

Ref<Object> placed(const char* name, Vec2 position) {
  const Ref<Object> object = Object::create(name);
  object->position(position);
  return object;
}

TEST(Arithmetic, SortsNearestFirstKeepingTiesInOrderAndLeavingOutWhatIsGone) {
  const Ref<Object> far = placed("far", {3, 0});
  const Ref<Object> above = placed("above", {0, 1});
  const Ref<Object> gone = placed("gone", {0.5f, 0});
  const Ref<Object> beside = placed("beside", {-1, 0});
  const Ref<Object> near = placed("near", {0.2f, 0});
  // The tick lets the removal finish, so the list holds a reference to an object that no longer
  // exists. Of the rest, above and beside are both at distance 1 and must keep their input order.
  gone->remove();
  runTicks();
  EXPECT_THAT(Arithmetic::BubbleSort({far, above, gone, beside, near}, {0, 0}), ElementsAre(near, above, beside, far));

  std::vector numbers{3, 1, 2, 1};
  Arithmetic::BubbleSort(numbers, true);
  EXPECT_THAT(numbers, ElementsAre(1, 1, 2, 3));
  Arithmetic::BubbleSort(numbers, false);
  EXPECT_THAT(numbers, ElementsAre(3, 2, 1, 1));
}

TEST(Arithmetic, FollowsTheLineThroughTwoPointsAndGivesNothingForAnUprightOne) {
  // The line through (0, 1) and (2, 5) is y = 2x + 1, so x = 3 gives 7 and back.
  EXPECT_FLOAT_EQ(Arithmetic::GetEquationY(0, 1, 2, 5, 3), 7);
  EXPECT_FLOAT_EQ(Arithmetic::GetEquationX(0, 1, 2, 5, 7), 3);
  EXPECT_EQ(Arithmetic::GetEquationY(1, 0, 1, 5, 3), 0);
  EXPECT_EQ(Arithmetic::GetEquationX(1, 0, 1, 5, 3), 0);

  // The field's floor lies on such a line: taller screens raise it.
  EXPECT_NEAR(CheckMeshMove::floorOn({1080, 1920}), -0.5f, 1e-4f);
  // The three heights fit a line over width divided by height: 0.5625, 0.5 and 0.45 give -0.5,
  // 0.58 and 1.44.
  EXPECT_NEAR(CheckMeshMove::floorOn({1080, 2160}), 0.58f, 0.01f);
  EXPECT_NEAR(CheckMeshMove::floorOn({1080, 2400}), 1.44f, 0.01f);
}

}  // namespace
