/*
 * Small scenes are assembled, stepped with runTicks and then asked what happened. Each moving body
 * comes from mover(), which pairs the layers, switches gravity off and attaches a Toucher, so a
 * test can read the names met and the place of the last contact beside the body's velocity.
 */
#include "engine/physics/physics.h"

#include "engine/build/pieces.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;

constexpr int kMover = 17;
constexpr int kWall = 8;
constexpr int kField = 9;

class Toucher : public Component {
 public:
  std::vector<std::string> met;
  Vec2 metAt{0};

 private:
  void onContact(const Contact& contact) override {
    met.push_back(contact.other->name());
    metAt = object().position();
  }
};

Node circle(std::string name, float radius) {
  return node(std::move(name)).with<CircleCollider>([radius](CircleCollider& collider) { collider.radius(radius); });
}

Ref<Object> mover(Vec2 velocity) {
  physics::pairLayers(kMover, kWall, physics::Pairing::Solid);
  physics::pairLayers(kMover, kField, physics::Pairing::TriggerOnly);
  return assemble(circle("mover", 0.01f).layer(kMover).with<Toucher>().with<Body>([velocity](Body& body) {
    body.velocity = velocity;
    body.gravityScale = 0;
  }));
}

TEST(Physics, ACastSeesWhatItStartsInAndWhatWasJustChanged) {
  assemble(circle("far", 0.5f).at(4, 0));
  assemble(circle("around the start", 1));
  const Ref<Object> late = assemble(circle("moved into the way", 0.1f).at(2, 9));
  physics::castLine({0, 0}, {9, 0});
  late->position({2, 0.4f});
  // Scaled by 5, the radius of 0.1 becomes 0.5 and the circle at y 0.4 reaches down to -0.1,
  // across the line. Unscaled it would miss.
  late->scale(5);
  assemble(circle("scaled away", 1).at(6, 0).scale(0));

  std::vector<std::string> names;
  const std::vector<CastHit> hits = physics::castLine({0, 0}, {9, 0});
  for (const CastHit& hit : hits) names.push_back(hit.object->name());
  ASSERT_THAT(names, ElementsAre("around the start", "moved into the way", "far"));
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_NEAR(hits[2].point.x, 3.5f, 1e-4f);
}

TEST(Physics, AFastTinyBodyBouncesOffAWallWithoutLosingSpeed) {
  assemble(node("wall").at(2.5f, 0).layer(kWall).with<BoxCollider>([](BoxCollider& box) {
    box.size({1, 100});
    box.surface({.bounce = 1, .friction = 0});
  }));
  // Fifteen ticks are a quarter second: 4 units across and 3 up. The wall's near face is at x 2,
  // so the body goes 2 out and 2 back.
  const Ref<Object> shot = mover({16, 12});
  runTicks(15);
  EXPECT_LT(glm::distance(shot->get<Body>()->velocity, {-16, 12}), 0.01f);
  EXPECT_LT(glm::distance(shot->position(), {0, 3}), 0.05f);
  EXPECT_THAT(shot->get<Toucher>()->met, ElementsAre("wall"));
}

TEST(Physics, ATeleportedBodyIsHeardOfBeforeItMovesOnAndOnlyOnce) {
  // Two colliders on one object must still count as one contact.
  assemble(circle("bubble", 0.35f).with<BoxCollider>().at(0, 5).layer(kField));
  const Ref<Object> shot = mover({0, 6});
  runTicks();
  shot->position({0, 4.9f});
  runTicks(3);
  EXPECT_THAT(shot->get<Toucher>()->met, ElementsAre("bubble"));
  // One tick at speed 6 covers 0.1, so an exact 4.9 proves the contact came before the next move.
  EXPECT_EQ(shot->get<Toucher>()->metAt, Vec2(0, 4.9f));
  EXPECT_EQ(shot->get<Body>()->velocity, Vec2(0, 6)) << "a trigger-only pair never pushes";
}

TEST(Physics, AForceActsForOneStepOnTheMassThatWasSet) {
  const Ref<Body> body = mover({0, 0})->get<Body>();
  body->mass = 0.5f;
  runTicks();
  body->object().get<CircleCollider>()->radius(0.3f);
  body->addForce({60, 0});
  runTicks(3);
  // 60 on a mass of 0.5 for a sixtieth of a second gives 2; acting for all three ticks it would
  // give 6.
  EXPECT_NEAR(body->velocity.x, 2, 1e-4f);
}

}  // namespace
