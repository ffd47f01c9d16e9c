/*
 * Walks the object tree once and flattens it into items, each a drawable paired with a view, then
 * sorts them from back to front. What a canvas, group, button or mask imposes travels down in a
 * Branch that is passed by value, so it reaches the descendants but never the siblings. The same
 * walk serves painting and pointer hits; forInput_ decides what counts.
 */
#include "engine/render/draw_list.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

constexpr Color kLockedShade{0.72f, 0.72f, 0.72f, 1};
constexpr int kNoCanvas = -1;

class Collector {
 public:
  explicit Collector(bool forInput) : forInput_(forInput) {
    for (const Ref<Camera>& camera : Camera::all()) list_.views.push_back({camera, camera->toScreen()});
    // The view without a camera must stay last: viewOf falls back to it, and add leaves it out
    // when it goes through the cameras.
    list_.views.emplace_back();
  }

  DrawList collect() {
    for (const Ref<Object>& root : rootObjects()) visit(*root, {.clip = screen_});
    // The sort must be stable: items with equal keys keep the order of the walk, which puts a
    // parent behind its children and earlier siblings behind later ones.
    std::ranges::stable_sort(list_.items, {},
        [](const DrawItem& item) { return std::tuple(item.view, item.sortingLayer, item.sortingOrder); });
    // The list is moved out, so a Collector is good for one call.
    return std::move(list_);
  }

 private:
  // What a branch hands down.
  struct Branch {
    int view = kNoCanvas;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Color shade;
    Rect clip;
  };

  int viewOf(const Ref<Camera>& camera) const {
    const auto found = std::ranges::find(list_.views, camera, &DrawList::View::camera);
    // An empty camera matches the last view, and one that is not running is not found and is
    // clamped to it. With two cameras both cases give 2.
    return int(std::min(found, list_.views.end() - 1) - list_.views.begin());
  }

  // False when nothing in the branch counts.
  bool enter(const Object& object, Branch& branch) const {
    if (const Ref<Canvas> canvas = object.get<Canvas>()) {
      if (!canvas->enabled()) return false;
      // A nested canvas stays in the view of the outermost one but brings its own sorting.
      if (branch.view == kNoCanvas) branch.view = viewOf(canvas->camera());
      branch.sortingLayer = canvas->sortingLayer;
      branch.sortingOrder = canvas->sortingOrder;
    }
    if (const Ref<Group> group = object.get<Group>(); group && group->enabled()) {
      // For input the opacity does not matter, so a fully transparent group can still be hit. A
      // group that does not block input takes its whole branch out of the list.
      if (forInput_ ? !group->blocksInput : group->opacity <= 0) return false;
      branch.shade.a *= group->opacity;
    }
    // Outside a canvas, locked buttons do not dim and masks do not clip.
    if (branch.view == kNoCanvas) return true;
    if (const Ref<Button> button = object.get<Button>(); button && !button->interactable && button->dimsWhenLocked) {
      branch.shade = branch.shade * kLockedShade;
    }
    if (const Ref<Mask> mask = object.get<Mask>(); mask && mask->enabled()) {
      // Intersecting means that a mask inside another can only narrow the clip.
      branch.clip =
          branch.clip.intersection((list_.views[branch.view].toScreen * object.toWorld()).bounds(object.rect()));
    }
    return true;
  }

  void visit(const Object& object, Branch branch) {
    if (!object.activeInTree() || !enter(object, branch)) return;
    for (const auto& component : object.components()) {
      const auto* drawable = component->running() ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
      if (drawable && (forInput_ ? drawable->takesInput : drawable->color.a > 0)) add(*drawable, branch);
    }
    // Children come after the object's own components, so that they lie in front.
    for (const Ref<Object>& child : object.children()) visit(*child, branch);
  }

  void add(const Drawable& drawable, const Branch& branch) {
    if (branch.view != kNoCanvas && drawable.followsCanvas()) {
      return addIfInView({&drawable, branch.view, branch.sortingLayer, branch.sortingOrder, branch.shade, branch.clip});
    }
    // A world drawable gets one item for each camera that draws its layer. It uses its own sorting
    // and the whole screen as its clip, but keeps the shade of the groups above it.
    for (int view = 0; view + 1 < int(list_.views.size()); ++view) {
      if (!(list_.views[view].camera->layers & layerMask(drawable.object().layer()))) continue;
      addIfInView({&drawable, view, drawable.sortingLayer, drawable.sortingOrder, branch.shade, screen_});
    }
  }

  void addIfInView(const DrawItem& item) {
    const Affine toScreen = list_.views[item.view].toScreen * item.drawable->object().toWorld();
    // Input takers are listed even when they are out of view or outside their clip; whoever uses
    // the list has to test the clip.
    if (forInput_ || toScreen.bounds(item.drawable->extent()).overlaps(item.clip)) list_.items.push_back(item);
  }

  bool forInput_;
  Rect screen_{Vec2{0}, screen::size()};
  DrawList list_;
};

}  // namespace

DrawList DrawList::ofEverything() { return Collector(false).collect(); }
DrawList DrawList::ofInputTakers() { return Collector(true).collect(); }

}  // namespace engine
