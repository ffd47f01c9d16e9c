/*
 * Runs a combo bee from the moment it takes a place until the pool gets it back. mStart claims a
 * place and flies the bee in, contacts then count bounces and knock it about, and MoveOut ends all
 * that with a flight offstage. From mStart on, its collider is solid only between arrival and
 * departure. The state is reset in mStart because a pooled bee is used again.
 */
#include "specials/bee.h"

#include <glm/common.hpp>

#include "board/object_pool.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "play/mainscript.h"
#include "shell/sound_base.h"
#include "specials/bee_hits.h"

namespace {

constexpr float kOffstage = 10;
constexpr float kFlyInSeconds = 1.5f;
constexpr float kLeaveSeconds = 2;

constexpr int kMostBuzzes = 4;  // within kBuzzSeconds, from all bees together
constexpr float kBuzzSeconds = 0.3f;

constexpr float kKnockDistance = 0.5f;
// One way takes 1 / 25 = 0.04 seconds, so a whole knock takes about 0.08.
constexpr float kKnockSpeed = 25;  // ways there or back per second
constexpr Vec2 kSquashed{1.2f, 0.8f};

Ref<Object> randomFreePlace() {
  std::vector<Ref<Object>> places = findObject("Spiders")->children();
  // A bee is a child of its place, so a place with a child is taken, even while its bee is still
  // flying in.
  std::erase_if(places, [](Ref<Object> place) { return place->childCount() > 0; });
  return places.at(gameRandom().below(0, static_cast<int>(places.size())));
}

}  // namespace

void Bug::onCreate() {
  mDBUAC = object().at<ClipPlayer>("bee");
  play(BeeStatue::Anim_bee);
  leftStartPos = {-kOffstage, gameRandom().between(1, 3)};
  rightStartPos = {kOffstage, gameRandom().between(1, 3)};
}

bool Bug::play(BeeStatue animation) {
  const std::string clip = enumName(animation);
  if (mDBUAC->playing(clip)) return false;
  mDBUAC->play(clip);
  return true;
}

void Bug::faceLeft(bool left) { mDBUAC->object().at("facing")->scale({left ? 1 : -1, 1}); }

void Bug::makeSolid(bool solid) { object().get<CircleCollider>()->trigger(!solid); }

void Bug::mStart() {
  color = 0;
  UpdateStage = false;
  BugStage(1);
  makeSolid(false);

  const bool fromRight = gameRandom().below(0, 10) > 5;
  // The place comes first, since the local positions below are relative to it; {0, 0} is the place
  // itself.
  object().parent(randomFreePlace());
  object().localPosition(fromRight ? rightStartPos : leftStartPos);
  faceLeft(fromRight);
  tween::moveLocal(object(), {0, 0}, kFlyInSeconds).ease(Ease::InOutQuad).then([this] { makeSolid(true); });
}

void Bug::ChangeColor(int i) {
  color = i;
  if (i > 0) ChangeStage();
}

void Bug::ChangeStage() {
  if (!std::exchange(UpdateStage, true)) BugStage(2);
}

void Bug::BugStage(int stage) {
  mBugStage = stage;
  if (stage <= 1) {
    play(BeeStatue::Anim_bee);
  } else if (play(BeeStatue::Anim_bee_x2)) {
    // play is true only when the clip changes, so asking for stage 2 again doesn't repeat the
    // sparkles.
    for (const Ref<Particles>& sparkles : object().at("Vfx_bee_over")->getAllInTree<Particles>()) sparkles->play();
  }
}

void Bug::onContact(const Contact& contact) {
  if (!contact.solid || !contains(contact.other->name(), "ball")) return;
  EffectManger::Instance().SetBallEffect(contact.other);
  buzz();
  BugScore::AddBallScore(contact.other->name(), mBugStage);

  const Vec2 push = unit(object().position() - contact.other->position());
  if (push != Vec2{0}) startRoutine(knock(push));
}

// A bounce raises the shared count and takes its share back 0.3 seconds later, audible or not.
// With five bounces in that time, the fifth brings the count to 5 and stays silent. The timer
// hangs on mainscript, so it doesn't need the bee.
void Bug::buzz() {
  const Ref<mainscript> turn = mainscript::Instance;
  turn->after(kBuzzSeconds, [turn] { --turn->bugSounds; });
  if (++turn->bugSounds <= kMostBuzzes) SoundBase::Instance->mAudioSource->playOnce(SoundBase::Instance->bug);
}

Routine Bug::knock(Vec2 direction) {
  const Vec2 knockedTo = object().localPosition() + direction * kKnockDistance;
  co_await spring(knockedTo, Vec2(1), kSquashed);
  // Goes back to the place itself, not to where this knock began, so overlapping knocks still end
  // at home.
  co_await spring(Vec2(0), kSquashed, Vec2(1));
}

Routine Bug::spring(Vec2 to, Vec2 fromScale, Vec2 toScale) {
  const Vec2 from = object().localPosition();
  for (float t = 0; t < 1;) {
    co_await endOfFrame();
    t = std::min(t + kKnockSpeed * kTickSeconds, 1.0f);
    object().localPosition(glm::mix(from, to, t));
    object().scale(glm::mix(fromScale, toScale, t));
  }
}

void Bug::MoveOut() {
  // A knock or an arrival would pull it back to a place that it no longer has.
  stopRoutines();
  tween::stopAll(object());
  object().scale(1);
  makeSolid(false);
  startRoutine(leave());
}

Routine Bug::leave() {
  const Vec2 away{-kOffstage, object().localPosition().y + gameRandom().between(2.1f, 3.5f)};
  object().parent(nullptr);
  faceLeft(true);
  tween::move(object(), away, kLeaveSeconds);
  co_await seconds(kLeaveSeconds);
  GamePoolManager::Instance().Recycle(object(), poolParent, false);
}
