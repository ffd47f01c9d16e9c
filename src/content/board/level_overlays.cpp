/*
 * Builds what lies over a level at its opening and its end: a fade for canvases, a full-screen
 * sheet that lets taps through, a timed step, and the dimming and cheer for a cleared level. The
 * fade, the step and the dimming wait until other code enables or activates them, while the banner
 * is built ready to play.
 */
#include "board/goal_banner_step.h"
#include "common/layers.h"
#include "content/board/pieces.h"
#include "content/ui/kit.h"
#include "engine/animation/clip_player.h"
#include "engine/build/pieces.h"
#include "engine/ui/canvas.h"

Node fadingIn(Node canvas) {
  const Clip enter = Clip("enter", 0.4f).alpha("", {{0, 0}, {0.4f, 1}});
  // The disabled player keeps the fade from starting by itself, and the zero opacity hides the
  // canvas meanwhile.
  return animated(std::move(canvas), {enter})
      .adjust<ClipPlayer>([](ClipPlayer& player) { player.enabled(false); })
      .with<Group>([](Group& group) { group.opacity = 0; });
}

Node boosterBackdrop() { return sheet("BallEffectBG").takesInput(false).stretch(); }

// Never under two seconds: the first colour census must come before the first launcher bubble.
Node goalBannerStep() {
  constexpr float kSeconds = 3;
  // The clip moves nothing and serves as a timer: the event at its very end calls Stop().
  const Clip wait = Clip("show", kSeconds).event(kSeconds, [](Object& step) { step.get<PreTutorial>()->Stop(); });
  return animated(node("PreTutorial"), {wait}).with<PreTutorial>().inactive();
}

Node levelClearedFlash() {
  const Clip dim = Clip("dim", 0.3f).alpha("", {{0, 0}, {0.3f, 0.55f}});
  return animated(sheet("LevelCleared", rgb(0x1d1450, 0)).stretch(), {dim}).inactive();
}

// It has 2.3 seconds before the won panel takes its place.
Node levelClearedBanner() {
  // The paths must match the node names below. The bear's resting height of 150 in the keys equals
  // its place in the layout, so it hops 45 up and lands where it stood. The confetti lies outside
  // "Show" and does not shrink with it from 2.05 seconds on.
  const Clip cheer = Clip("cheer", 2.3f)
                         .scale("Show", {{2.05f, 1}, {2.3f, 0, Ease::InBack}})
                         .scale("Show/Rays", {{0, 0}, {0.5f, 1, Ease::OutCubic}})
                         .scale("Show/Bear", {{0.1f, 0}, {0.5f, 1, Ease::OutBack}})
                         .y("Show/Bear", {{0.5f, 150}, {0.75f, 195, Ease::OutQuad}, {1, 150, Ease::InQuad},
                                             {1.25f, 195, Ease::OutQuad}, {1.5f, 150, Ease::InQuad}})
                         .rotation("Show/Bear", {{0.5f, 0}, {0.75f, 5}, {1.25f, -5}, {1.6f, 0}})
                         .scaleX("Show/Title", {{0, 0}, {0.4f, 1, Ease::OutBack}});
  Node show = node("Show", node("Rays", ui::rays("Beams", 900)).at(0, 90), image("Bear", "bear/happy").at(0, 150),
      node("Title", ui::ribbon("Ribbon", "Level cleared!", ui::Tone::Pink, 640)).at(0, -50),
      ui::starBurst("Stars", 380), ui::twinkles("Twinkles", {600, 520}).at(0, 100));
  return animated(canvas("Win", cameras::kScore, 10).add(std::move(show), ui::confetti("Confetti")), {cheer});
}
