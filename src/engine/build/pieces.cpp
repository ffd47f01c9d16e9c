/*
 * Turns plain arguments into nodes that carry an engine component, mostly with a callback that
 * fills the component in. Pictures are loaded while the description is being built, and a failed
 * load leaves an empty picture instead of ending the build. The callbacks hold their own copies or
 * shared pointers, so they don't depend on the builder's arguments staying alive.
 */
#include "engine/build/pieces.h"

#include "engine/core/scene.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// One missing picture is a fault, but should not take its whole scene with it.
Picture pictureOrNone(std::string_view path) {
  Picture picture;
  // The assignment happens only once loadPicture has returned, so an empty path and a failed load
  // both give the default Picture.
  if (!path.empty()) faults::contain("a description", [&] { picture = loadPicture(path); });
  return picture;
}

Node withPlayer(Node target, std::vector<Clip> clips, Playback playback, bool rig) {
  // The callback holds one shared, constant list, so players set up from the same description use
  // the same clips rather than a copy each.
  const auto shared = std::make_shared<const std::vector<Clip>>(std::move(clips));
  target.with<ClipPlayer>([=](ClipPlayer& player) {
    player.clips = shared;
    player.autoplay = playback == Playback::Autoplay;
    player.rig = rig;
  });
  return target;
}

}  // namespace

Node camera(std::string name, float size, int order, LayerMask layers) {
  return Node(std::move(name)).with<Camera>([=](Camera& made) {
    made.size = size;
    made.order = order;
    made.layers = layers;
  });
}

Node canvas(std::string name, std::string cameraName, int sortingOrder, int sortingLayer) {
  return Node(std::move(name))
      .with<Canvas>(
          [cameraName](Canvas& made) { made.camera(cameraName.empty() ? nullptr : findObject<Camera>(cameraName)); })
      .order(sortingOrder, sortingLayer);
}

Node sprite(std::string name, std::string_view picture) {
  return Node(std::move(name)).with<Sprite>([shown = pictureOrNone(picture)](Sprite& made) { made.picture = shown; });
}

Node image(std::string name, std::string_view picture) {
  const Picture shown = pictureOrNone(picture);
  Node made = Node(std::move(name)).with<Image>([shown](Image& component) { component.picture = shown; });
  // Without a picture the node keeps the size and pivot it had.
  if (shown) made.size(shown->size).pivot(shown->pivot.x, shown->pivot.y);
  return made;
}

Node image(std::string name, std::string_view picture, Vec2 size) {
  return Node(std::move(name)).size(size).with<Image>([shown = pictureOrNone(picture)](Image& made) {
    made.picture = shown;
    made.keepAspect = true;
  });
}

Node sheet(std::string name, Color color) { return Node(std::move(name)).with<Image>().tint(color).takesInput(); }

Node text(std::string name, std::string content, const TextStyle& style) {
  return Node(std::move(name)).with<Text>([content = std::move(content), style](Text& made) {
    made.text = content;
    made.style = style;
    made.color = style.color;
  });
}

Node particles(std::string name, Emission emission) {
  // The returned picture is dropped. The call is here so that a path that fails to load is
  // reported while the description is built; the emission itself is passed on unchanged.
  pictureOrNone(emission.picture);
  return Node(std::move(name)).with<Particles>([emission = std::move(emission)](Particles& made) {
    made.emission = emission;
  });
}

Node animated(Node target, std::vector<Clip> clips, Playback playback) {
  return withPlayer(std::move(target), std::move(clips), playback, false);
}

Node rigged(Node target, std::vector<Clip> clips, Playback playback) {
  return withPlayer(std::move(target), std::move(clips), playback, true);
}

}  // namespace engine
