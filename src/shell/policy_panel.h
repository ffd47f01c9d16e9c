#pragma once

#include "common/prelude.h"

// Asks for consent to the terms and the privacy policy. It lies on the start screen, not on the panel stack.
class PolicyPanel : public Component {
 public:
  static bool accepted();

 private:
  void onStart() override;
};
