/*
 * Defines the bear's poses and strings them into its thirteen clips. A pose lists what differs
 * from standing at ease; bearClip turns a series of timed poses into tracks for the rig, and
 * floatUp adds tracks for hearts, twinkles and sweat on top. Clips meant to follow one another
 * share the pose at the seam, and looping clips end in the pose they begin with. Changing a shared
 * pose therefore changes several clips at once.
 */
#include "content/services/bear_pose.h"

using engine::Clip;
using engine::Ease;

namespace {

// clang-format off
constexpr BearPose kAtEase{};
// The idle round uses two inhaling poses with the same stretch, nod and arms. The second, kGlance,
// turns the head and face towards the launcher.
constexpr BearPose kBreathIn{.stretch = 1.025f, .nod = 1.5f, .tilt = 2, .leftArm = 7, .rightArm = 7, .earDroop = -2,
    .hatTilt = -2};
constexpr BearPose kGlance{.stretch = 1.025f, .nod = 1.5f, .tilt = -3, .gazeX = 4, .leftArm = 7, .rightArm = 7,
    .hatTilt = 3, .browLift = 1};

// A paw is drawn open when its arm is raised above 60 degrees, so the 62 here is just enough.
// Lowering it to 60 would close the paw while the bear looks up.
constexpr BearPose kLookingUp{.stretch = 1.03f, .lean = 3, .nod = 2, .tilt = 9, .gazeX = 7, .gazeY = 8, .leftArm = -42,
    .rightArm = 62, .earDroop = 6, .hatTilt = 5, .browLift = 1, .eyes = "up", .mouth = "oh"};
constexpr BearPose kOnTiptoe{.hop = 2, .stretch = 1.05f, .lean = 2, .nod = 3, .tilt = 11, .gazeX = 8, .gazeY = 9,
    .leftArm = -48, .rightArm = 72, .earDroop = 4, .hatTilt = 8, .browLift = 2, .eyes = "up", .mouth = "oh"};

// The right arm goes from -25, across the apron, to 112 in kThrown. That swing and the change from
// squashed to stretched make the throw.
constexpr BearPose kWindUp{.stretch = 0.9f, .lean = 9, .nod = -2, .tilt = 4, .gazeX = 4, .leftArm = 30, .rightArm = -25,
    .hatTilt = -6, .browLift = -2, .browWorry = -24};
constexpr BearPose kThrown{.hop = 14, .stretch = 1.1f, .lean = -7, .kick = 14, .nod = 2, .tilt = 17, .gazeX = 7,
    .gazeY = 8, .leftArm = 38, .rightArm = 112, .earDroop = 9, .hatLift = 5, .hatTilt = 12, .eyes = "up", .mouth = "laugh"};
constexpr BearPose kWatching{.stretch = 0.97f, .lean = -2, .tilt = 9, .gazeX = 6, .gazeY = 7, .leftArm = 12,
    .rightArm = 70, .hatTilt = -4, .eyes = "up", .mouth = "laugh"};

// Also the landing pose in the reward clip, not just the crouch between the jumps of the cheer.
constexpr BearPose kCrouch{.stretch = 0.86f, .nod = -3, .leftArm = 20, .rightArm = 20, .earDroop = -3, .hatLift = -2,
    .eyes = "happy", .mouth = "laugh"};
constexpr BearPose kJumpLeft{.hop = 44, .stretch = 1.08f, .lean = 6, .kick = 30, .tilt = 6, .gazeY = 3, .leftArm = 104,
    .rightArm = 104, .earDroop = 7, .hatLift = 12, .hatTilt = 10, .browLift = 2, .eyes = "happy", .mouth = "laugh"};
constexpr BearPose kJumpRight{.hop = 38, .stretch = 1.08f, .lean = -6, .kick = 30, .tilt = -6, .gazeY = 3, .leftArm = 104,
    .rightArm = 104, .earDroop = 7, .hatLift = 12, .hatTilt = -14, .browLift = 2, .eyes = "happy", .mouth = "laugh"};

// Both waving poses keep the right arm above 60, at 72 and 104, so the paw stays open for the
// whole wave.
constexpr BearPose kWaveOut{.lean = 4, .tilt = 7, .leftArm = 5, .rightArm = 72, .browLift = 2, .mouth = "laugh"};
constexpr BearPose kWaveIn{.stretch = 1.03f, .lean = 5, .tilt = 10, .leftArm = 5, .rightArm = 104, .hatTilt = 4,
    .browLift = 2, .mouth = "laugh"};

constexpr BearPose kPresenting{.stretch = 1.04f, .lean = 4, .tilt = 8, .gazeX = 7, .gazeY = 2, .leftArm = -40,
    .rightArm = 76, .browLift = 3, .eyes = "star", .mouth = "laugh"};
constexpr BearPose kDipping{.stretch = 0.88f, .lean = -3, .tilt = -3, .gazeX = 6, .leftArm = 15, .rightArm = 62,
    .eyes = "star", .mouth = "laugh"};
constexpr BearPose kTossing{.hop = 26, .stretch = 1.1f, .lean = 6, .kick = 22, .tilt = 14, .gazeX = 6, .gazeY = 7,
    .leftArm = 70, .rightArm = 112, .hatLift = 9, .hatTilt = 10, .eyes = "happy", .mouth = "laugh"};

// Lean, tilt, gaze and arms swap sides between this pose and the next, which makes the bear rock.
// The arms are negative in both, so they stay folded over the apron.
constexpr BearPose kWorriedLeft{.stretch = 0.96f, .lean = 2, .nod = -3, .tilt = 5, .gazeX = -4, .gazeY = -2, .leftArm = -58,
    .rightArm = -50, .earDroop = 17, .hatLift = -3, .hatTilt = 13, .browWorry = 32, .eyes = "wet", .mouth = "worried"};
constexpr BearPose kWorriedRight{.stretch = 0.945f, .lean = -2, .nod = -4, .tilt = -4, .gazeX = 4, .gazeY = -2, .leftArm = -50,
    .rightArm = -58, .earDroop = 21, .hatLift = -3, .hatTilt = 9, .browWorry = 38, .eyes = "wet", .mouth = "worried"};

constexpr BearPose kGasp{.hop = 20, .stretch = 1.12f, .kick = 16, .gazeX = 4, .gazeY = 2, .leftArm = 80, .rightArm = 80,
    .earDroop = -6, .hatLift = 20, .hatTilt = -10, .browLift = 4, .eyes = "star", .mouth = "oh"};
constexpr BearPose kEagerDown{.stretch = 0.94f, .gazeX = 5, .gazeY = 2, .leftArm = 40, .rightArm = 40, .earDroop = -3,
    .browLift = 3, .eyes = "star", .mouth = "laugh"};
// Lean, tilt and arms mirror kEagerRight but the gaze does not, so the face keeps towards the
// launcher while the body bounces. Just the arm at 98 has an open paw; the one at 45 stays closed.
constexpr BearPose kEagerLeft{.hop = 9, .stretch = 1.05f, .lean = 5, .kick = 10, .tilt = 4, .gazeX = 5, .gazeY = 3,
    .leftArm = 45, .rightArm = 98, .earDroop = 4, .hatLift = 3, .hatTilt = 6, .browLift = 3, .eyes = "star", .mouth = "laugh"};
constexpr BearPose kEagerRight{.hop = 9, .stretch = 1.05f, .lean = -5, .kick = 10, .tilt = -4, .gazeX = 5, .gazeY = 3,
    .leftArm = 98, .rightArm = 45, .earDroop = 4, .hatLift = 3, .hatTilt = -6, .browLift = 3, .eyes = "star", .mouth = "laugh"};
constexpr BearPose kSigh{.stretch = 0.95f, .nod = -2, .gazeY = -2, .leftArm = -6, .rightArm = -6, .earDroop = 6,
    .eyes = "shut"};
// clang-format on

constexpr float kIdleSeconds = 5.2f;

struct Idling {
  std::vector<BearKey> keys;
  std::vector<float> blinks;
};

// Goes on from the last key with two breaths, a glance at the launcher and three blinks for each round.
Idling thenIdle(std::vector<BearKey> keys, int rounds) {
  Idling idling{std::move(keys), {}};
  for (int round = 0; round < rounds; ++round) {
    const float start = idling.keys.back().time;
    idling.keys.insert(idling.keys.end(),
        {{start + 1.3f, kBreathIn}, {start + 2.6f, kAtEase}, {start + 3.9f, kGlance}, {start + kIdleSeconds, kAtEase}});
    idling.blinks.insert(idling.blinks.end(), {start + 1.6f, start + 4.2f, start + 4.5f});
  }
  return idling;
}

// A prop that pops up, drifts upwards and fades.
Clip& floatUp(Clip& clip, const std::string& prop, float start, float seconds, float rise) {
  const float end = start + seconds;
  return clip.alpha(prop, {{start, 0}, {start + 0.06f, 1}, {end - seconds * 0.35f, 1}, {end, 0}})
      .scale(prop, {{start, 0.2f}, {start + seconds * 0.35f, 1, Ease::OutBack}})
      .y(prop, {{start, 0}, {end, rise, Ease::OutQuad}});
}

// One round is enough because it starts and ends at ease, so the loop has no visible seam.
Clip idle() {
  const Idling idling = thenIdle({{0, kAtEase}}, 1);
  return bearClip("Respiratory", idling.keys, idling.blinks).looping();
}

Clip wave() {
  return bearClip("Boot", {{0, kAtEase}, {0.25f, kWaveIn}, {0.45f, kWaveOut}, {0.65f, kWaveIn}, {0.85f, kWaveOut},
                              {1.05f, kWaveIn}, {1.45f, kAtEase}});
}

// Jumps slow down on the way up (OutQuad) and speed up on the way down (InQuad), as under gravity.
// The second heart ends at 1.4, just inside the clip's 1.45 seconds.
Clip cheer() {
  Clip clip = bearClip(
      "Like", {{0, kAtEase}, {0.12f, kCrouch}, {0.38f, kJumpLeft, Ease::OutQuad}, {0.62f, kCrouch, Ease::InQuad},
                  {0.88f, kJumpRight, Ease::OutQuad}, {1.12f, kCrouch, Ease::InQuad}, {1.45f, kAtEase, Ease::OutBack}});
  floatUp(clip, "left heart", 0.2f, 0.8f, 60);
  return floatUp(clip, "right heart", 0.6f, 0.8f, 60);
}

// The star grows in the paw and leaves it after one second, where the flying star takes over. Nothing is queued
// behind this clip, so it carries its own long stretch of idling.
Clip reward() {
  constexpr int kIdleRounds = 12;
  const std::string star = "figure/body/right arm/right hand/star";
  // The action ends at 1.75 and twelve rounds of 5.2 seconds follow, so the clip runs for 64.15
  // seconds. Repeating kPresenting at 0.25 and 0.6 holds the pose between the two times.
  const Idling idling =
      thenIdle({{0, kAtEase}, {0.25f, kPresenting, Ease::OutBack}, {0.6f, kPresenting}, {0.82f, kDipping},
                   {1.05f, kTossing, Ease::OutQuad}, {1.35f, kCrouch, Ease::InQuad}, {1.75f, kAtEase, Ease::OutBack}},
          kIdleRounds);
  Clip clip = bearClip("Reward", idling.keys, idling.blinks);
  // The fade from 1 to 1.08 falls around the toss pose at 1.05, so the star vanishes as the arm is
  // flung up.
  clip.alpha(star, {{0.1f, 0}, {0.2f, 1}, {1, 1}, {1.08f, 0}}).scale(star, {{0.1f, 0}, {0.45f, 1, Ease::OutBack}});
  return floatUp(clip, "right twinkle", 0.3f, 0.7f, 16);
}

// Starts in the worried pose and not at ease, so that the loop can return to it. The drop of sweat
// uses a rise of -22 and so runs downwards; it is gone at 1.8, well before the loop restarts at
// 2.8.
Clip worry() {
  const std::string sweat = "figure/body/head/sweat";
  Clip clip = bearClip("Sad",
      {{0, kWorriedLeft}, {0.7f, kWorriedRight}, {1.4f, kWorriedLeft}, {2.1f, kWorriedRight}, {2.8f, kWorriedLeft}},
      {2.2f});
  return floatUp(clip, sweat, 0.2f, 1.6f, -22).looping();
}

// Begins where "Se01" ends and ends where "Se03" begins, in kEagerDown. The right twinkle fades
// out exactly at 0.8, the end of the loop; a later start would cut it off.
Clip eagerness() {
  Clip clip = bearClip("Se02", {{0, kEagerDown}, {0.2f, kEagerLeft, Ease::OutQuad}, {0.4f, kEagerDown, Ease::InQuad},
                                   {0.6f, kEagerRight, Ease::OutQuad}, {0.8f, kEagerDown, Ease::InQuad}});
  floatUp(clip, "left twinkle", 0, 0.5f, 16);
  return floatUp(clip, "right twinkle", 0.3f, 0.5f, 16).looping();
}

}  // namespace

// The looking clips also share their seams: "Look01" ends in the pose that "Look02" loops from and
// "Look05" leaves, and "Look03" ends in the pose that "Look04" starts with. The idle clip has to
// stay first.
std::vector<Clip> bearClips() {
  return {
      idle(),
      wave(),
      cheer(),
      bearClip("Look01", {{0, kAtEase}, {0.25f, kLookingUp, Ease::OutBack}}),
      bearClip("Look02",
          {{0, kLookingUp}, {0.7f, kOnTiptoe}, {1.4f, kLookingUp}, {2.1f, kOnTiptoe}, {2.8f, kLookingUp}}, {2.3f})
          .looping(),
      bearClip("Look03", {{0, kWindUp}, {0.07f, kWindUp}, {0.22f, kThrown, Ease::OutCubic}, {0.3f, kThrown}}),
      bearClip("Look04", {{0, kThrown}, {0.16f, kWatching, Ease::InQuad}, {0.4f, kWatching}, {0.7f, kAtEase}}),
      bearClip("Look05", {{0, kLookingUp}, {0.3f, kAtEase}}, {0.1f}),
      reward(),
      worry(),
      bearClip(
          "Se01", {{0, kAtEase}, {0.18f, kGasp, Ease::OutCubic}, {0.3f, kGasp}, {0.48f, kEagerDown, Ease::InQuad}}),
      eagerness(),
      bearClip("Se03", {{0, kEagerDown}, {0.25f, kSigh}, {0.55f, kAtEase}}),
  };
}
