/*
 * Frees a cake when no live bubble touches it or the cakes joined to it, and flies it to the goal
 * icon. A cake checks its own neighbourhood a few times a second and releases only itself. The
 * static list holds the cakes still in the field, and the win test reads it. SettingOutLine builds
 * the picture that release later takes apart.
 */
#include "specials/collectable.h"

#include <algorithm>

#include "board/bubble_look.h"
#include "common/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/build/spawn.h"
#include "engine/render/particles.h"
#include "shell/audio_manager.h"

namespace {

constexpr float checkDistanceTime = 0.2f;
constexpr int kFreedOrder = 20;

// The picture is shared with the wheel's much larger centre, and scaled down to a bubble.
constexpr float kPictureScale = 0.59f;
// Multiplied by kPictureScale of the parent: the shell comes to 0.59 * 1.7, about 1.0, and the
// cake to 0.59 * 1.5, about 0.89.
constexpr float kShellScale = 1.7f;
constexpr float kCakeScale = 1.5f;

void shrinkBurst(Particles& emitter) {
  Emission& emission = emitter.emission;
  const std::string& name = emitter.object().name();
  emission.size = emission.size * 0.5f;
  if (contains(name, "Anim_Collect_0003")) {
    emission.duration = 1;
    emission.speed = 0.2f;
    emission.radius = 0.2f;
  } else if (contains(name, "Anim_Collect_0005")) {
    emitter.object().scale(0.5f);
    emission.radius = 0.3f;
    emission.duration = 0.3f;
    emission.lifetime = 0.9f;
    emission.size = 0.3f;
  } else if (contains(name, "Anim_Collect_0001")) {
    emission.size = 1.7f;
  }
}

void show(Object& part, const Sprite& model, float scale, int order) {
  part.get<Sprite>()->picture = model.picture;
  part.get<Sprite>()->sortingOrder = order;
  part.scale(scale);
  part.localPosition({0, 0});
}

}  // namespace

void Ball_Collect::Init() {
  CollectCountList.clear();
  IsAddCollecter = false;
}

void Ball_Collect::AddCollocter(Ref<Ball_Collect> cake) {
  CollectCountList.push_back(cake);
  // Tells a level whose cakes are all freed from one that never had any; in both the list is
  // empty.
  IsAddCollecter = true;
}

void Ball_Collect::onStart() {
  BaseBall::onStart();
  AddInitFunction(Init);
  AddCollocter(*this);
  // The cells are kept, not their bubbles; what sits in them is looked up at each check.
  NearMeshList = neighbourCells();
}

void Ball_Collect::SettingOutLine() {
  const std::vector<Picture>& pictures = object().get<ColorBallScript>()->NewElementSprite;
  body().picture = pictures.at(2);
  face().picture = pictures.at(3);
  face().object().scale(0.9f);

  MCenter = spawn("GameAnimaionPrefab/Center", object());
  MCenter->localPosition({0, 0});
  MCenter->scale(kPictureScale);
  show(*MCenter->at("paopao"), body(), kShellScale, sorting::kFieldBubbleOrder);

  const Ref<Object> heldCake = spawnCopy(face().object(), MCenter);
  heldCake->name("newchi");
  show(*heldCake, face(), kCakeScale, sorting::kFieldBubbleOrder + 1);
  heldCake->get<ClipPlayer>()->play("Ball_chi_ani");

  const Ref<Object> freeCake = MCenter->at("main");
  freeCake->active(false);
  freeCake->rotation(0);
  show(*freeCake, face(), kCakeScale, kFreedOrder);

  for (const Ref<Particles>& emitter : MCenter->at("Anim_Collect")->getAllInTree<Particles>()) shrinkBurst(*emitter);
  // Comes last, because the copy of the face above would otherwise be transparent as well.
  body().color = face().color = kTransparent;
}

void Ball_Collect::DestroyLogic() {
  // IsDestroyed stays false, unlike in the base class; CheckStatue would otherwise stop and the
  // cake would never be released.
  IsBreakLogic = true;
  object().layer(layer::kFalling);
}

void Ball_Collect::CheckStatue() {
  if (IsDestroyed) return;
  checkTime += kTickSeconds;
  if (checkTime <= checkDistanceTime) return;
  checkTime = 0;

  std::vector<Ref<Ball_Collect>> group{*this};
  if (CheckNearIsNull(group)) release();
}

// Say cake A touches cake B, and B touches a live blue bubble: A's check adds B, B's finds the
// blue one, and A stays. With the blue one gone, B finds A already in the list and passes it,
// which also keeps the two from asking each other forever.
bool Ball_Collect::CheckNearIsNull(std::vector<Ref<Ball_Collect>>& mlist) const {
  return std::ranges::all_of(NearMeshList, [&mlist](Ref<Object> cell) {
    const Ref<Object> neighbour = occupantOf(cell);
    const Ref<Ball_Collect> cake = neighbour ? neighbour->get<Ball_Collect>() : nullptr;
    if (!cake) return !isLiveBubble(neighbour);
    if (std::ranges::find(mlist, cake) != mlist.end()) return true;
    mlist.push_back(cake);
    return cake->CheckNearIsNull(mlist);
  });
}

void Ball_Collect::release() {
  IsDestroyed = true;
  // Off the list before the flight, so IsWin can be true while the last cake is still in the air.
  RemoveCollecter(*this);
  face().object().localPosition({0, 0});
  face().object().get<ClipPlayer>()->enabled(false);
  orderBubble(object(), kFreedOrder);
  startRoutine(IE_CenterballContral(MCenter, [this] { object().remove(); }));
}

Routine Ball_Collect::IE_CenterballContral(Ref<Object> mCenterball, Action action) {
  if (!mCenterball) co_return;
  AudioManager::Instance().PlaySound(AudioEnum::Collect_cake);
  mCenterball->parent(nullptr);
  for (const char* part : {"paopao", "New Sprite", "newchi"}) mCenterball->at(part)->active(false);
  mCenterball->at("Anim_Collect")->active(true);

  const Ref<Object> cake = mCenterball->at("main");
  cake->active(true);
  cake->get<Sprite>()->sortingLayer = sorting::kUiLayer;
  tween::punchScale(cake, Vec2{2}, 0.5f, 3);
  co_await seconds(0.5f);

  // It crouches before it leaps.
  const Ref<Object> icon = findObject("Canvas/Target_Icon");
  tween::move(cake, cake->position() + (icon->position() - cake->position()) / 10.0f - Vec2{0, 0.5f}, 0.1f);
  co_await seconds(0.1f);

  tween::move(cake, icon->position(), 0.5f);
  tween::scale(cake, 0.2f, 0.5f).ease(Ease::InQuad);
  // Shorter than the 0.5 second flight: the cake goes and the icon jolts just before the flight
  // would end.
  co_await seconds(0.4f);

  tween::punchScale(icon, Vec2{0.1f}, 0.5f, 6);
  mCenterball->remove();
  action();
}
