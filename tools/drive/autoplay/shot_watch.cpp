#include "drive/autoplay/shot_watch.h"

#include "aiming/aim.h"
#include "board/game_constants.h"
#include "board/landing_cells.h"
#include "board/wheel.h"
#include "common/layers.h"
#include "common/shot_rule.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/running_level.h"

namespace autoplay {

namespace {

// The wheel's angle, if the level has one.
std::optional<float> wheelAngle() {
  if (!play::onWheel() || !LockLevelRounded::Instance) return std::nullopt;
  return LockLevelRounded::Instance->object().localRotation();
}

}  // namespace

// Notes the first field bubble that a shot touches and does not fly through, and the wheel's angle at that moment:
// the shot lands at that touch, before its own push turns the wheel.
class TouchWitness final : public Component {
 public:
  Ref<Object> touched;
  std::optional<float> wheelAtTouch;

 private:
  void onContact(const Contact& contact) override {
    if (touched || contact.other->layer() != layer::kBall || letsAShotThrough(contact.other->tag())) return;
    touched = contact.other;
    wheelAtTouch = wheelAngle();
  }
};

namespace {

// A booster bubble in the launcher takes a new colour, tag and all, when its own leaves the field; it wears the
// booster's effect all the while.
bool wearsABooster(const Object& bubble) { return bubble.find("Rainbow(Clone)") || bubble.find("Fireball(Clone)"); }

}  // namespace

ShotWatch::ShotWatch(Ref<Object> bubble)
    : shot_(bubble->get<ball>()),
      witness_(bubble->getOrAdd<TouchWitness>()),
      loadedTag_(bubble->tag()),
      wheelAtRelease_(wheelAngle()),
      booster_(shot_->fireBall || loadedTag_ == BallString::BallTagString || wearsABooster(*bubble)),
      fire_(shot_->fireBall) {}

bool ShotWatch::fired() {
  predicted_ = GameBallPositionData::Instance().GetmNextBall;
  shown_ = DrawLine::GetDraswLine()->GetPrefabPoint()->get<Sprite>()->color.a > 0;
  firedAt_ = gameTime();
  return shot_ && shot_->HadShoot;
}

bool ShotWatch::flying() const { return shot_ && shot_->setTarget; }

bool ShotWatch::missedPreview() const {
  if (booster_ || lostColor()) return false;
  if (!shot_ || !shot_->mesh || !predicted_ || shot_->mesh == predicted_) return false;
  // Elsewhere the field keeps the aim's promise even after two bounces.
  if (!shown_ && play::onWheel()) return false;
  // At rest the wheel keeps its angle to the last bit.
  const std::optional<float> landedAt = witness_->touched ? witness_->wheelAtTouch : wheelAngle();
  return wheelAtRelease_ == landedAt;
}

// A shot that drops off the field below is retagged as it falls; that is no loss of colour.
bool ShotWatch::lostColor() const {
  if (booster_ || !shot_ || shot_->GetHadFallStatue()) return false;
  return shot_->object().tag() != loadedTag_;
}

}  // namespace autoplay
