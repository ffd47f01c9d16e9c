/*
 * Lays items out in a line, moves them with the finger and brings one to rest at the centre, the
 * origin of Content. A press sets isScroll and stops running routines; each frame then shifts the
 * items by the touch's movement. Letting go starts a glide that slows down, picks the nearest item
 * and snaps to it. The items can pass presses on to the page as well, and isScroll keeps a press
 * or release from being handled twice. Init must run before anything can be snapped to.
 */
#include "shell/scroll_page.h"

#include <algorithm>

#include "engine/animation/curve.h"
#include "engine/input/input.h"
#include "progress/profile_data.h"

namespace {

constexpr float kGlideSeconds = 0.35f;
constexpr float kSlowestGlide = 0.5f;  // pixels per frame
constexpr float kSnapSeconds = 0.35f;
constexpr float kTapSlopPixels = 2;
constexpr char kThirdItemKey = 'g';

void centreAnchors(Object& object, Vec2 size) { object.layout({.size = size}); }

template <class Listener>
Listener* listenerOn(const Object& item) {
  for (const auto& component : item.components()) {
    if (auto* listener = dynamic_cast<Listener*>(component.get())) return listener;
  }
  return nullptr;
}

}  // namespace

// A vertical page runs downwards, so later items have a lower y.
Vec2 PagedScroll::axis() const { return SlideType == FSlideType::Horizontal ? Vec2{1, 0} : Vec2{0, -1}; }

// The absolute axis keeps the distance between neighbours positive on a vertical page too.
float PagedScroll::pitch() const { return glm::dot(ScrollSize + Margin, glm::abs(axis())); }

void PagedScroll::StartLogic() {
  if (IsAutoInit) Init(0);
}

void PagedScroll::Init(int defultID) {
  ScollList.clear();
  centreAnchors(*Content, Content->size());
  Content->anchoredPosition({0, 0});
  for (int id = 0; id < Content->childCount(); ++id) {
    const Ref<Object> item = Content->child(id);
    const Vec2 position = axis() * pitch() * float(id);
    itemLaidOut(*item, id);
    centreAnchors(*item, ScrollSize);
    place(*item, position);
    ScollList.push_back({item, id, position, position});
  }
  if (ScollList.empty()) return;
  // With no item counted as centred, the first snap reports its item even if the same one was
  // centred before Init.
  NowItemID = -1;
  PagedScroll::MoveToItemID(defultID);
}

void PagedScroll::place(Object& item, Vec2 position) const {
  item.anchoredPosition(position);
  // Nearness is 1 at the centre and 0 from one pitch away. With a pitch of 100 and a PicthScale of
  // 0.2, an item 50 away is scaled by 1.1.
  const float nearness = 1 - std::min(glm::length(position) / pitch(), 1.0f);
  item.scale(1 + nearness * PicthScale);
}

void PagedScroll::moveItems(Vec2 step) {
  if (step == Vec2{0}) return;
  // At a coefficient of 0.6 this is 1 plus one tick; a lower coefficient moves the items further.
  // The step is clamped before the gain is applied.
  const float gain = (1 - SlideCoefficient + 0.1f) * 2 + kTickSeconds;
  const Vec2 shift = glm::clamp(step, -maxStep_, maxStep_) * gain;
  for (const FScollObject& item : ScollList) place(*item.rectTransform, item.rectTransform->anchoredPosition() + shift);
}

void PagedScroll::onFrame() {
  if (input::keyPressed(kThirdItemKey) && !input::typing()) MoveToItemID(2);
  if (!isScroll) return;
  // The mask drops movement across the page. It is absolute because the vertical axis is negative
  // and would turn the drag around. The last movement stays in moveVector as the starting speed of
  // the glide.
  if (const std::optional<Touch> touch = input::touch()) moveVector = touch->delta * glm::abs(axis());
  moveItems(moveVector);
}

void PagedScroll::onPointerDown(const PointerEvent&) {
  if (!isScroll) OnScrollDown();
}

void PagedScroll::onPointerUp(const PointerEvent&) {
  if (isScroll) OnScrollUp();
}

void PagedScroll::onPointerExit(const PointerEvent& event) { onPointerUp(event); }

void PagedScroll::OnScrollDown() {
  isScroll = true;
  stopRoutines();
  moveVector = {0, 0};
}

void PagedScroll::OnScrollUp() {
  isScroll = false;
  stopRoutines();
  startRoutine(release());
}

void PagedScroll::MoveToItemID(int itemCount) {
  // An id out of range is ignored before the routines are stopped, so a snap under way goes on.
  if (itemCount < 0 || itemCount >= std::ssize(ScollList)) return;
  stopRoutines();
  startRoutine(snap(itemCount));
}

Routine PagedScroll::release() {
  // At a coefficient of 0.6 braking is 0.19, so each frame keeps 81% of the speed.
  const float braking = SlideCoefficient * 0.15f + 0.1f;
  for (float elapsed = 0; glm::length(moveVector) >= kSlowestGlide && elapsed < kGlideSeconds;
       elapsed += kTickSeconds) {
    moveItems(moveVector);
    moveVector *= 1 - braking;
    co_await nextFrame();
  }
  const auto nearest = std::ranges::min_element(
      ScollList, {}, [](const FScollObject& item) { return glm::length(item.rectTransform->anchoredPosition()); });
  if (nearest == ScollList.end()) co_return;
  const int nearestId = nearest->countID;
  co_await snap(nearestId);
}

Routine PagedScroll::snap(int itemId) {
  itemChosen(itemId);
  const Ref<Object> chosen = ScollList.at(itemId).rectTransform;
  // All items move by the same offset, which keeps their spacing: with the chosen one at 130, its
  // neighbour at 230 ends at 100.
  const Vec2 offset = -chosen->anchoredPosition();
  for (FScollObject& item : ScollList) {
    item.lastpostion = item.rectTransform->anchoredPosition();
    item.postion = item.lastpostion + offset;
  }

  for (float elapsed = kTickSeconds;; elapsed += kTickSeconds) {
    const float progress = eased(Ease::OutBack, std::min(elapsed / kSnapSeconds, 1.0f));
    for (const FScollObject& item : ScollList) {
      place(*item.rectTransform, glm::mix(item.lastpostion, item.postion, progress));
    }
    // Progress is capped at 1, so the last pass puts the items exactly on their targets after the
    // overshoot of OutBack.
    if (elapsed > kSnapSeconds) break;
    co_await nextFrame();
  }
  // A snap that is stopped early never gets here, so NowItemID changes only on arrival.
  if (std::exchange(NowItemID, itemId) != itemId) itemCentred(*chosen);
}

void FScrollPage::MoveToItemID(int itemCount) {
  logError("{}", itemCount);
  PagedScroll::MoveToItemID(itemCount);
}

void FScrollPage::OnScrollUp() {
  if (isScroll) PagedScroll::OnScrollUp();
}

void FScrollPage::itemLaidOut(Object& item, int itemId) {
  if (auto* listener = listenerOn<IFScrollItem>(item)) listener->OnScrollInit(*this, itemId);
}

void FScrollPage::itemChosen(int itemId) { ProfileData::CheckClickItem(itemId); }

void FScrollPage::itemCentred(Object& item) {
  if (auto* listener = listenerOn<IFScrollItem>(item)) listener->OnScrollPitch();
}

void FScrollPage1::itemCentred(Object& item) {
  if (auto* listener = listenerOn<IFScrollItem1>(item)) listener->OnScrollPitch();
}

void FScrollItem1::OnScrollInit(PagedScroll& page, int itemId) {
  page_ = page;
  itemId_ = itemId;
}

void FScrollItem1::onPointerDown(const PointerEvent&) {
  if (page_ && !page_->isScroll) page_->OnScrollDown();
}

void FScrollItem1::onPointerUp(const PointerEvent& event) {
  if (!page_) return;
  if (page_->isScroll) page_->OnScrollUp();
  // After a drag the release started above picks the item. After a tap MoveToItemID stops that
  // release and snaps to this one.
  if (glm::distance(event.position, event.pressPosition) > kTapSlopPixels) return;
  OnScrollClick();
  page_->MoveToItemID(itemId_);
}

void FScrollItem::onEnable() { ProfileData::UnlockAvatar(Ref<Object>(object())); }

void FScrollItem::onPointerUp(const PointerEvent& event) {
  // Set before the base call, which may lead to CheckClickItem through the snap.
  ProfileData::ClickItemName = object().name();
  logInfo("{}", object().name());
  FScrollItem1::onPointerUp(event);
}
