/*
 * Gives the special bubbles' effects their shared parts: sprites that start clear, particles that
 * wait, and the clip steps that bring both to life.
 */
#include "content/specials/effect_parts.h"

#include "engine/render/particles.h"

namespace effect {

Node waiting(std::string name, std::string_view picture, Color tint) {
  return sprite(std::move(name), picture).tint(tint.withAlpha(0)).order(kOverFieldOrder);
}

Node debris(std::string name, Emission emission) {
  // Set last, so these two replace whatever the caller's emission says.
  emission.autoplay = false;
  emission.duration = 0.1f;
  return particles(std::move(name), std::move(emission)).order(kOverFieldOrder);
}

void emitAll(Object& root) {
  for (const Ref<Particles>& emitter : root.getAllInTree<Particles>()) emitter->play();
}

// With a full scale of 2.6 the sprite grows from 0.52, a fifth, to 2.6.
void flare(Clip& clip, const std::string& path, float start, float end, float fullScale) {
  clip.scale(path, {{start, fullScale * 0.2f}, {end, fullScale, Ease::OutQuart}})
      .alpha(path, {{start - kTickSeconds, 0}, {start, 1, Ease::Step}, {end, 0, Ease::InCubic}});
}

}  // namespace effect
