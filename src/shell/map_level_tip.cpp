#include "shell/map_level_tip.h"

#include "engine/build/spawn.h"
#include "engine/render/drawable.h"

Ref<MapLevelTipShow> MapLevelTipShow::Instance() {
  if (!mInstance) mInstance = findObject<MapLevelTipShow>("MapLevelTipShow");
  return mInstance;
}

void MapLevelTipShow::SettingTip(int levelnumber, Ref<Object> parent) {
  const auto icon = icons.find(levelnumber);
  if (icon == icons.end() || tipTemplate.empty()) return;
  const Ref<Sprite> shown = spawn(tipTemplate, parent)->at<Sprite>("Icon");
  shown->picture = icon->second;
  // The icons come in several sizes; the template's rectangle says how large they are shown.
  shown->object().scale(shown->object().size().x / icon->second->size.x);
}
