#include "board/resting_faces.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"

namespace {

// Only a few are looked at in each frame; the margin covers how far the field scrolls before their turn comes again.
constexpr int kBubblesPerFrame = 16;
constexpr float kMargin = 1;

}  // namespace

void RestingFaces::onFrame() {
  const float viewTop = Camera::main()->view().max.y + kMargin;
  for (int left = std::min(kBubblesPerFrame, object().childCount()); left > 0; --left) {
    next = (next + 1) % object().childCount();
    const Ref<Object> bubble = object().child(next);
    if (const Ref<Object> face = bubble->find("chi")) face->get<ClipPlayer>()->enabled(bubble->position().y < viewTop);
  }
}
