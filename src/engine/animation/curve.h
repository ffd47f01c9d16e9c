#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
  InOutBounce,
  Step,    // holds the earlier value, then jumps
  Smooth,  // for curve keys: passes through the key without slowing to a stop
};

float eased(Ease ease, float t);

// Values keyed over time, level before the first key and after the last.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    Ease ease = Ease::InOutSine;  // the way from the previous key to this one
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys);

  void add(Key key);
  float at(float time) const;
  float length() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  float slopeAt(std::size_t index) const;

  std::vector<Key> keys_;
};

}  // namespace engine
