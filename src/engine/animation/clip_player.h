#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/object.h"
#include "engine/render/picture.h"

namespace engine {

// Plays one clip at a time on the tree below its object. It stands still while it is disabled.
class ClipPlayer final : public Component {
 public:
  using Clips = std::shared_ptr<const std::vector<Clip>>;
  using Skin = std::vector<std::pair<std::string, std::string>>;  // object path and picture

  // A parameter's value that starts a clip: what makes this player a state machine.
  struct Cue {
    std::string parameter;
    int value;
    std::string clip;
  };

  Clips clips;            // the first is the default
  bool autoplay = false;  // starts the default clip whenever it is enabled or its object activated
  // For characters: keys are relative to the pose that the tree was built in (scales multiply, alpha is absolute),
  // parts that a clip leaves alone return to that pose, and one clip blends into the next.
  bool rig = false;
  float speed = 1;  // below 0 it runs backwards
  std::map<std::string, Skin> skins;
  std::vector<Cue> cues;

  Signal<const std::string&> started;
  Signal<const std::string&> completed;  // reached its end, once per loop
  Signal<const std::string&> ended;      // replaced or stopped

  // From its start (from its end when the speed is negative), dropping the queue. An unknown name is a fault.
  void play();
  void play(const std::string& name, std::optional<bool> loop = {});
  // After the last queued clip, or the current one, has next reached its end.
  void queue(const std::string& name, std::optional<bool> loop = {});
  void stop();

  bool playing() const { return playing_; }
  bool playing(const std::string& name) const { return playing_ && current() == name; }
  const std::string& current() const;  // the last one played, also once it is over; "" before any
  bool has(const std::string& name) const;
  float time() const { return time_; }
  void time(float seconds);

  void skin(const std::string& name);
  void parameter(const std::string& name, int value);  // a change starts the cue's clip; all start at 0
  int parameter(const std::string& name) const;
  Ref<Object> bone(const std::string& name) const;  // the object of that name anywhere below

 private:
  struct Queued {
    const Clip* clip;
    bool loop;
  };

  // One animated property of one object.
  struct Channel {
    Ref<Object> target;
    Clip::Property property;
    float rest;
    float blendFrom;
    const Curve* curve;
  };

  struct PictureChannel {
    Ref<Object> target;
    Picture rest;
  };

  void onEnable() override;
  void onLateFrame() override;
  const Clip& named(const std::string& name) const;
  void begin(const Clip& clip, bool loop);
  void bind();
  void pose();
  void fireEvents(float from, float to, bool includeFrom);

  const Clip* clip_ = nullptr;
  bool playing_ = false;
  bool loop_ = false;
  bool fresh_ = false;
  float time_ = 0;
  float blend_ = 1;
  unsigned playCount_ = 0;
  std::vector<Queued> queue_;
  std::vector<Channel> channels_;
  std::vector<PictureChannel> pictureChannels_;
  std::map<std::string, int> parameters_;
};

}  // namespace engine
