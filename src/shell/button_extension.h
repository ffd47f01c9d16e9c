#pragma once

#include "common/prelude.h"

struct ButtonExtension {
  // Runs the action at each click of the object, which gets a button if it has none. IsClean drops earlier actions.
  static void SettingButton(Ref<Object> transform, Action action, bool IsClean = false);
  // Gives the object all that it lacks to be pressed: a button, the press animation and hits on its image.
  static void CheckButtongAttribute(Ref<Object> mTransform);
};

// Keeps a double tap from buying twice.
struct ButtonLimit {
  static inline std::vector<std::string> LimitButtonKeyList;  // the preference keys locked in this run

  static bool GetButtonIsLimit(const std::string& key);
  static void SetButtonLimit(const std::string& key, float limitTime);
  // Releases every lock of this run.
  static void InitKeyList();
};
