#pragma once

#include <vector>

#include "common/prelude.h"

// Keeps the faces of the level's bubbles upright while the wheel turns.
class BallAutoCorrect {
 public:
  static void AddBall(Ref<Object> bubble) { List_ballRotation.push_back(bubble); }
  static void forgetAll() { List_ballRotation.clear(); }

  static void Notif() {
    for (const Ref<Object>& bubble : List_ballRotation) {
      if (bubble) bubble->rotation(0);
    }
  }

 private:
  static inline std::vector<Ref<Object>> List_ballRotation;
};
