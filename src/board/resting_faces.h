#pragma once

#include "common/prelude.h"

// On "-Ball": pauses the faces of the bubbles that are out of view, which in a deep field are most of them.
class RestingFaces final : public Component {
 private:
  void onFrame() override;

  int next = 0;
};
