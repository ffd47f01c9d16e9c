/*
 * Fills a clip with tracks, picture keys and events through calls that return the clip, so that
 * they chain. Nothing is checked here: paths are looked up when a ClipPlayer binds or poses the
 * clip.
 */
#include "engine/animation/clip.h"

namespace engine {
namespace {

Clip& withTrack(Clip& clip, std::string path, Clip::Property property, Curve curve) {
  // If two tracks share a path and a property, the player uses the one added last.
  clip.tracks.push_back({std::move(path), property, std::move(curve)});
  return clip;
}

}  // namespace

Clip& Clip::looping() {
  loops = true;
  return *this;
}

Clip& Clip::x(std::string path, Curve curve) {
  return withTrack(*this, std::move(path), Property::X, std::move(curve));
}
Clip& Clip::y(std::string path, Curve curve) {
  return withTrack(*this, std::move(path), Property::Y, std::move(curve));
}
// Takes references because both axes need the curve, so neither call may move it away.
Clip& Clip::scale(const std::string& path, const Curve& curve) { return scaleX(path, curve).scaleY(path, curve); }
Clip& Clip::scaleX(std::string path, Curve curve) {
  return withTrack(*this, std::move(path), Property::ScaleX, std::move(curve));
}
Clip& Clip::scaleY(std::string path, Curve curve) {
  return withTrack(*this, std::move(path), Property::ScaleY, std::move(curve));
}
Clip& Clip::rotation(std::string path, Curve curve) {
  return withTrack(*this, std::move(path), Property::Rotation, std::move(curve));
}
Clip& Clip::alpha(std::string path, Curve curve) {
  return withTrack(*this, std::move(path), Property::Alpha, std::move(curve));
}
Clip& Clip::active(std::string path, Curve curve) {
  return withTrack(*this, std::move(path), Property::Active, std::move(curve));
}

// Keys must come in order of time, because the player searches them by halving.
Clip& Clip::pictures(std::string path, std::vector<PictureKey> keys) {
  pictureTracks.push_back({std::move(path), std::move(keys)});
  return *this;
}

// An event later than the clip's length is never reached.
Clip& Clip::event(float time, std::function<void(Object&)> action) {
  events.push_back({time, std::move(action)});
  return *this;
}

}  // namespace engine
