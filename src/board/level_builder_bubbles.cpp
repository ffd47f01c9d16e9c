/*
 * Makes bubbles for both the field and the launcher, and remembers the name each was given.
 * createBall settles the colour, spawns and names the object, dresses it, and then hands it to one
 * of two preparations that differ in collider sizes, layer and physics body. Launcher bubbles hang
 * under the main camera, field bubbles under Meshes. The name is recorded last, once it is final.
 */
#include "board/bubble_look.h"
#include "board/color_weights.h"
#include "board/level_builder.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "board/upright_bubbles.h"
#include "common/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/physics/physics.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "play/shot_sizes.h"
#include "specials/base_ball.h"

namespace {

// The box edge and circle radius of a bubble, which differ between launcher and field.
struct ColliderSizes {
  float box;
  float radius;
};

constexpr ColliderSizes kInLauncher{0.1f, 0.01f};
constexpr ColliderSizes kInField{play::kFieldBox.x, 0.35f};
constexpr ColliderSizes kSoapInField{play::kFieldBox.x, 0.34f};

void resizeColliders(const Object& bubble, ColliderSizes sizes) {
  bubble.get<BoxCollider>()->size(Vec2{sizes.box});
  bubble.get<CircleCollider>()->radius(sizes.radius);
}

// From a list, or a map keyed 0, 1, 2...
template <class Colors>
BallColor anyOf(const Colors& colors) {
  // The upper bound is exclusive, so three colours give an index from 0 to 2. An empty list makes
  // at() throw.
  return colors.at(gameRandom().below(0, int(colors.size())));
}

BallColor weightedLauncherColor() {
  // Before play begins the draw uses the level's own colours instead of those kept by mainscript.
  const bool playing = GamePlay::Instance->GameStatus() == GameState::Playing;
  const BallColor fallback = playing ? anyOf(mainscript::colorsDict) : anyOf(LevelData::colorsDict);
  // The weighted result is turned into a BallColor through its name, so both enums must spell
  // their colours alike.
  return GameWeight::GetT<BallColor>(
      enumName(GameWeight::Instance().GetTypeByWeight(GameWeight::TypeChange(fallback))));
}

void dress(Object& bubble, BallColor kind) {
  bubble.get<ColorBallScript>()->SetColor(kind);
  // Ice leaves here without being tagged by its kind, and a special bubble gets its outline
  // instead of a tag.
  if (isIce(kind)) return;
  if (const Ref<BaseBall> special = bubble.get<BaseBall>()) {
    special->SettingOutLine();
  } else {
    bubble.tag(enumName(kind));
  }
}

void prepareForField(const Object& bubble, int row) {
  const Ref<ball> state = bubble.get<ball>();
  state->enabled(false);
  // createBall's row defaults to 1, so a bubble made without naming a row is no target.
  state->isTarget = row == 0 && scrolls(LevelData::Mode);
  resizeColliders(bubble, bubble.tag() == "soap" ? kSoapInField : kInField);
}

}  // namespace

Ref<Object> creatorBall::createBall(Vec2 position, BallColor color, bool forLauncher, int row) {
  if (color == BallColor::random) color = anyOf(LevelData::colorsDict);
  // Replaces even a colour the caller asked for. The requested one survives in the launcher only
  // while mainscript::colorsDict is empty.
  if (forLauncher && !mainscript::colorsDict.empty()) color = weightedLauncherColor();

  const Ref<Object> bubble = spawn(ball_hd, forLauncher ? findObject("MainCameraObject") : Meshes);
  bubble->position(position);
  // Bee hits are tallied by name, so no two bubbles may share one.
  bubble->name(bubble->name() + std::to_string(++bubblesMade));
  // Must come before prepareForField, which reads the tag to choose the collider for soap.
  dress(*bubble, color);
  BallAutoCorrect::AddBall(bubble);
  if (forLauncher) {
    prepareForLauncher(bubble);
  } else {
    prepareForField(*bubble, row);
  }
  AddDicGameNameFromObject(DicNameObjectType::ball, bubble);
  return bubble;
}

void creatorBall::prepareForLauncher(Ref<Object> bubble) {
  // The first launcher bubble gets an entrance of its own; later ones stay hidden while
  // ShowingShow is set.
  if (++mCountShotBall == 1) {
    startRoutine(IE_PlayFirstBallAnimation(bubble));
  } else if (ShowingShow) {
    showBubble(*bubble, false);
  }
  bubble->layer(layer::kShot);
  // Without gravity the bubble does not drop out of the launcher once it has a body.
  bubble->add<Body>()->gravityScale = 0;
  resizeColliders(*bubble, kInLauncher);

  const GameState status = GamePlay::Instance->GameStatus();
  if (status == GameState::Playing || status == GameState::WaitForTarget2) {
    const Ref<ClipPlayer> appearing = bubble->get<ClipPlayer>();
    appearing->enabled(true);
    appearing->play();
  }
}

void creatorBall::AddDicGameNameFromObject(DicNameObjectType kind, Ref<Object> named) {
  // try_emplace keeps the first name, so renaming or adding an object again does not change the
  // record.
  Dic_GameNameFromObject[kind].try_emplace(named, named->name());
  if (kind == DicNameObjectType::ball) {
    // The child's name is filed under the bubble itself, so look it up with the bubble and not
    // with the child.
    Dic_GameNameFromObject[DicNameObjectType::ballchi].try_emplace(named, named->at("chi")->name());
  }
}

const std::string& creatorBall::GetGameNameFormObject(DicNameObjectType kind, Ref<Object> named) const {
  // Static, because the method returns a reference that has to outlive the call.
  static const std::string unknown;
  const auto names = Dic_GameNameFromObject.find(kind);
  if (names == Dic_GameNameFromObject.end()) return unknown;
  const auto name = names->second.find(named);
  return name == names->second.end() ? unknown : name->second;
}
