/*
 * Keeps the number of bubbles left to clear, in two ways. Bubbles are counted one by one as they
 * join or leave, with a set that stops double counting. Outside the Rounded mode a recount of the
 * field also overwrites the number every two seconds or so, so the number and the size of the set
 * may differ. The same component clears away bubbles whose sprite stays switched off.
 */
#include "board/bubble_count.h"

#include "board/level_data.h"
#include "engine/animation/tween.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "specials/base_ball.h"
#include "specials/elements.h"

namespace {

constexpr float kRecountSeconds = 2;
constexpr float mCheckError_Distance = 0.1f;  // seconds between two looks for invisible bubbles
constexpr float kShrinkSeconds = 0.2f;

bool isFireBubble(const Object& bubble) { return bubble.childCount() >= 3 && bubble.find("Fireball(Clone)"); }

// Chocolate, thorns and cakes are counted at the start, but it is the recount that drops them.
bool leavesCountAlone(const ball& bubble) {
  if (!bubble.mBaseBall) return false;
  const BallColor kind = bubble.mBaseBall->mBallType;
  return kind == BallColor::cholcolate || kind == BallColor::thornBall || kind == BallColor::collect;
}

// A bubble without a sprite passes as visible, so it is never removed for being hidden.
bool isVisible(const Object& bubble) {
  const Ref<Sprite> body = bubble.get<Sprite>();
  return !body || body->enabled();
}

bool isColouredAndVisible(const Ref<Object>& bubble) {
  const std::optional<BallColor> kind = parseEnum<BallColor>(bubble->tag());
  return kind && (isPlain(*kind) || isMisty(*kind)) && isVisible(*bubble);
}

const char* trueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void CleanBallData::CleanBallNumber() {
  mUIBallNumber = 0;
  counted.clear();
}

void CleanBallData::countFieldBubble(Ref<Object> bubble) {
  if (counted.insert(bubble).second) ++mUIBallNumber;
}

void CleanBallData::UpdateBallNumber(Ref<Object> bubble, bool IsAdd) {
  if (AddElement::IsContinueType(bubble->tag()) || isFireBubble(*bubble)) return;
  if (IsAdd) {
    // The kind test comes before the erase, so an exempt bubble also stays in the set.
    countFieldBubble(bubble);
  } else if (!leavesCountAlone(*bubble->get<ball>()) && counted.erase(bubble) > 0) {
    UIBallNumber(mUIBallNumber - 1);
  }
}

void AutoCheckBallsNumber::onFrame() {
  if (LevelData::Mode != ModeGame::Rounded) recount();
  removeInvisibleBubbles();
}

void AutoCheckBallsNumber::recount() {
  countTime += kTickSeconds;
  if (countTime <= kRecountSeconds) return;
  countTime = 0;
  // Ice bubbles carry the tag of their base colour. Stones, chocolate and other special kinds fall
  // out of the number here.
  CleanBallData::UIBallNumber(int(std::ranges::count_if(object().children(), isColouredAndVisible)));
}

void AutoCheckBallsNumber::removeInvisibleBubbles() {
  mCheckError_time += kTickSeconds;
  if (mCheckError_time < mCheckError_Distance) return;
  mCheckError_time = 0;
  for (const Ref<Object>& bubble : object().children()) {
    // The first hidden look only marks the bubble; the next one finds the mark and removes it.
    // This spares a bubble that is hidden for a moment. Marks are not taken back when it shows
    // again.
    if (isVisible(*bubble) || ErrorObject.insert(bubble).second) continue;
    const Ref<ball> state = bubble->get<ball>();
    logWarning(
        "找出异常:{}_{}/{}", bubble->name(), trueOrFalse(state->Destroyed), trueOrFalse(state->GetHadFallStatue()));
    tween::scale(bubble, 0, kShrinkSeconds).then([bubble] { bubble->remove(); });
  }
}
