#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

// A value drawn evenly from min to max for each particle. A single number is a range too.
struct Spread {
  Spread(float value = 0) : min(value), max(value) {}
  Spread(float low, float high) : min(low), max(high) {}

  Spread operator*(float factor) const { return {min * factor, max * factor}; }

  float min;
  float max;
};

// Lengths are in the object's local units: world units in the world, pixels in a panel. Write it with designators.
struct Emission {
  std::string picture;
  int burst = 0;   // at the start of each run
  float rate = 0;  // per second during a run
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool autoplay = true;  // plays whenever it is enabled or its object activated
  Spread lifetime = 1;
  Spread size = 1;  // width
  float startScale = 1;
  float endScale = 1;
  Spread speed = 0;
  Spread direction = {0, 360};
  float radius = 0;  // born within this circle...
  Vec2 area{0};      // ...plus this box
  Vec2 gravity{0};
  float drag = 0;  // per second
  Spread rotation = 0;
  Spread spin = 0;                 // degrees per second
  bool alignToMotion = false;      // the top of the picture leads
  std::vector<Color> colors = {};  // each takes one, times the component's colour
  float fadeIn = 0;                // shares of the lifetime
  float fadeOut = 0.4f;
  bool trail = false;  // particles stay where they were born instead of moving with the object
  bool additive = false;
  int limit = 200;
};

class Particles final : public Drawable {
 public:
  Emission emission;

  void play();   // starts a run, unless one is going on
  void stop();   // ends the run; living particles finish
  void clear();  // removes living particles
  bool playing() const { return emitting_; }
  int count() const { return int(particles_.size()); }

  void paint(Painter& painter) const override;
  Rect extent() const override;

 private:
  // Where it is follows from its age, so nothing is computed unless it is drawn.
  struct Particle {
    float born;
    float lifetime;
    Vec2 emitter;  // the object's place in the world at that time
    Vec2 start;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
  };

  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;
  void emit(int amount);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burstDue_ = false;
  float runTime_ = 0;
  float owed_ = 0;
};

}  // namespace engine
