#pragma once

#include "common/prelude.h"

// Shows the level's goal banner when its object becomes active. The object's own clip then calls Stop.
class PreTutorial final : public Component {
 public:
  void Stop();

 private:
  void onEnable() override;
};
