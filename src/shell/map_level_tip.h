#pragma once

#include <map>

#include "common/prelude.h"
#include "engine/render/picture.h"

// Shows on a locked level which new bubble or booster it will bring.
class MapLevelTipShow : public Component {
 public:
  std::string tipTemplate;       // named "LevelTip", with a sprite "Icon"
  std::map<int, Picture> icons;  // by level

  static Ref<MapLevelTipShow> Instance();

  void SettingTip(int levelnumber, Ref<Object> parent);

 private:
  void onCreate() override { mInstance = *this; }

  static inline Ref<MapLevelTipShow> mInstance;
};
