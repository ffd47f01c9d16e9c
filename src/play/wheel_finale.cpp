#include <algorithm>

#include "board/cell_model.h"
#include "board/game_constants.h"
#include "board/game_switches.h"
#include "common/layers.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/goal_flight.h"
#include "play/running_level.h"
#include "shell/audio_manager.h"

using namespace play;

namespace {

constexpr int kMostLeftovers = 4;  // more objects than this on the wheel cannot be only the centre and its debris
constexpr float kFinalePause = 1;
constexpr Color kAlmostInvisible = kWhite.withAlpha(0.01f);

constexpr float kHopTime = 0.5f;
constexpr float kCrouchTime = 0.1f;
constexpr float kLeapTime = 0.5f;
constexpr float kLeapUntilCaught = 0.4f;

bool holdsTheCentre(const Ref<Object>& bubble) {
  if (bubble->tag() == BallString::BallTagString || bubble->tag() == BallString::BallTagString_centerball) return false;
  const Ref<ball> state = bubble->get<ball>();
  return state && !state->Destroyed;
}

}  // namespace

void mainscript::onLateFrame() {
  if (!onWheel() || status() == GameState::Win) return;
  clearTheLauncher();
  if (!onlyCentreIsLeft()) return;
  RoundModeWinBanClick = true;
  startRoutine(CheckFreeChickenCor());
}

// The wheel goes on turning after a landing's border pass, and may carry a bubble over the launcher. The aim would
// start inside it and end on it, while a shot leaves the launcher too fast to meet it and lands elsewhere. So between
// turns a bubble that covers the launcher's centre pops, as at a border, and what hung from it falls. A special bubble
// pops by its own rule, as there: a bomb goes off, chocolate breaks, and a collectable, which nothing pops, stays.
void mainscript::clearTheLauncher() {
  if (newBall || !takesShots() || RoundModeWinBanClick) return;
  std::vector<Ref<Object>> covering;  // each once, though a bubble has two colliders: ice takes one hit a frame
  for (const Ref<Collider>& collider : physics::overlapCircle(boxCatapult->position(), 0, layerMask(layer::kBall))) {
    if (std::ranges::find(covering, Ref(collider->object())) == covering.end())
      covering.emplace_back(collider->object());
  }
  if (covering.empty()) return;
  for (const Ref<Object>& bubble : covering) {
    if (const Ref<ball> state = bubble->get<ball>()) state->OverrideGrowUp(0, false, false);
  }
  destroy(AllMeshsData::Instance().RoundeMode_CheckFallBalls());
}

bool mainscript::onlyCentreIsLeft() const {
  const auto attached = [](const Ref<Object>& bubble) { return bubble->layer() == layer::kBall; };
  return Balls->childCount() <= kMostLeftovers && std::ranges::count_if(Balls->children(), attached) <= 1;
}

bool mainscript::wheelIsFree() const { return std::ranges::none_of(Balls->children(), holdsTheCentre); }

void mainscript::CheckFreeChicken() {
  if (onWheel() && status() == GameState::Playing) startRoutine(CheckFreeChickenCor());
}

Routine mainscript::CheckFreeChickenCor() {
  co_await endOfFrame();
  if (finaleBegun_) co_return;
  if (!wheelIsFree()) {
    OverrideGetColorsInGame();
    GamePlay::Instance->GameStatus(GameState::Playing);
    co_return;
  }
  finaleBegun_ = true;
  GamePlay::Instance->GameStatus(GameState::WaitForTarget2);
  MGameSwitch::IsBanGameingClickShot = true;
  co_await seconds(kFinalePause);
  co_await RoundGiftFlyAnimation();
}

Routine mainscript::RoundGiftFlyAnimation() {
  const Ref<Object> centre = AllMeshsData::Instance().GetCenterBall();
  if (!centre) co_return;
  ++TargetCounter1;
  const Ref<Sprite> shell = centre->get<Sprite>();
  shell->sortingLayer = sorting::kUiLayer;
  shell->color = kAlmostInvisible;
  startRoutine(IE_CenterballContral(centre));
  co_await flyToGoal(centre);
  MDestroy(centre);
}

// The cake hops out of its bubble and leaps to the goal icon.
Routine mainscript::IE_CenterballContral(Ref<Object> centreBubble) {
  const Ref<Object> rescued = centreBubble->find("Center(Clone)");
  if (!rescued) co_return;
  AudioManager::Instance().PlaySound(AudioEnum::Collect_cake);
  rescued->parent(centreBubble->parent()->parent());
  rescued->at("paopao")->active(false);
  rescued->at("New Sprite")->active(false);
  rescued->at("Anim_Collect")->active(true);

  const Ref<Object> cake = rescued->at("main");
  cake->get<Sprite>()->sortingLayer = sorting::kUiLayer;
  tween::punchScale(cake, Vec2(0.7f), kHopTime, 3);
  co_await seconds(kHopTime);

  const Ref<Object> icon = findObject("Canvas/Target_Icon");
  tween::move(cake, glm::mix(cake->position(), icon->position(), 0.1f) - Vec2(0, 0.5f), kCrouchTime);
  co_await seconds(kCrouchTime);

  tween::move(cake, icon->position(), kLeapTime);
  tween::scale(cake, 0.2f, kLeapTime);
  co_await seconds(kLeapUntilCaught);

  tween::punchScale(icon, Vec2(0.1f), 0.5f, 6);
  rescued->remove();
}

void mainscript::CheckBallsBorderCross() {
  for (const Ref<Object>& bubble : std::vector(Balls->children())) {
    if (const Ref<ball> state = bubble->get<ball>()) state->CheckBallCrossedBorder();
  }
}
