/*
 * Fills a parent object with the look of one bubble kind, after clearing out its old children.
 * Bomb and lightning come from prefabs, stone and soap leave the parent empty, and other kinds get
 * a picture child of the parent's size.
 */
#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "meta/panel_tools.h"
#include "meta/task_system.h"
#include "online/texture_manager.h"

namespace {

constexpr float kMarkerScale = 1.872f;

void addMarker(std::string_view templatePath, const char* name, Ref<Object> parent) {
  const Ref<Object> marker = spawn(templatePath, parent);
  marker->scale(kMarkerScale);
  marker->name(name);
}

void addFace(TaskSystem::CollectKind kind, Ref<Object> parent) {
  const Ref<Object> face = Object::create("chi", parent);
  face->size(parent->size());
  const Ref<Image> image = face->add<Image>();
  image->picture = spriteTables().GetBubele_ballchiSprite(kind);
  image->keepAspect = true;
  // A kind without a sprite shows nothing.
  image->enabled(image->picture != nullptr);
}

}  // namespace

void TaskSystem::SettingBallChi_Static(CollectKind kind, Ref<Object> parent) {
  for (const Ref<Object>& old : parent->children()) {
    // Renamed first, so a lookup by name cannot mistake an outgoing child for its replacement.
    old->name("willdestroy");
    old->remove();
  }
  switch (kind) {
    case CollectKind::stone:
    case CollectKind::soap: return;
    case CollectKind::bomb: return addMarker("GamePrefab/Addlement/Bomb_UI", "Bomb", parent);
    case CollectKind::lightning: return addMarker("GamePrefab/Addlement/LightningUI", "lightning", parent);
    default: return addFace(kind, parent);
  }
}
