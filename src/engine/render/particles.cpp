/*
 * Gives birth to particles on late frames and works out where they are only when painting.
 * Everything random is drawn once at birth, and paint derives place, angle, size and colour from
 * the age, so a living particle needs no update. A run goes from play through the delay to the
 * burst and the steady rate, and then repeats or ends.
 */
#include "engine/render/particles.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

float draw(Spread spread) { return visualRandom().between(spread.min, spread.max); }

}  // namespace

void Particles::play() {
  if (std::exchange(emitting_, true)) return;
  burstDue_ = true;
  // A negative run time counts off the delay. Later loops restart from 0, so the delay comes only
  // once.
  runTime_ = -emission.delay;
  owed_ = 0;
}

void Particles::stop() { emitting_ = false; }
void Particles::clear() { particles_.clear(); }

void Particles::onEnable() {
  if (emission.autoplay) play();
}

void Particles::onDisable() {
  stop();
  clear();
}

void Particles::onLateFrame() {
  // Done before the check for a run, so that particles left over after stop still disappear.
  if (!particles_.empty())
    std::erase_if(particles_, [now = gameTime()](const Particle& each) { return now >= each.born + each.lifetime; });
  if (!emitting_ || (runTime_ += kTickSeconds) <= 0) return;

  // The fraction is carried over to the next tick: at 0.4 particles a tick, the third tick reaches
  // 1.2, emits one and keeps 0.2. What emit refuses because of the limit is not made up for later.
  owed_ += emission.rate * kTickSeconds + float(std::exchange(burstDue_, false) ? emission.burst : 0);
  emit(int(owed_));
  owed_ -= std::floor(owed_);

  if (runTime_ < emission.duration) return;
  runTime_ = 0;
  // A looping run is due another burst; otherwise the emitter stops here and play can start it
  // again.
  emitting_ = burstDue_ = emission.loop;
}

void Particles::emit(int amount) {
  for (; amount > 0 && count() < emission.limit; --amount) {
    // The square root spreads births evenly over the disc. Without it half of them would fall
    // within half the radius, which holds only a quarter of the area.
    const Vec2 inCircle = directionOf(draw({0, 360})) * emission.radius * std::sqrt(draw({0, 1}));
    const Vec2 inBox = emission.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Vec2 velocity = directionOf(draw(emission.direction)) * draw(emission.speed);
    const Color own =
        emission.colors.empty() ? kWhite : emission.colors[visualRandom().below(0, int(emission.colors.size()))];
    particles_.push_back({gameTime(), draw(emission.lifetime), object().position(), inCircle + inBox, velocity,
        draw(emission.size), draw(emission.rotation), draw(emission.spin), own});
  }
}

Rect Particles::extent() const { return kBoundless; }

void Particles::paint(Painter& painter) const {
  if (particles_.empty()) return;
  const Picture picture = findPicture(emission.picture);
  // The width is 1 and the height follows the picture's shape: 64 by 32 pixels give 0.5.
  const Rect unitArea = Rect::around(Vec2{0}, {1, picture ? picture->size.y / picture->size.x : 1});
  painter.additive |= emission.additive;

  for (const Particle& particle : particles_) {
    const float age = gameTime() - particle.born;
    const float t = std::min(age / particle.lifetime, 1.0f);

    // Motion under gravity and a drag in proportion to the speed, solved in closed form.
    const bool dragged = emission.drag > 0;
    // With a drag of 2 and an age of 1, coasted is about 0.43, so a speed of 10 has carried the
    // particle 4.3 units; it can never get past 5. The undragged case is apart because the formula
    // divides by the drag.
    const float coasted = dragged ? (1 - std::exp(-emission.drag * age)) / emission.drag : age;
    const float fallen = dragged ? (age - coasted) / emission.drag : age * age / 2;
    const Vec2 place = particle.start + particle.velocity * coasted + emission.gravity * fallen;
    // The derivative of the place above; change the two together.
    const Vec2 heading = particle.velocity * (1 - emission.drag * coasted) + emission.gravity * coasted;

    // A picture's top points to 90 degrees, so a particle that moves straight up is not turned.
    const float angle = particle.rotation + particle.spin * age + (emission.alignToMotion ? angleOf(heading) - 90 : 0);
    const Vec2 across = directionOf(angle) * particle.size * std::lerp(emission.startScale, emission.endScale, t);
    Affine toScreen = painter.localToScreen;
    // Only the origin is fixed at the place of birth; the object's current rotation and scale
    // still apply.
    if (emission.trail) toScreen.origin = painter.worldToScreen.point(particle.emitter);

    Color shade = painter.tint * particle.color;
    // A fade of 0 never gets as far as the division. With a fadeOut of 0.4, a particle at t = 0.8
    // has half its alpha.
    if (t < emission.fadeIn) shade.a *= t / emission.fadeIn;
    if (1 - t < emission.fadeOut) shade.a *= (1 - t) / emission.fadeOut;
    painter.quad(picture, toScreen * Affine{across, {-across.y, across.x}, place}, unitArea, kWholePicture, shade);
  }
}

}  // namespace engine
