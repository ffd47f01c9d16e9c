#pragma once

#include "shell/base_panel.h"

// An older ranking list: a few rows that go round and round as it scrolls. It fills no data into them.
class RankPanel : public BasePanel {
 public:
  std::string rowTemplate;
  int DesignNum = 8;

 private:
  void onStart() override;
  void recycle();
  void moveRow(Ref<Object> row, const Object& neighbour, float direction);

  Ref<Object> content_;
  float lastPosY = 0;
};
