#pragma once

#include <vector>

#include "common/prelude.h"

// On a camera: while enabled, darkens the picture outside a bright circle around each item.
class DarkEffect final : public Component {
 public:
  struct Item {
    Ref<Object> target;
    int radius;  // pixels
  };

  int _smoothLength = 20;
  Color _darkColor = kBlack;
  std::vector<Item> _items;

 private:
  void onDisable() override;
  void onLateFrame() override;
};
