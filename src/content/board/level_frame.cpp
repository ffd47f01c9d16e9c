/*
 * Lays out the frame of a level: its cameras, the field with its ceiling, the side walls, and
 * which layers collide. The cameras split the layers among them, and screenShapes() gives the
 * world camera a larger view for taller phones. The ceiling is a child of the field and moves with
 * it, while the walls are separate nodes. Contact depends on two things together: the pairing in
 * pairLevelLayers() and the trigger flag of the collider itself.
 */
#include "board/dark_effect.h"
#include "board/field_scroll.h"
#include "board/level_builder.h"
#include "board/resting_faces.h"
#include "board/screen_fit.h"
#include "common/layers.h"
#include "content/aiming/pieces.h"
#include "content/board/pieces.h"
#include "engine/build/pieces.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace {

constexpr float kViewSize = GameScreenFit::kReferenceSize;
constexpr float kGlideStartHeight = 3;
constexpr float kWallFace = 3.55f;
// Centres the columns, whose odd rows stick out to the right.
constexpr float kFieldX = -0.165f;
constexpr float kFieldY = -0.48f;
constexpr float kTopRowHeight = 5.8f;  // above the field's pivot

// Every phone shows the same width; a taller one sees more above and below.
std::vector<GameScreenFit::ScreenData> screenShapes() {
  constexpr int kWidth = 720;
  constexpr float kAboveFloor = 0.02f;
  std::vector<GameScreenFit::ScreenData> shapes;
  for (int height = 1280; height <= 1600; height += 40) {
    // The view grows with the height, so 1600 gets 1.25 times the reference size. The loop yields
    // nine shapes, 40 pixels apart.
    shapes.push_back({.Width = kWidth,
        .Height = height,
        .CamerSize = kViewSize * float(height) / 1280,
        .TopBorderPos = CheckMeshMove::floorOn(Vec2(kWidth, height)) + kAboveFloor});
  }
  return shapes;
}

// No wider than the room between the walls, or an aim would meet it behind them.
Node ceiling() {
  // Undoes the field's own shift, -0.165 + 0.165 = 0, so that the ceiling is centred between the
  // walls.
  return sprite("TopBorder", "board/ceiling")
      .at(-kFieldX, kTopRowHeight)
      .layer(layer::kBorder)
      .order(sorting::kCeilingOrder)
      .with<BoxCollider>([](BoxCollider& box) {
        box.size({2 * kWallFace, 2});
        // Two high and centred 1.3 up, the box begins 0.3 above the sprite's own position.
        box.offset({0, 1.3f});
        box.trigger(true);
      })
      .add(node("Top").at(0, 1));
}

Node wall(std::string name, float side, int onLayer) {
  // The box is 1 wide, so its centre stands half a unit beyond the face: 3.55 + 0.5 = 4.05. In
  // height it runs from 18.5 - 26.5 = -8 up to 45.
  return node(std::move(name))
      .at(side * (kWallFace + 0.5f), 18.5f)
      .layer(onLayer)
      .with<BoxCollider>([onLayer](BoxCollider& box) {
        box.size({1, 53});
        // Full bounce without friction lets a shot leave at the angle it came in, without losing
        // speed.
        box.surface({.bounce = 1, .friction = 0});
        box.trigger(onLayer == layer::kWheelBorder);
      });
}

}  // namespace

Node mainLevelCamera() {
  return camera(cameras::kMain, kViewSize, 0, layerMask(layer::kBackdrop))
      .tag("MainCamera")
      .at(0, kGlideStartHeight)
      .adjust<Camera>([](Camera& camera) { camera.background = rgb(0x8fd8f7); });
}

std::vector<Node> otherLevelCameras() {
  // The main, panel and tutorial cameras draw these three layers; one left in here would be drawn
  // twice.
  constexpr LayerMask kWorldLayers = ~layerMask(layer::kBackdrop, layer::kInterface, layer::kTutorial);
  return {
      camera(cameras::kOut, kViewSize, 1, 0),
      camera(cameras::kWorld, kViewSize, 2, kWorldLayers)
          .at(0, kGlideStartHeight)
          .with<GameScreenFit>([](GameScreenFit& fit) { fit.ScreenDataManager = screenShapes(); }),
      camera(cameras::kScore, kViewSize, 3, 0),
      camera(cameras::kPanels, kViewSize, 4, layerMask(layer::kInterface))
          .with<DarkEffect>([](DarkEffect& effect) { effect._darkColor = kBlack.withAlpha(0.7f); })
          .add(wallBounceSpot()),
      camera(cameras::kTutorial, kViewSize, 5, layerMask(layer::kTutorial)),
  };
}

// Its position is that of the first cell within the field, and puts the wheel's centre on the field's pivot.
Node levelBuilder() {
  return node("Creator").at(-5 * hex::kColumnPitch, kTopRowHeight).with<creatorBall>([](creatorBall& builder) {
    builder.ball_hd = kBubbleTemplate;
    builder.bug_hd = kBeeTemplate;
    builder.thePrefab = kCellTemplate;
  });
}

Node field() { return node("-Meshes", node("-Ball").with<RestingFaces>(), ceiling()).at(kFieldX, kFieldY); }

std::vector<Node> sideWalls() {
  return {wall("LeftBorder", -1, layer::kBorder), wall("RightBorder", 1, layer::kBorder),
      wall("LeftWheelBorder", -1, layer::kWheelBorder), wall("RightWheelBorder", 1, layer::kWheelBorder)};
}

void pairLevelLayers() {
  using physics::Pairing;
  physics::pairLayers(layer::kShot, layer::kBall, Pairing::TriggerOnly);
  // The ceiling is on the border layer too, but as a trigger it reports the shot instead of
  // bouncing it as the walls do.
  physics::pairLayers(layer::kShot, layer::kBorder, Pairing::Solid);
  for (const int obstacle : {layer::kBorder, layer::kCup, layer::kBee})
    physics::pairLayers(layer::kFalling, obstacle, Pairing::Solid);
}
