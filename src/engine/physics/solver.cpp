/*
 * Mirrors bodies and solid colliders into a Box2D world and carries the results back. For a step
 * the caller first keeps the bodies, then the colliders, then calls step(), which drops what was
 * not kept, advances the world, writes velocity and position back to the objects and gathers the
 * touches. What is unchanged stays in Box2D from step to step, so contacts live on. The returned
 * list is reused by the next step.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <map>

#include "engine/core/time.h"
#include "engine/physics/collider_index.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

struct Moving {
  Ref<Body> source;
  b2Body* body = nullptr;
  // Where the object was when it was last read or written here; a different position means that
  // the game moved it.
  Vec2 lastSeenAt{0};
  bool kept = false;
};

struct Solid {
  Ref<Object> object;
  b2Fixture* fixture = nullptr;
  b2Body* ownBody = nullptr;  // for a collider without a Body
  Shape local;
  int layer = 0;
  bool kept = false;
};

const Solid& solidOf(b2Fixture* fixture) { return *reinterpret_cast<const Solid*>(fixture->GetUserData().pointer); }

// Rounding in the world transform must not make a new fixture at every step.
bool alike(const Shape& a, const Shape& b) {
  // Measured against the shape that the fixture was built from, as keepCollider() leaves the old
  // one in place when they are alike, so small drifts cannot add up unnoticed.
  constexpr float kTolerance = 1e-3f;
  return glm::distance(a.centre, b.centre) + glm::distance(a.halfSize, b.halfSize) + glm::distance(a.axis, b.axis) <
         kTolerance;
}

b2Fixture* addFixture(b2Body& body, Solid& solid) {
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef definition;
  const Shape& shape = solid.local;
  if (shape.round) {
    circle.m_p = toB2(shape.centre);
    circle.m_radius = shape.halfSize.x;
    definition.shape = &circle;
  } else {
    // Box2D wraps a skin around a polygon; take it off, so that the faces are where the collider says.
    const Vec2 half = glm::max(shape.halfSize - b2_polygonRadius, Vec2{b2_linearSlop});
    // The floor keeps a box thinner than the skin from getting a zero or negative size.
    box.SetAsBox(half.x, half.y, toB2(shape.centre), glm::radians(angleOf(shape.axis)));
    definition.shape = &box;
  }
  definition.restitutionThreshold = 0;
  // The address stays good because a std::map does not move its elements.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&solid);
  return body.CreateFixture(&definition);
}

}  // namespace

// Ordered maps, keyed by creation order, keep Box2D's own order the same in every run.
struct Solver::World : b2ContactFilter, b2ContactListener {
  b2World box2d{{0, kGravity}};
  std::map<std::uint64_t, Moving> moving;
  std::map<std::uint64_t, Solid> solids;
  std::vector<Touch> touches;

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return physics::solidLayers(solidOf(a).layer) & layerMask(solidOf(b).layer);
  }

  // A bounce can begin and end within one step, so the contact list alone would miss it.
  void BeginContact(b2Contact* contact) override { record(*contact); }

  void record(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    touches.push_back(
        {solidOf(contact.GetFixtureA()).object, solidOf(contact.GetFixtureB()).object, fromB2(manifold.points[0])});
  }

  void release(Solid& solid) {
    if (solid.fixture) solid.fixture->GetBody()->DestroyFixture(solid.fixture);
    if (solid.ownBody) box2d.DestroyBody(solid.ownBody);
    solid.fixture = nullptr;
    solid.ownBody = nullptr;
  }

  void dropTheUnkept() {
    // Solids go first: destroying a body frees its fixtures, and a solid would then hold a dead
    // pointer.
    for (auto each = solids.begin(); each != solids.end();) {
      const bool kept = std::exchange(each->second.kept, false);
      if (!kept) release(each->second);
      each = kept ? std::next(each) : solids.erase(each);
    }
    for (auto each = moving.begin(); each != moving.end();) {
      const bool kept = std::exchange(each->second.kept, false);
      if (!kept) box2d.DestroyBody(each->second.body);
      each = kept ? std::next(each) : moving.erase(each);
    }
  }
};

Solver::Solver() : world_(std::make_unique<World>()) {
  world_->box2d.SetAllowSleeping(false);
  world_->box2d.SetContactFilter(world_.get());
  world_->box2d.SetContactListener(world_.get());
}

Solver::~Solver() = default;

void Solver::keepBody(Body& body, Vec2 force) {
  // A body refused below is not marked as kept, so the next step() drops it, and keepCollider()
  // treats its colliders as having none.
  const Vec2 position = body.object().position();
  // Box2D stops the program at a number that is none.
  if (!std::isfinite(position.x + position.y + body.velocity.x + body.velocity.y + force.x + force.y)) return;

  Moving& moving = world_->moving[body.object().serial()];
  if (!moving.body) {
    b2BodyDef definition;
    definition.fixedRotation = true;
    definition.position = toB2(position);
    moving.body = world_->box2d.CreateBody(&definition);
  } else if (position != moving.lastSeenAt) {
    moving.body->SetTransform(toB2(position), 0);
  }
  moving.source = body;
  moving.lastSeenAt = position;
  moving.kept = true;
  // The type comes first: a new Box2D body is static, and a static one ignores velocity and force.
  moving.body->SetType(body.kinematic ? b2_kinematicBody : b2_dynamicBody);
  moving.body->SetGravityScale(body.gravityScale);
  moving.body->SetLinearVelocity(toB2(body.velocity));
  moving.body->ApplyForceToCenter(toB2(force), true);
}

void Solver::keepCollider(Collider& collider, const Shape& shape) {
  const auto moving = world_->moving.find(collider.object().serial());
  const bool onBody = moving != world_->moving.end() && moving->second.kept;
  Shape local = shape;
  // With the body at (3, 2) and the shape at (3.5, 2) the local centre is (0.5, 0). The world axis
  // serves as it is, since bodies do not rotate. A collider without a body gets a static one at
  // its own centre, so moving it needs no new fixture.
  local.centre = onBody ? shape.centre - moving->second.lastSeenAt : Vec2{0};

  Solid& solid = world_->solids[collider.serial()];
  if (!solid.fixture || onBody != !solid.ownBody || solid.layer != collider.object().layer() ||
      !alike(solid.local, local)) {
    world_->release(solid);
    solid = {.object = collider.object(), .local = local, .layer = collider.object().layer()};
    if (!onBody) {
      b2BodyDef definition;
      definition.position = toB2(shape.centre);
      solid.ownBody = world_->box2d.CreateBody(&definition);
    }
    solid.fixture = addFixture(onBody ? *moving->second.body : *solid.ownBody, solid);
  } else if (!onBody && fromB2(solid.ownBody->GetPosition()) != shape.centre) {
    solid.ownBody->SetTransform(toB2(shape.centre), 0);
  }
  solid.fixture->SetRestitution(collider.surface().bounce);
  solid.fixture->SetFriction(collider.surface().friction);
  solid.kept = true;
}

const std::vector<Solver::Touch>& Solver::step() {
  World& world = *world_;
  world.dropTheUnkept();
  world.touches.clear();
  for (const auto& [serial, moving] : world.moving) {
    const b2MassData mass{moving.source->mass, {0, 0}, 0};
    // The fixtures have no density, so when Box2D works the mass out anew, as it does after a
    // fixture is destroyed, the body's own mass has to be put back.
    if (moving.body->GetMass() != mass.mass) moving.body->SetMassData(&mass);
  }

  world.box2d.Step(kTickSeconds, kVelocityIterations, kPositionIterations);

  for (auto& [serial, moving] : world.moving) {
    moving.source->velocity = fromB2(moving.body->GetLinearVelocity());
    if (fromB2(moving.body->GetPosition()) == moving.lastSeenAt) continue;
    moving.source->object().position(fromB2(moving.body->GetPosition()));
    // Read back rather than copied, so that rounding in the object's own transform is not taken
    // for a move by the game.
    moving.lastSeenAt = moving.source->object().position();
  }
  for (b2Contact* contact = world.box2d.GetContactList(); contact; contact = contact->GetNext()) {
    // A contact that began in this step can be listed twice; the simulation announces a pair once
    // per step.
    if (contact->IsTouching()) world.record(*contact);
  }
  return world.touches;
}

}  // namespace engine
