/*
 * Derives a bubble's behaviour from its tag and keeps the lists of bubbles waiting to pop or to
 * take effect. Uncovering a cloud runs through RemoveMisty: it reads the hidden colour, starts the
 * cover's animation, recolours the bubble and, on a match with the popping tag, queues it.
 * CheckEffect uses the same path for bubbles about to fall. The state sits in one shared instance,
 * so lists and flags stay as they are until a caller empties or lowers them.
 */
#include "specials/elements.h"

#include <algorithm>

#include "board/bubble_look.h"
#include "board/landing_cells.h"
#include "engine/animation/clip_player.h"
#include "specials/base_ball.h"
#include "specials/collect_tally.h"

namespace {

constexpr float kUncoverSpeed = 2;

BallColor colorUnderCloud(std::string_view tag) {
  using enum BallColor;
  for (const BallColor cloud : {bluemisty, greenmisty, redmisty, violetmisty}) {
    if (contains(tag, enumName(cloud))) return baseColorOf(cloud);
  }
  // Reached by every tag that names none of the four above, so a caller must already know that the
  // tag is a cloud's.
  return yellow;
}

std::string cloudSkinOf(BallColor color) {
  if (!isPlain(color)) return "";
  return color == BallColor::violet ? "purple" : enumName(color);
}

}  // namespace

AddElement& AddElement::Instance() {
  static AddElement instance;
  return instance;
}

bool AddElement::IsContinueType(std::string_view tag) {
  return tag == "stone" || tag == "lightning" || tag == "bomb" || tag == "soap";
}

bool AddElement::IsMistyType(std::string_view tag) {
  const std::optional<BallColor> kind = parseEnum<BallColor>(tag);
  return kind && isMisty(*kind);
}

// Part of the tag is enough, and the first match wins. A tag with none of these words, such as
// "blue" or "soap", has no attributes, so callers must test the result.
std::optional<AddElement::ElementAttribute> AddElement::JudgeBallType(std::string_view ball_tag) {
  using enum ElementType;
  using enum DestoryStatue;
  if (contains(ball_tag, "stone")) return ElementAttribute{none, false, true, false, keepPrototype};
  if (contains(ball_tag, "misty")) return ElementAttribute{misty, true, true, false, destroy};
  if (IsContainsLightning(ball_tag)) return ElementAttribute{lightning, true, true, true, TriigerEffect};
  if (IsContaiinsBomb(ball_tag)) return ElementAttribute{bomb, true, true, true, TriigerEffect};
  return std::nullopt;
}

void AddElement::RemoveMisty(Ref<Object> mistyBall, std::string_view destroyingTag) {
  logWarning("{}", mistyBall->tag());
  bool wasCloud = false;
  RemoveMisty(mistyBall, destroyingTag, wasCloud);
}

void AddElement::RemoveMisty(Ref<Object> mistyBall, std::string_view destroyingTag, bool& IsWait) {
  IsWait = contains(mistyBall->tag(), "misty");
  if (!IsWait) return;
  // The colour is taken from the tag before SetColor runs, because the comparison with
  // destroyingTag further down is meant for the uncovered bubble's tag.
  const BallColor color = colorUnderCloud(mistyBall->tag());
  UpdateBallSpineStatue(mistyBall, color);
  mistyBall->get<ColorBallScript>()->SetColor(color);
  if (mistyBall->tag() == destroyingTag) List_WilldestroyBalls_Add(mistyBall);
}

void AddElement::UpdateBallSpineStatue(Ref<Object> gameObject, BallColor mistyBallcolor) {
  const Ref<Object> cover = gameObject->find("misty(Clone)");
  // Without a cover nothing is played and the daily task is not advanced, yet RemoveMisty goes on
  // to recolour the bubble.
  if (!cover) return logError("{}", gameObject->name());

  if (const std::string skin = cloudSkinOf(mistyBallcolor); !skin.empty()) {
    const Ref<ClipPlayer> cloud = cover->getInTree<ClipPlayer>();
    cover->active(true);
    cloud->skin(skin);
    cloud->play("miwupaopao");
    cloud->speed = kUncoverSpeed;
  }
  // Clouds and soap count towards the same daily task.
  GameTypeCollect::Instance().UpdateCollectType(GameTypeCollect::GameCollectType::soap, 1, true);
}

bool AddElement::CheckEffect(const std::vector<Ref<Object>>& b) {
  for (const Ref<Object>& bubble : b) {
    const std::optional<ElementAttribute> element = bubble ? JudgeBallType(bubble->tag()) : std::nullopt;
    if (!element) continue;
    if (element->ElementType == ElementType::misty) RemoveMisty(bubble, "");
    // The element was judged before the uncovering, so a cloud still counts as one here even if
    // its tag has changed.
    if (element->ElementType == ElementType::misty || element->ElementType == ElementType::bomb) {
      IsPlayEffectAnimation = true;
    }
  }
  // This is the shared flag, so it can be true from an earlier call even when b is empty.
  return IsPlayEffectAnimation;
}

void AddElement::GetNearElementEffectBall(Ref<Object> obj, float radius, std::vector<Ref<Object>>& arrayList) {
  for (const Ref<Object>& cell : GameBallPositionData::Instance().GetNearMesh(obj->position(), radius)) {
    const Ref<Object> bubble = occupantOf(cell);
    if (bubble && IsContainsEffect(bubble->tag())) arrayList.push_back(bubble);
  }
}

void AddElement::StartElementEffect() {
  // The list is emptied before the loop, so an effect that queues more bubbles fills a new round
  // and does not disturb the iteration.
  for (const Ref<Object>& bubble : std::exchange(WilldestroyEfectList, {})) ElementEffect(bubble);
}

bool AddElement::GetBallIsPlayingEffect(Ref<Object> gameObject) const {
  const auto entry = Dic_playingEffect.find(gameObject);
  return entry != Dic_playingEffect.end() && entry->second;
}

bool AddElement::IsPlayingEffect() {
  const bool playing = std::ranges::any_of(Dic_playingEffect, [](const auto& entry) { return entry.second; });
  std::erase_if(Dic_playingEffect, [](const auto& entry) { return !entry.first; });
  return playing;
}

bool AddElement::IsBallEfectting(Ref<Object> obj) const { return std::ranges::count(List_BallEffect, obj) > 0; }
