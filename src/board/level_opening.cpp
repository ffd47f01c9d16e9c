/*
 * Plays the opening of a level, from the first camera move to the moment the game state lets the
 * player in. A rotating level is put in place at once, while a scrolling one runs MoveUpDownCor,
 * which lifts the field until its lowest bubble is in view. Field, cameras and interface move in
 * parallel routines that share GameStartMoveTime and the IsSkipMeshMove flag. finishOpening then
 * hands over to the tutorial state or to play.
 */
#include <algorithm>

#include "board/cell_model.h"
#include "board/field_scroll.h"
#include "board/level_builder.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "board/screen_fit.h"
#include "board/wheel.h"
#include "common/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"

namespace {

constexpr float kLowestBubbleHeight = 0.92f;
constexpr float kRiseSpeed = 5;
constexpr float kShortestRise = 1;
constexpr float kLongestRise = 4;
constexpr float kGlideStep = 0.01f;
constexpr float kCloseEnough = 0.1f;
constexpr float kSkippedGlideSeconds = 0.5f;
constexpr float kPauseAfterSkip = 1;
constexpr float kCameraDelay = 0.5f;
constexpr float kInterfaceEntrySeconds = 1.5f;
constexpr float kWheelBelowCeiling = 2.2f;
constexpr float kPollSeconds = 0.1f;
constexpr int kFewFallingBubbles = 10;
constexpr int kCupBanners = 5;
constexpr std::array kGlidingCameras{cameras::kMain, cameras::kWorld};

void setHeight(Object& moved, float height) { moved.position({moved.position().x, height}); }

// Capped at the height where the opening puts it.
float lowestHeightIn(const Object& bubbles) {
  // A field without bubbles, or with none below this height, returns the cap itself, and
  // MoveUpDownCor then skips the lift.
  float lowest = kLowestBubbleHeight;
  for (const Ref<Object>& bubble : bubbles.children()) lowest = std::min(lowest, bubble->position().y);
  return lowest;
}

// What follows the cups' own banners has only travelled with them, and belongs in front.
void bringBannerExtrasForward() {
  const Ref<Object> banner = findObject("Canvas_out/BottomBanner");
  while (banner->childCount() > kCupBanners) {
    // Moving a child away shifts the next one into the same index, so the index stays fixed. With
    // seven children the loop runs twice.
    const Ref<Object> extra = banner->child(kCupBanners);
    extra->parent(findObject("Canvas"));
    extra->layer(layer::kInterface);
  }
}

}  // namespace

void creatorBall::ClickQuickPreview() {
  // Runs each frame, so a release before the glide has begun already counts as a skip.
  if (input::released()) IsSkipMeshMove = true;
}

void creatorBall::placeWheel() {
  const Ref<Object> holder = Meshes->parent();
  const Ref<Object> ceiling = holder->at("TopBorder");
  setHeight(*holder, GameScreenFit::GetTopBorederMinHeight());
  // Detached once the holder stands at the ceiling's height, so that lowering the holder next does
  // not take the ceiling along.
  ceiling->parent(nullptr);
  ceiling->get<Sprite>()->enabled(false);
  setHeight(*holder, ceiling->position().y - kWheelBelowCeiling);
  holder->add<LockLevelRounded>();

  GamePlay::Instance->GameStatus(GameState::PreTutorial);
  startRoutine(ScenseEnterAni());
}

void creatorBall::GameStartMove() {
  if (scrolls(LevelData::Mode)) startRoutine(MoveUpDownCor());
}

Routine creatorBall::MoveUpDownCor() {
  while (findObject("StartFallMesh")->childCount() > kFewFallingBubbles) co_await seconds(kPollSeconds);
  // Even when nothing is falling, this wait lets onStart finish building, so the height below is
  // measured on a filled field.
  co_await seconds(kPollSeconds);
  GamePlay::Instance->GameStatus(GameState::BlockedGame);

  if (const float lowest = lowestHeightIn(*Meshes); lowest < kLowestBubbleHeight) {
    co_await raiseField(lowest);
  } else {
    startRoutine(ScenseEnterAni());
    co_await seconds(GameStartMoveTime);
  }
  finishOpening();
}

Routine creatorBall::raiseField(float lowestBubble) {
  const Ref<Object> holder = Meshes->parent();
  const Vec2 from = holder->position();
  // Lifts the holder by what the lowest bubble lacks: at -6.08 it rises 7 units, which takes 1.4
  // seconds at kRiseSpeed.
  Vec2 to{from.x, from.y + kLowestBubbleHeight - lowestBubble};
  if (const float floor = GameScreenFit::GetTopBorederMinHeight(); to.y < floor) to.y = floor - BannerMeshDistance;
  // Set before the routines start, because ScenseEnterAni reads it. A rise of 2 units would take
  // 0.4 seconds and is stretched to 1; one of 30 is cut from 6 to 4.
  GameStartMoveTime = std::clamp((to.y - from.y) / kRiseSpeed, kShortestRise, kLongestRise);
  startRoutine(MoveObject(holder, from, to, GameStartMoveTime));
  startRoutine(ScenseEnterAni());

  // Each step lasts a whole tick, which leaves the cameras the time to arrive as well.
  float counted = 0;
  while (counted <= GameStartMoveTime && !IsSkipMeshMove) {
    co_await seconds(kGlideStep);
    counted += kGlideStep;
  }
  // True only after a skip, since a full count ends above the limit. The pause covers the short
  // glide that MoveObject starts on a skip.
  if (counted < GameStartMoveTime) co_await seconds(kPauseAfterSkip);
  // Tells a glide that is still running to finish with its short tween.
  IsSkipMeshMove = true;
}

void creatorBall::finishOpening() {
  GamePlay& play = *GamePlay::Instance;
  // BlockedGame means that nothing changed the state during the opening. A level already won or
  // lost keeps its state.
  if (play.GameStatus() == GameState::BlockedGame) {
    play.GameStatus(GameState::PreTutorial);
  } else if (play.GameStatus() != GameState::GameOver && play.GameStatus() != GameState::Win) {
    play.GameStatus(GameState::Playing);
  }
  // The exchange makes sure that the component is added once, however often this runs.
  if (!std::exchange(FristCheckMesh, true)) findObject("StartFallMesh")->add<CheckMeshMove>();
  AllMeshsData::Instance().AddCircleCollider();
}

Routine creatorBall::MoveObject(Ref<Object> moved, Vec2 from, Vec2 to, float duration) {
  for (float elapsed = 0; elapsed <= duration;) {
    // Advances by a tick and not by kGlideStep, because a wait lasts at least a whole tick.
    elapsed += kTickSeconds;
    moved->position(glm::mix(from, to, std::min(elapsed / duration, 1.0f)));
    // Compares heights alone, so a purely sideways move would end after its first step.
    if (std::abs(moved->position().y - to.y) < kCloseEnough) co_return;
    if (IsSkipMeshMove) {
      tween::moveY(moved, to.y, kSkippedGlideSeconds).ease(Ease::Linear);
      co_return;
    }
    co_await seconds(kGlideStep);
  }
}

Routine creatorBall::ScenseEnterAni() {
  if (LevelData::Mode == ModeGame::Rounded) {
    // The wheel has no glide, so the cameras jump straight to their final height.
    for (const char* name : kGlidingCameras) setHeight(*findObject(name), 0);
  } else {
    co_await seconds(kCameraDelay);
    for (const char* name : kGlidingCameras) {
      const Ref<Object> camera = findObject(name);
      startRoutine(MoveObject(camera, camera->position(), {camera->position().x, 0}, GameStartMoveTime));
    }
    co_await seconds(GameStartMoveTime);
    // A glide stops a little short. Left there, the world would sit askew against the cameras that never move.
    for (const char* name : kGlidingCameras) tween::moveY(findObject(name), 0, kSkippedGlideSeconds);
  }

  for (const char* name : {"Canvas_out", "Canvas"}) findObject<ClipPlayer>(name)->enabled(true);
  // Gives the entry clips time to end before the banner's extra children change parent.
  co_await seconds(kInterfaceEntrySeconds);
  bringBannerExtrasForward();
}
