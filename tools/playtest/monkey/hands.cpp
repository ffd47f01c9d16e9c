/*
 * Finds what a finger could press at this moment, and performs presses, taps and drags through the
 * driver. touchables() works from the draw list and adds the map's levels; each result holds the
 * pixel as it was at the time of the call. Hands keeps a single finger, so a new press or drag
 * lifts it first.
 */
#include "playtest/monkey/hands.h"

#include "engine/input/input.h"
#include "engine/input/pointer_state.h"
#include "engine/render/draw_list.h"
#include "engine/ui/pointer.h"
#include "shell/map_level.h"

namespace {

bool onScreen(Vec2 pixel) { return Rect{Vec2{0}, screen::size()}.contains(pixel); }

void addMapLevels(std::vector<Touchable>& found) {
  const Ref<Object> levels = findObject("LevelsMap/Levels");
  if (!levels) return;
  for (const Ref<Object>& level : levels->children()) {
    // The map's levels lie in the world, so the camera gives their pixel, and an interface object
    // at that pixel hides them.
    const Vec2 pixel = Camera::main()->worldToScreen(level->position());
    if (!level->get<MapLevel>()->IsLocked && onScreen(pixel) && !interfaceObjectAt(pixel))
      found.push_back({level->path(), pixel});
  }
}

}  // namespace

bool Touchable::closesTheGame() const { return path.ends_with("BG/CancelBtn") || path.ends_with("BG/ExitBtn"); }

std::vector<Touchable> touchables() {
  const DrawList list = DrawList::ofInputTakers();
  std::vector<Touchable> found;
  std::vector<Rect> inFront;
  // From the last item to the first, so inFront already holds what lies over this one. Only the
  // centre counts: a button half under a sheet is still touchable while its centre is free.
  for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
    const Object& object = item->drawable->object();
    const Rect area = (list.views[item->view].toScreen * object.toWorld()).bounds(object.rect());
    const Vec2 pixel = area.centre();
    const bool covered = std::ranges::any_of(inFront, [pixel](const Rect& other) { return other.contains(pixel); });
    if (!covered && onScreen(pixel) && item->clip.contains(pixel)) found.push_back({object.path(), pixel});
    if (item->clip.contains(pixel)) inFront.push_back(area);
  }
  addMapLevels(found);
  return found;
}

Vec2 Hands::anywhere() { return {dice.between(0, screen::size().x), dice.between(0, screen::size().y)}; }

void Hands::press(Vec2 pixel) {
  lift();
  logInfo("monkey {:.2f}: press {:.0f} {:.0f}", gameTime(), pixel.x, pixel.y);
  driver.pressScreen(pixel);
}

void Hands::lift() {
  // Releases only a held pointer, so lift() may be called at any time.
  if (input::unclaimedPointer().held) driver.release();
}

void Hands::tap(const Touchable& target) {
  logInfo("monkey {:.2f}: tap {}", gameTime(), target.path);
  press(target.pixel);
  lift();
}

void Hands::drag(Vec2 from, Vec2 to) {
  lift();
  logInfo("monkey {:.2f}: drag {:.0f} {:.0f} to {:.0f} {:.0f}", gameTime(), from.x, from.y, to.x, to.y);
  driver.dragScreen(from, to, dice.below(1, 20));
}

void Hands::shootAnywhere() {
  // Keeps off the top and bottom of the screen: at a height of 2000 pixels, y falls between 600
  // and 1700.
  press(screen::size() * Vec2{dice.between(0, 1), dice.between(0.3f, 0.85f)});
  driver.tick(dice.below(0, 6));
  lift();
}

void Hands::back() {
  logInfo("monkey {:.2f}: back", gameTime());
  driver.key(kBackKey);
}
