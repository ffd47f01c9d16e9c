/*
 * Turns progress from 0 to 1 into eased progress, and keyed values into a value at any time. Most
 * eases are built from a few "in" shapes, which out() and inOut() mirror. Curve::at() finds the
 * two keys around a time and eases between them by the later key's ease.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float sine(float t) { return 1 - std::cos(t * kPi / 2); }
float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float quart(float t) { return t * t * t * t; }
float expo(float t) { return std::exp2(10 * (t - 1)); }
float back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
// back() dips to about -0.1, which inOut() would halve. The larger constant doubles the dip, so
// that about -0.1 remains.
float backBothWays(float t) { return t * t * ((kOvershoot * 1.525f + 1) * t - kOvershoot * 1.525f); }

float out(float (*in)(float), float t) { return 1 - in(1 - t); }
float inOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// Four parabolas, each a quarter as high as the one before.
float bounce(float t) {
  // For t = 0.5, x is 1.375, on the second parabola: 0.015625 + 0.75 = 0.765625.
  const float x = t * 2.75f;
  if (x < 1) return quad(x);
  if (x < 2) return quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return quad(x - 2.25f) + 0.9375f;
  return quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float eased(Ease ease, float t) {
  // Makes both ends exact, since expo and elastic only come close to them.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return out(sine, t);
    case Ease::InOutSine:
    case Ease::Smooth: return inOut(sine, t);
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return out(quad, t);
    case Ease::InOutQuad: return inOut(quad, t);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return out(cubic, t);
    case Ease::InOutCubic: return inOut(cubic, t);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return out(quart, t);
    case Ease::InOutQuart: return inOut(quart, t);
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return out(expo, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return out(back, t);
    case Ease::InOutBack: return inOut(backBothWays, t);
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
    case Ease::OutBounce: return bounce(t);
    // bounce() is already an "out" shape, so out() turns it into the "in" shape that inOut()
    // expects.
    case Ease::InOutBounce: return inOut([](float x) { return out(bounce, x); }, t);
    case Ease::Step: return 0;
  }
  return t;
}

Curve::Curve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) add(key);
}

// Keeps the keys sorted. A key at an equal time goes behind the earlier one, which makes a jump:
// at that time the later key's value holds.
void Curve::add(Key key) { keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), key); }

// At either end the key stands in for its missing neighbour. at() asks only about the ends of a
// span longer than zero, so the times differ.
float Curve::slopeAt(std::size_t index) const {
  const Key& before = keys_[index == 0 ? 0 : index - 1];
  const Key& after = keys_[std::min(index + 1, keys_.size() - 1)];
  return (after.value - before.value) / (after.time - before.time);
}

float Curve::at(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::size_t(std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin());
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const Key& from = keys_[next - 1];
  const Key& to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease != Ease::Smooth) return std::lerp(from.value, to.value, eased(to.ease, t));

  // A cubic that leaves and arrives with the slope between each key's neighbours.
  const float bend = span * t * (1 - t) * (slopeAt(next - 1) * (1 - t) - slopeAt(next) * t);
  // Keys (0, 0), (1, 10) and (2, 10), the second Smooth, have slopes 10 and 5 around the first
  // span; at 0.5 that gives 5 + 0.625.
  return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace engine
