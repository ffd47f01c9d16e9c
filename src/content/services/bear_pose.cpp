/*
 * Translates a series of bear poses into a clip for the rig. Numeric fields become curves, each
 * with a factor and an offset, and the names of eyes, mouth and paws become picture changes.
 * Blinks are then cut into the eye pictures, and one routine with a sign handles both sides of the
 * body. Every track is derived from the same keys, so the parts stay in step.
 */
#include "content/services/bear_pose.h"

#include <algorithm>

using engine::Clip;
using engine::Curve;

namespace {

constexpr float kBlinkSeconds = 0.12f;
constexpr float kPawOpensAt = 60;
constexpr float kShadowShrinkPerPixel = 0.008f;

// Each path is built from an earlier one, so the order of these definitions matters.
const std::string kBody = "figure/body";
const std::string kHead = kBody + "/head";
const std::string kFace = kHead + "/face";

// offset + factor * field, over time.
Curve curveOf(const std::vector<BearKey>& keys, float BearPose::*field, float factor = 1, float offset = 0) {
  Curve curve;
  for (const BearKey& key : keys) curve.add({key.time, offset + factor * (key.pose.*field), key.ease});
  return curve;
}

// The face of a pose is put on half-way there, so that it leads the movement.
template <class PictureOf>
std::vector<Clip::PictureKey> picturesOf(const std::vector<BearKey>& keys, PictureOf pictureOf) {
  // A first key at 0 gives a picture at 0; a second at 0.25 changes it at 0.125.
  std::vector<Clip::PictureKey> pictures;
  float previous = 0;
  for (const BearKey& key : keys) {
    pictures.push_back({(previous + key.time) / 2, "bear/" + pictureOf(key.pose)});
    previous = key.time;
  }
  return pictures;
}

// The picture keys must be sorted, with one no later than each blink. In the idle clip the blink
// at 4.5 lasts until 4.62 and swallows the change at 4.55: that key is erased, and its picture is
// shown from 4.62 instead. The picture is copied first, because the erase invalidates the
// iterators.
std::vector<Clip::PictureKey> eyesOf(const std::vector<BearKey>& keys, const std::vector<float>& blinks) {
  auto eyes = picturesOf(keys, [](const BearPose& pose) { return std::string("eyes_") + pose.eyes; });
  for (const float time : blinks) {
    const auto next = std::ranges::upper_bound(eyes, time + kBlinkSeconds, {}, &Clip::PictureKey::time);
    const std::string afterwards = std::prev(next)->picture;
    const auto first = std::ranges::upper_bound(eyes, time, {}, &Clip::PictureKey::time);
    eyes.insert(eyes.erase(first, next), {{time, "bear/eyes_shut"}, {time + kBlinkSeconds, afterwards}});
  }
  return eyes;
}

// `outwards` is the sign of a rotation that swings a hanging limb of this side away from the body.
void keySide(
    Clip& clip, const std::vector<BearKey>& keys, const std::string& side, float BearPose::*arm, float outwards) {
  const auto paw = [arm](const BearPose& pose) { return std::string(pose.*arm > kPawOpensAt ? "arm_open" : "arm"); };
  clip.rotation("figure/" + side + " leg", curveOf(keys, &BearPose::kick, outwards))
      .rotation(kBody + "/" + side + " arm", curveOf(keys, arm, outwards))
      .pictures(kBody + "/" + side + " arm", picturesOf(keys, paw))
      .rotation(kHead + "/" + side + " ear root", curveOf(keys, &BearPose::earDroop, -outwards))
      .rotation(kFace + "/" + side + " brow", curveOf(keys, &BearPose::browWorry, -outwards))
      .y(kFace + "/" + side + " brow", curveOf(keys, &BearPose::browLift));
}

}  // namespace

// `keys` must not be empty, as the last one sets the clip's length. Width moves against height by
// 0.6: a stretch of 0.86 gives a width of 1.084, and a stretch of 1 leaves both at 1.
Clip bearClip(std::string name, const std::vector<BearKey>& keys, const std::vector<float>& blinks) {
  Clip clip(std::move(name), keys.back().time);
  clip.y("figure", curveOf(keys, &BearPose::hop))
      .scale("shadow", curveOf(keys, &BearPose::hop, -kShadowShrinkPerPixel, 1))
      .scaleY("figure", curveOf(keys, &BearPose::stretch))
      .scaleX("figure", curveOf(keys, &BearPose::stretch, -0.6f, 1.6f))
      .rotation(kBody, curveOf(keys, &BearPose::lean))
      .y(kHead, curveOf(keys, &BearPose::nod))
      .rotation(kHead, curveOf(keys, &BearPose::tilt))
      .y(kHead + "/hat", curveOf(keys, &BearPose::hatLift))
      .rotation(kHead + "/hat", curveOf(keys, &BearPose::hatTilt))
      .x(kFace, curveOf(keys, &BearPose::gazeX))
      .y(kFace, curveOf(keys, &BearPose::gazeY))
      .pictures(kFace + "/eyes", eyesOf(keys, blinks))
      .pictures(
          kFace + "/mouth", picturesOf(keys, [](const BearPose& pose) { return std::string("mouth_") + pose.mouth; }));
  keySide(clip, keys, "left", &BearPose::leftArm, -1);
  keySide(clip, keys, "right", &BearPose::rightArm, 1);
  return clip;
}
