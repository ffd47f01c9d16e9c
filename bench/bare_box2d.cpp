/*
 * Times Box2D alone on two kinds of work: a field of static circles that is moved before every
 * step, and dynamic circles that fall between walls. Both runs build a world of their own, fill it
 * from the same staggered grid and hand it to medianStep, which times a callback together with the
 * world step. The result is one JSON key holding a median in milliseconds, by which bench/main.cpp
 * divides the game's own figure.
 */
#include <box2d/box2d.h>

#include <random>

#include "parts.h"
#include "timing.h"

namespace bench {
namespace {

constexpr float kTick = 1.0f / 60;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kGravity = -9.81f;
constexpr float kRadius = 0.3f;
constexpr int kColumns = 11;
constexpr float kColumnWidth = 0.67f;
constexpr float kRowHeight = 0.58f;
constexpr float kFallGravityScale = 1.5f;
constexpr float kSidewaysKick = 5.1f;
constexpr float kWallX = 3.9f;
constexpr float kFloorY = -14;

// Odd rows sit half a cell to the right. Index 12 is row 1, column 1: x = (1 - 5) * 0.67 + 0.335 =
// -2.345 and y = 0.58.
b2Vec2 cellPosition(int index) {
  const int row = index / kColumns;
  const float shift = row % 2 == 1 ? kColumnWidth / 2 : 0;
  return {float(index % kColumns - kColumns / 2) * kColumnWidth + shift, float(row) * kRowHeight};
}

void addWalls(b2World& world) {
  b2BodyDef def;
  b2Body* walls = world.CreateBody(&def);
  b2EdgeShape edge;
  for (const float side : {-kWallX, kWallX}) {
    // A field of 70 rows reaches y = 69 * 0.58 = 40.02, so sides up to 100 stand well above its
    // top row.
    edge.SetTwoSided({side, kFloorY}, {side, 100});
    walls->CreateFixture(&edge, 0);
  }
  edge.SetTwoSided({-kWallX, kFloorY}, {kWallX, kFloorY});
  walls->CreateFixture(&edge, 0);
}

b2Body* addCircle(b2World& world, b2BodyType type, b2Vec2 position) {
  b2BodyDef def;
  def.type = type;
  def.position = position;
  b2Body* body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = kRadius;
  b2FixtureDef fixture;
  // CreateFixture clones the shape, so a pointer to a local circle is enough.
  fixture.shape = &circle;
  fixture.density = 1;
  // The falling bubbles meet the walls and cups, never one another.
  fixture.filter.groupIndex = -1;
  body->CreateFixture(&fixture);
  return body;
}

template <class EachStep>
double medianStep(b2World& world, int steps, EachStep&& eachStep) {
  std::vector<double> times;
  for (int step = 0; step < steps; ++step) {
    times.push_back(millisecondsOf([&] {
      // The callback runs inside the timed section, so moving the bodies counts as part of the
      // step.
      eachStep(step);
      world.Step(kTick, kVelocityIterations, kPositionIterations);
    }));
  }
  return median(times);
}

}  // namespace

nlohmann::json bareBox2dScroll(int bodies, int steps) {
  b2World world({0, kGravity});
  std::vector<b2Body*> field;
  for (int index = 0; index < bodies; ++index) field.push_back(addCircle(world, b2_staticBody, cellPosition(index)));
  const double ms = medianStep(world, steps, [&](int step) {
    // The lift is measured from each circle's home cell and does not add up over steps: step 0
    // gives -0.05, step 119 gives -6.
    const b2Vec2 lift{0, -0.05f * float(step + 1)};
    for (int index = 0; index < bodies; ++index) field[std::size_t(index)]->SetTransform(cellPosition(index) + lift, 0);
  });
  return {{"box2d_scroll_ms", ms}};
}

nlohmann::json bareBox2dDrop(int bodies, int steps) {
  b2World world({0, kGravity});
  addWalls(world);
  // The constant seed repeats the same kicks from run to run.
  std::mt19937 dice(1);
  std::uniform_real_distribution<float> kick(-kSidewaysKick, kSidewaysKick);
  for (int index = 0; index < bodies; ++index) {
    b2Body* body = addCircle(world, b2_dynamicBody, cellPosition(index));
    body->SetGravityScale(kFallGravityScale);
    body->SetLinearVelocity({kick(dice), 0});
  }
  return {{"box2d_drop_ms", medianStep(world, steps, [](int) {})}};
}

}  // namespace bench
