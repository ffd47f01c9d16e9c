#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

class Object;

// Keyed movement of a tree of objects. Paths lead from the player's object; "" is that object itself.
//
//   Clip("wave", 0.8f).looping().rotation("body/arm", {{0, 0}, {0.4f, 30}, {0.8f, 0}})
class Clip {
 public:
  enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Active };

  struct Track {
    std::string path;
    Property property;
    Curve curve;
  };

  struct PictureKey {
    float time;
    std::string picture;
  };

  struct PictureTrack {
    std::string path;
    std::vector<PictureKey> keys;
  };

  struct Event {
    float time;
    std::function<void(Object&)> action;
  };

  Clip(std::string clipName, float seconds) : name(std::move(clipName)), length(seconds) {}

  Clip& looping();
  Clip& x(std::string path, Curve curve);  // the anchored position
  Clip& y(std::string path, Curve curve);
  Clip& scale(const std::string& path, const Curve& curve);
  Clip& scaleX(std::string path, Curve curve);
  Clip& scaleY(std::string path, Curve curve);
  Clip& rotation(std::string path, Curve curve);
  Clip& alpha(std::string path, Curve curve);                      // of the object's Group, or else of its Drawable
  Clip& active(std::string path, Curve curve);                     // active while above 0.5
  Clip& pictures(std::string path, std::vector<PictureKey> keys);  // of its Sprite or Image
  Clip& event(float time, std::function<void(Object&)> action);    // gets the player's object

  std::string name;
  float length;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<PictureTrack> pictureTracks;
  std::vector<Event> events;
};

}  // namespace engine
