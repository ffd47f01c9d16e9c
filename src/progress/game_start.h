#pragma once

#include "common/prelude.h"

// Gets the outside kits ready, for a scene that is entered without the start screen.
class GameStart : public Component {
 private:
  void onCreate() override;
};
