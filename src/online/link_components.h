#pragma once

#include "common/prelude.h"

// Removes its object, usually a login button, once a social account is linked. It checks whenever it is enabled.
class FacebookAutoCheck : public Component {
 private:
  void onEnable() override;
};

// Rebuilds the map from scratch, with a new interface root and helper hub.
class FBLoading : public Component {
 private:
  void onStart() override;
  static void LoadMap();
};
