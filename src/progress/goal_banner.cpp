/*
 * Spawns the chosen goal banner under the component's object, lifts its pictures in the drawing
 * order, starts its particle effects and has it removed after 3.5 seconds.
 */
#include "progress/goal_banner.h"

#include "common/helpers.h"
#include "engine/build/spawn.h"
#include "engine/render/particles.h"

namespace {

constexpr int kOrderLift = 6;
constexpr float kBannerSeconds = 3.5f;

}  // namespace

void TargetBannerContral::ShowBanner(int bannernumber) {
  const std::array banners{&Banner1, &Banner2, &Banner3, &Banner4};
  if (bannernumber < 1 || bannernumber > std::ssize(banners)) return;

  const Ref<Object> banner = spawn(*banners[std::size_t(bannernumber - 1)], object());
  banner->localPosition(BannerShowPostion);
  banner->scale(BannerShowScale);
  for (const Ref<Object>& part : banner->children()) {
    if (const Ref<Sprite> picture = part->get<Sprite>()) {
      // Added to the template's own order, so the pictures keep their order among themselves.
      picture->sortingOrder += kOrderLift;
    } else if (const Ref<Particles> effect = part->get<Particles>()) {
      effect->play();
    }
  }
  removeAfter(banner, kBannerSeconds);
}
