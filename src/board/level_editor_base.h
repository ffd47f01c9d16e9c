#pragma once

#include "common/prelude.h"
#include "services/ads_events.h"

// The object that holds a level designer's settings. The game only makes sure that there is one.
class LevelEditorBase final : public Component {
 public:
  static inline Ref<LevelEditorBase> THIS;

  std::vector<AdEvents> adsEvents;

 private:
  void onStart() override { THIS = *this; }
};
