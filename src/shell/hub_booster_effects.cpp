/*
 * Dresses the launcher's bubble as an armed booster and undresses it again. Setting an effect
 * other than None turns on the aiming line, the backdrop and the particles; GameEffectAdd then
 * hangs the effect object on the bubble and arms an action that sets the effect back to None a
 * second later. Tags recorded by AddListBall let GameEffectRemove give a bubble its own tag back.
 * The methods share GameEffect, mGameEffecting and the list of tags.
 */
#include <algorithm>

#include "board/game_constants.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "shell/function_manager.h"

namespace {

using Effect = mFunctionManager::GameEffectType;

constexpr Color ShowColor = kWhite;
constexpr Color CloseColor = kTransparent;
constexpr float kBackdropFadeSeconds = 0.35f;
constexpr float kAfterShotSeconds = 1;
constexpr int kFireRestingParts = 3;  // the first children of "BG"; the others are its look in flight

constexpr std::string_view kFireBackdrop = "Vfx_FireBall_Bg/vfx_effect_01_bg";
constexpr std::string_view kRainbowBackdrop = "Vfx_ColorBall/Vfx_ColorBall_Bg/Vfx_ColorBall_Bg";

Ref<Object> launcherBubble() { return mainscript::Instance->GetBoxCatapult_Grid()->Busy(); }

std::vector<Ref<Object>> fireEmitters(const Object& background) {
  constexpr int kTrailingPictures = 2;
  std::vector<Ref<Object>> emitters = background.at("Vfx_FireBall_Bg")->children();
  // Of five children the first three are kept. With fewer than two the size would turn negative,
  // so it is held at 0 and the list comes back empty.
  emitters.resize(std::max(0, int(emitters.size()) - kTrailingPictures));
  return emitters;
}

// Every group but the first begins with a picture.
std::vector<Ref<Object>> rainbowEmitters(const Object& background) {
  std::vector<Ref<Object>> emitters;
  for (const Ref<Object>& group : background.at("Vfx_ColorBall")->children()) {
    // Two groups of three children each give five emitters: all of the first group, and children 1
    // and 2 of the second.
    for (int index = group->siblingIndex() == 0 ? 0 : 1; index < group->childCount(); ++index) {
      emitters.push_back(group->child(index));
    }
  }
  return emitters;
}

void orderPart(const Object& part, int order) {
  if (const Ref<Drawable> drawable = part.get<Drawable>()) drawable->sortingOrder = order;
}

}  // namespace

Ref<Object> mFunctionManager::GetBackgroub() {
  if (!mBackgroub) mBackgroub = findObject("MainCameraObject/Background");
  return mBackgroub;
}

void mFunctionManager::GetmGameEffecting(GameEffectType effect) {
  // Set before the background is looked up, so that the state is right even when there is no scene
  // left to change.
  mGameEffecting = effect;
  // The beam is the booster's: it goes with the booster's effect, whoever ends it.
  if (effect == Effect::None) MGameSwitch::GetGameShowLine(false);
  const Ref<Object> background = GetBackgroub();
  if (!background) return;  // the level ended within a second of the shot

  if (effect == Effect::None) {
    // Both sets are stopped because the effect that was running has already been overwritten
    // above.
    runEffectParticles(Effect::FireBall, false);
    runEffectParticles(Effect::ColorBall, false);
    return;
  }
  MGameSwitch::GetGameShowLine(true);
  showEffectBackdrop(background->at<Sprite>(effect == Effect::FireBall ? kFireBackdrop : kRainbowBackdrop));
  runEffectParticles(effect, true);
}

void mFunctionManager::showEffectBackdrop(Ref<Sprite> backdrop) {
  mScenseBG = backdrop;
  const Ref<Image> screen = findObject<Image>("Canvas_out/BallEffectBG");
  screen->picture = backdrop->picture;
  tween::color(screen, ShowColor, kBackdropFadeSeconds);
}

void mFunctionManager::runEffectParticles(GameEffectType effect, bool run) {
  const Object& background = *GetBackgroub();
  for (const Ref<Object>& emitter :
      effect == Effect::FireBall ? fireEmitters(background) : rainbowEmitters(background)) {
    const Ref<Particles> particles = emitter->get<Particles>();
    if (!particles) continue;
    if (run) {
      particles->play();
    } else {
      particles->stop();
    }
  }
}

// Ignored while the switch is off, so GameEffect can stay null; GameEffectAdd and GameEffectRemove
// test for that.
void mFunctionManager::GetGameEffect(Ref<Object> effect) {
  if (MGameSwitch::GetChangeBallEffect) GameEffect = effect;
}

// Needs GameEffect to be set and a bubble to be in the launcher whenever an effect is on. The
// order is taken from that bubble, so the effect stays in front of it when its layer changes.
void mFunctionManager::UpdateLayerGameEffect() {
  if (mGameEffecting == Effect::None) return;
  const int bubbleOrder = launcherBubble()->get<Sprite>()->sortingOrder;
  if (mGameEffecting == Effect::FireBall) {
    // With the bubble at 10 the flames' background gets 11 and its first child 12.
    const Ref<Object> flames = GameEffect->at("BG");
    orderPart(*flames, bubbleOrder + 1);
    orderPart(*flames->child(0), bubbleOrder + 2);
    return;
  }
  // With the bubble at 10 the two faces get 15 and 16, and all the other children 14.
  for (int index = 0; index < GameEffect->childCount(); ++index) {
    // The first two children are the rainbow's faces; the rest glitters behind them.
    orderPart(*GameEffect->child(index), bubbleOrder + (index < 2 ? 5 + index : 4));
  }
}

void mFunctionManager::GameEffectAdd() {
  if (!GameEffect) return;
  const Ref<Object> bubble = launcherBubble();
  GameEffect->parent(bubble);
  // This overwrites the colour tag, so AddListBall must have recorded the bubble before.
  bubble->tag(BallString::BallTagString);

  if (mGameEffecting == Effect::FireBall) {
    bubble->get<ball>()->fireBall = true;
    for (const Ref<Object>& part : GameEffect->at("BG")->children()) {
      // Children 0 to 2 are hidden and those from 3 on are shown.
      part->active(part->siblingIndex() >= kFireRestingParts);
    }
  }
  // Only a running effect arms the action. The timer starts in either case, and InvokeLogic does
  // nothing if no action is waiting.
  if (mGameEffecting != Effect::None) InvokeAction = [this] { endEffect(); };
  after(kAfterShotSeconds, [this] { InvokeLogic(); });
}

void mFunctionManager::InvokeLogic() {
  // The action is taken out before it runs, so it runs once at most, and beginLevel can call it
  // off by clearing the field.
  if (const Action action = std::exchange(InvokeAction, nullptr)) action();
}

void mFunctionManager::endEffect() {
  if (mScenseBG) tween::color(mScenseBG, CloseColor, kBackdropFadeSeconds);
  mScenseBG = nullptr;
  GetmGameEffecting(Effect::None);
}

void mFunctionManager::GameEffectRemove() {
  if (!GameEffect) return;
  const Ref<Object> bubble = launcherBubble();
  logInfo("{}", bubble->name());
  bubble->tag(GetBallTar(bubble));
  logInfo("{}", bubble->tag());
  // The effect object is moved beside the bubble, not removed, so GameEffect still points to it
  // and it can be hung on a bubble again.
  GameEffect->parent(bubble->parent());
  bubble->get<ball>()->fireBall = false;
}

void mFunctionManager::AddListBall(Ref<Object> tra) {
  if (MGameSwitch::GetChangeBallEffect) ListBalls.push_back({tra->name(), tra->tag()});
}

void mFunctionManager::RemovelistBall(Ref<Object> tra) {
  if (!MGameSwitch::GetChangeBallEffect) return;
  // Records are matched by name, so bubble names must be unique among those recorded. All records
  // of that name go at once.
  std::erase_if(ListBalls, [&](const GameEffectClass& record) { return record.ballName == tra->name(); });
}

std::string mFunctionManager::GetBallTar(Ref<Object> tra) const {
  if (!MGameSwitch::GetChangeBallEffect) return "";
  const auto record = std::ranges::find(ListBalls, tra->name(), &GameEffectClass::ballName);
  // If a bubble was recorded twice, the first record counts. Without a record, or with an empty
  // one, the bubble keeps the tag it has now.
  return record == ListBalls.end() || record->ballTar.empty() ? tra->tag() : record->ballTar;
}
