#pragma once

#include "common/prelude.h"
#include "engine/audio/sound.h"

// Stands in for the start screen in a development scene.
class Development_shoedebug : public Component {
 public:
  Sound firstJingle;
  Sound secondJingle;

  void DelegatInstanceLogic(const std::string& path);
  void DelegateDestory();

 private:
  void onCreate() override;
  void onStart() override;

  Ref<Object> placed_;
};
