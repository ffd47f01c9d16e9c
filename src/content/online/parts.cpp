/*
 * Builds the avatar and scroll view pieces that the online panels share.
 */
#include "content/online/parts.h"

#include "engine/build/pieces.h"
#include "engine/ui/widgets.h"

Node avatarPicture(std::string name, float side, std::string_view picture) {
  return image(std::move(name), picture, Vec2{side});
}

Node avatarFrame(std::string name, float pictureSide, std::string_view picture) {
  // A picture side of 84 gives a frame of about 108.4.
  return image(std::move(name), picture, Vec2{pictureSide * kAvatarFrameShare});
}

// The content is renamed to "Content" whatever its name was, because the view finds it by that
// path. It scrolls along one axis only.
Node scrollingList(std::string name, Vec2 size, Node content, bool horizontal) {
  return sheet(std::move(name))
      .size(size)
      .add(node("Viewport", std::move(content.named("Content"))).stretch().with<Mask>())
      .with<ScrollView>([horizontal](ScrollView& view) {
        view.content = view.object().at("Viewport/Content");
        view.horizontal = horizontal;
        view.vertical = !horizontal;
      });
}
