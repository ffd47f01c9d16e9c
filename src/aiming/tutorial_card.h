#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/render/picture.h"

// An older card that showed one picture and line per early level. A scene that carries it fills both arrays.
class Tutorial final : public Component {
 public:
  Ref<Text> label;
  Ref<Image> picture;
  std::vector<std::string> labels;
  std::vector<Picture> pictures;

 private:
  void onCreate() override;
};
