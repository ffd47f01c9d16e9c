/*
 * Plays a clip by tying its tracks to channels, one for each animated property of an object, and
 * writing their values while it runs. play() and queue() lead to begin(), which binds the clip,
 * poses its first moment and emits the signals. onLateFrame() then advances the time, poses, fires
 * events and goes on to the queue. Callbacks may start or stop a clip in the middle of this, so
 * playCount_ tells a running step that its play is over.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Property = Clip::Property;

constexpr float kBlendSeconds = 0.12f;
// Summed ticks carry rounding errors; without this slack a clip could need one more tick to reach
// its end.
constexpr float kSlack = kTickSeconds / 100;

float& alphaOf(const Object& object) {
  const Ref<Group> group = object.get<Group>();
  return group ? group->opacity : object.at<Drawable>("")->color.a;
}

Picture& pictureSlot(const Object& object) {
  const Ref<Sprite> sprite = object.get<Sprite>();
  return sprite ? sprite->picture : object.at<Image>("")->picture;
}

float read(const Object& object, Property property) {
  switch (property) {
    case Property::X: return object.anchoredPosition().x;
    case Property::Y: return object.anchoredPosition().y;
    case Property::ScaleX: return object.scale().x;
    case Property::ScaleY: return object.scale().y;
    case Property::Rotation: return object.localRotation();
    case Property::Alpha: return alphaOf(object);
    case Property::Active: return object.active() ? 1 : 0;
  }
  return 0;
}

void write(Object& object, Property property, float value) {
  switch (property) {
    case Property::X: return object.anchoredPosition({value, object.anchoredPosition().y});
    case Property::Y: return object.anchoredPosition({object.anchoredPosition().x, value});
    case Property::ScaleX: return object.scale({value, object.scale().y});
    case Property::ScaleY: return object.scale({object.scale().x, value});
    case Property::Rotation: return object.localRotation(value);
    case Property::Alpha: alphaOf(object) = value; return;
    case Property::Active: return object.active(value > 0.5f);
  }
}

// With a rest x of 40 a key of 10 gives 50; with a rest scale of 0.8 a key of 1.5 gives 1.2.
float relativeTo(float rest, Property property, float keyed) {
  if (property == Property::Alpha || property == Property::Active) return keyed;
  return property == Property::ScaleX || property == Property::ScaleY ? rest * keyed : rest + keyed;
}

// Depth first, so a match deep below the first child wins over the second child itself.
Ref<Object> descendantNamed(const Object& object, const std::string& name) {
  for (const Ref<Object>& child : object.children()) {
    if (child->name() == name) return child;
    if (const Ref<Object> found = descendantNamed(*child, name)) return found;
  }
  return {};
}

}  // namespace

const Clip& ClipPlayer::named(const std::string& name) const {
  if (!has(name)) throw Fault(object().path() + " has no clip \"" + name + "\"");
  return *std::ranges::find(*clips, name, &Clip::name);
}

bool ClipPlayer::has(const std::string& name) const {
  return clips && std::ranges::find(*clips, name, &Clip::name) != clips->end();
}

const std::string& ClipPlayer::current() const {
  static const std::string none;
  return clip_ ? clip_->name : none;
}

void ClipPlayer::play() { play(clips && !clips->empty() ? clips->front().name : ""); }

void ClipPlayer::play(const std::string& name, std::optional<bool> loop) {
  // Looked up before the queue is cleared, so an unknown name leaves the current clip and the
  // queue as they were.
  const Clip& clip = named(name);
  queue_.clear();
  begin(clip, loop.value_or(clip.loops));
}

void ClipPlayer::queue(const std::string& name, std::optional<bool> loop) {
  if (!playing_) return play(name, loop);
  const Clip& clip = named(name);
  queue_.push_back({&clip, loop.value_or(clip.loops)});
}

void ClipPlayer::stop() {
  queue_.clear();
  // Makes an onLateFrame() that is under way leave off once its callback returns.
  ++playCount_;
  if (std::exchange(playing_, false)) ended.emit(current());
}

// Jumps without firing the events in between.
void ClipPlayer::time(float seconds) {
  if (!clip_) return;
  time_ = std::clamp(seconds, 0.0f, clip_->length);
  pose();
}

void ClipPlayer::skin(const std::string& name) {
  if (!skins.contains(name)) throw Fault(object().path() + " has no skin \"" + name + "\"");
  for (const auto& [path, picture] : skins.at(name)) {
    const Ref<Object> part = object().at(path);
    pictureSlot(*part) = loadPicture(picture);
    for (PictureChannel& channel : pictureChannels_) {
      // The new picture becomes the rest too, or bind() would bring the old one back with the next
      // clip.
      if (channel.target == part) channel.rest = pictureSlot(*part);
    }
  }
}

void ClipPlayer::parameter(const std::string& name, int value) {
  // An unset parameter counts as 0, so first setting it to 0 starts nothing.
  if (std::exchange(parameters_[name], value) == value) return;
  for (const Cue& cue : cues) {
    if (cue.parameter == name && cue.value == value) play(cue.clip);
  }
}

int ClipPlayer::parameter(const std::string& name) const {
  return parameters_.contains(name) ? parameters_.at(name) : 0;
}

Ref<Object> ClipPlayer::bone(const std::string& name) const { return descendantNamed(object(), name); }

void ClipPlayer::onEnable() {
  if (autoplay) play();
}

void ClipPlayer::begin(const Clip& clip, bool loop) {
  // clip_, the queue and the channels' curves point into the vector held by `clips`, which must
  // live as long as they are in use.
  const Clip* previous = std::exchange(clip_, &clip);
  // 0 starts from the present pose, 1 shows the clip at once. A rig that replays its own finished
  // clip does not blend.
  blend_ = rig && previous && (playing_ || previous != &clip) ? 0 : 1;
  playing_ = fresh_ = true;
  loop_ = loop;
  time_ = speed < 0 ? clip.length : 0;
  ++playCount_;
  bind();
  pose();
  if (previous) ended.emit(previous->name);
  started.emit(clip.name);
}

// Channels outlive their clip: that is how a rig remembers the pose it was built in.
void ClipPlayer::bind() {
  std::erase_if(channels_, [](const Channel& channel) { return !channel.target; });
  // A channel that gets no curve from the new clip returns to rest in a rig; without a rig pose()
  // passes over it.
  for (Channel& channel : channels_) channel.curve = nullptr;
  for (const Clip::Track& track : clip_->tracks) {
    const Ref<Object> target = object().find(track.path);
    if (!target) {
      logWarning("clip {} of {} finds no {}", clip_->name, object().path(), track.path);
      continue;
    }
    auto channel = std::ranges::find_if(
        channels_, [&](const Channel& c) { return c.target == target && c.property == track.property; });
    // The rest is read only when a property gets its channel. Read again later, it would take a
    // pose in mid-movement for the built one.
    if (channel == channels_.end())
      channel = channels_.insert(channel, {target, track.property, read(*target, track.property), 0, nullptr});
    channel->curve = &track.curve;
  }
  for (Channel& channel : channels_) channel.blendFrom = read(*channel.target, channel.property);

  if (!rig) return;
  // Without this the last clip's picture would linger on parts that the new clip does not touch.
  for (const PictureChannel& channel : pictureChannels_) {
    if (channel.target) pictureSlot(*channel.target) = channel.rest;
  }
  for (const Clip::PictureTrack& track : clip_->pictureTracks) {
    const Ref<Object> target = object().at(track.path);
    if (std::ranges::find(pictureChannels_, target, &PictureChannel::target) == pictureChannels_.end()) {
      pictureChannels_.push_back({target, pictureSlot(*target)});
    }
  }
}

void ClipPlayer::pose() {
  // By index and by value, because activating an object runs callbacks, which may start another clip.
  for (std::size_t index = 0; index < channels_.size(); ++index) {
    const Channel channel = channels_[index];
    if (!channel.target || (!channel.curve && !rig)) continue;
    float value = channel.curve ? channel.curve->at(time_) : channel.rest;
    if (rig && channel.curve) value = relativeTo(channel.rest, channel.property, value);
    // Blended, a switch from 0 to 1 would wait until blend_ had passed 0.5.
    if (channel.property != Property::Active) value = std::lerp(channel.blendFrom, value, blend_);
    write(*channel.target, channel.property, value);
  }
  for (const Clip::PictureTrack& track : clip_->pictureTracks) {
    // The last key at or before time_ counts; before the first key the picture stays as it is.
    const auto next = std::ranges::upper_bound(track.keys, time_, {}, &Clip::PictureKey::time);
    if (next != track.keys.begin()) pictureSlot(*object().at(track.path)) = loadPicture(std::prev(next)->picture);
  }
}

void ClipPlayer::fireEvents(float from, float to, bool includeFrom) {
  for (const Clip::Event& event : clip_->events) {
    // Both ends count, but `from` only on a fresh start, as the tick before covered it: going
    // 0.10, 0.12, 0.14, an event at 0.12 fires once.
    const bool within = event.time >= std::min(from, to) && event.time <= std::max(from, to);
    if (within && (includeFrom || event.time != from))
      faults::contain("a clip's event", [&] { event.action(object()); });
  }
}

void ClipPlayer::onLateFrame() {
  if (!playing_) return;
  const unsigned thisPlay = playCount_;
  const float from = time_;
  const float goal = speed < 0 ? 0 : clip_->length;
  const float unclamped = from + speed * kTickSeconds;
  const bool arrived = speed != 0 && (speed < 0 ? unclamped <= goal + kSlack : unclamped >= goal - kSlack);
  time_ = arrived ? goal : unclamped;
  // A clip that ends here may get no further frame to finish its blend, so it takes its full pose
  // now.
  blend_ = arrived && !loop_ ? 1 : std::min(blend_ + kTickSeconds / kBlendSeconds, 1.0f);
  pose();
  // If posing started another clip, fresh_ stays set for that clip's own first events.
  if (playCount_ == thisPlay) fireEvents(from, time_, std::exchange(fresh_, false));
  if (!arrived || playCount_ != thisPlay) return;

  playing_ = loop_ || !queue_.empty();
  if (loop_ && queue_.empty()) {
    // The end opposite to the goal: a clip of length 2 restarts at 0 forwards and at 2 backwards.
    time_ = clip_->length - goal;
    fresh_ = true;
  }
  // The state is settled by now, so a listener may play, queue or stop.
  completed.emit(clip_->name);
  if (playCount_ != thisPlay || queue_.empty()) return;
  const Queued next = queue_.front();
  // Removed before begin(), whose listeners may change the queue.
  queue_.erase(queue_.begin());
  begin(*next.clip, next.loop);
}

}  // namespace engine
