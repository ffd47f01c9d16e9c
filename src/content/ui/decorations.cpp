/*
 * Wraps nodes in endless small motions and builds the particle effects that dress up the UI. The
 * motions are looping clips on the target itself, through the empty path, and their first and last
 * keys show the same pose so that the loop has no visible seam. Rays and spinner are pictures put
 * through the same turning motion.
 */
#include "content/ui/decorations.h"

#include "engine/animation/clip.h"
#include "engine/render/particles.h"

namespace ui {

// A whole turn ends where it began, and the linear ease keeps the speed even across the seam; an
// eased turn would slow down once per round.
Node spinning(Node target, float secondsPerTurn) {
  return animated(std::move(target),
      {Clip("spin", secondsPerTurn).looping().rotation("", {{0, 0}, {secondsPerTurn, -360, Ease::Linear}})});
}

// The keys are whole scales around 1, not factors on the target's own: an amount of 0.02 goes from
// 1 to 1.02 and back in 2 seconds. A target that needs another scale should get it from a parent
// node.
Node breathing(Node target, float amount) {
  return animated(std::move(target), {Clip("breathe", 2).looping().scale("", {{0, 1}, {1, 1 + amount}, {2, 1}})});
}

Node swaying(Node target, float degrees) {
  // Starts at one end of the swing, not upright: 5 degrees runs from -5 to 5 at 1.5 seconds and
  // back at 3.
  return animated(
      std::move(target), {Clip("sway", 3).looping().rotation("", {{0, -degrees}, {1.5f, degrees}, {3, -degrees}})});
}

Node rays(std::string name, float diameter, Color color) {
  // One turn in 24 seconds is 15 degrees a second, a slow backdrop; the spinner's 1.2 seconds make
  // 300.
  return spinning(icon(std::move(name), "ui/rays", diameter).tint(color), 24);
}

Node spinner(std::string name, float side) { return spinning(icon(std::move(name), "ui/spinner", side), 1.2f); }

Node confetti(std::string name) {
  // Pieces start in a strip 720 wide, 30 above the parent's top edge, so they come into view
  // already falling. Directions from 235 to 305 fan out around 270, straight down. At 9 a second
  // and 4 to 6 seconds of life, the steady flow keeps about 45 in the air, which is the figure to
  // watch when raising either.
  return particles(std::move(name),
      {.picture = "fx/confetti",
          .burst = 10,
          .rate = 9,
          .loop = true,
          .lifetime = {4, 6},
          .size = {14, 24},
          .speed = {80, 420},
          .direction = {235, 305},
          .area = {720, 40},
          .gravity = {0, -170},
          .drag = 0.8f,
          .rotation = {0, 360},
          .spin = {-260, 260},
          .colors = {rgb(0xf4453f), rgb(0xffc821), rgb(0x58c932), rgb(0x2b9ff5), rgb(0xa957ee), rgb(0xff93b4)},
          .fadeOut = 0.2f})
      .anchor(0.5f, 1)
      .at(0, 30);
}

Node twinkles(std::string name, Vec2 area) {
  // Six a second, each living about one second, keep some six sparks in sight across the area.
  return particles(std::move(name), {.picture = "fx/spark",
                                        .rate = 6,
                                        .loop = true,
                                        .lifetime = {0.7f, 1.2f},
                                        .size = {22, 44},
                                        .endScale = 0.4f,
                                        .area = area,
                                        .spin = {-60, 60},
                                        .colors = {kWhite, kGold},
                                        .fadeIn = 0.3f});
}

Node starBurst(std::string name, float reach) {
  // The reach sets the speed, not an exact distance: 100 gives 200 to 400 a second, which the drag
  // then slows. There is no loop, so it is a single burst of 16.
  return particles(std::move(name), {.picture = "fx/star",
                                        .burst = 16,
                                        .lifetime = {0.45f, 0.68f},
                                        .size = {22, 46},
                                        .endScale = 0.3f,
                                        .speed = {reach * 2, reach * 4},
                                        .radius = 20,
                                        .drag = 3.5f,
                                        .rotation = {0, 360},
                                        .spin = {-300, 300},
                                        .colors = {kGold, rgb(0xffa726), rgb(0xfff6a8)}});
}

}  // namespace ui
