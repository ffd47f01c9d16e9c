#include "board/bubble_look.h"
#include "board/grid.h"
#include "board/hex_grid.h"
#include "common/layers.h"
#include "content/board/pieces.h"
#include "engine/animation/clip_player.h"
#include "engine/build/pieces.h"
#include "engine/physics/physics.h"
#include "play/ball.h"
#include "play/bouncer.h"

namespace {

// Looked up once: a level makes hundreds of bubbles.
struct Wardrobe {
  std::vector<Picture> bodies;
  std::vector<Picture> changingFaces;
  std::vector<Picture> elements{loadPicture("bubbles/ball_stone"), loadPicture("bubbles/ball_thornBall"),
      loadPicture("bubbles/halo"), loadPicture("bubbles/cake")};

  Wardrobe() {
    for (int code = 1; code <= static_cast<int>(kLastBallColor); ++code) {
      const auto kind = static_cast<BallColor>(code);
      if (kind != BallColor::random && !isIce(kind)) bodies.push_back(loadPicture("bubbles/ball_" + enumName(kind)));
    }
    for (const BallColor color : kPlainColors)
      changingFaces.push_back(loadPicture("bubbles/face_change_" + enumName(color)));
  }
};

// It glances to both sides and nods. Its scale is left alone, since a pop shrinks it.
Node face() {
  const Clip idle = Clip("Ball_chi_ani", 6)
                        .looping()
                        .x("", {{1.2f, 0}, {1.5f, -0.035f}, {2.2f, -0.035f}, {2.6f, 0.035f}, {3.3f, 0.035f}, {3.6f, 0}})
                        .y("", {{4.9f, 0}, {5.1f, 0.03f}, {5.3f, -0.02f}, {5.5f, 0.015f}, {5.7f, 0}});
  return animated(sprite("chi", ""), {idle}, Playback::OnRequest)
      .order(sorting::kFieldBubbleOrder + 1)
      .adjust<ClipPlayer>([](ClipPlayer& player) { player.speed = visualRandom().between(0.6f, 1.2f); });
}

void makeTrigger(Collider& collider) { collider.trigger(true); }

}  // namespace

Node bubble() {
  const Clip appear = Clip("appear", 0.25f).scale("", {{0, 0}, {0.25f, 1, Ease::OutBack}});
  return animated(sprite("ball", ""), {appear}, Playback::OnRequest)
      .adjust<ClipPlayer>([](ClipPlayer& player) { player.enabled(false); })
      .layer(layer::kBall)
      .order(sorting::kFieldBubbleOrder)
      .with<ball>()
      .with<bouncer>()
      .with<ColorBallScript>([wardrobe = Wardrobe()](ColorBallScript& look) {
        look.sprites = wardrobe.bodies;
        look.NewElementSprite = wardrobe.elements;
        look.ChangeColorChiSprite = wardrobe.changingFaces;
      })
      .with<BoxCollider>(makeTrigger)
      .with<CircleCollider>(makeTrigger)
      .add(face());
}

// The box is a little lower than a row, so that a widening search meets all six neighbours at the same radius.
Node cell() {
  return node("box").layer(layer::kCell).with<Grid>().with<BoxCollider>([](BoxCollider& box) {
    box.size({1, 0.5f / hex::kRowPitch});
    box.trigger(true);
  });
}
