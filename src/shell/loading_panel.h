#pragma once

#include "shell/base_panel.h"

// Covers the screen while the scene changes: set NextLoadType, then push it.
// The start screen has one of its own, outside the stack, that it drives through startLoad.
class loadingPanel : public BasePanel {
 public:
  enum class LoadpanelType { game, map, facebook };  // the first two name scenes
  enum class TypeSceneLoadingTo { LoadMap, LoadGame };

  static inline LoadpanelType NextLoadType = LoadpanelType::game;
  static inline bool IsAllowSkipMap = false;       // a social login is merged, so the map may load
  static inline bool IsAutoShowStartPanel = true;  // the map offers a lost level again

  bool isAutoFadeOut = true;  // after startLoad it removes only itself, not its parent
  bool dontDestroy = false;   // its parent survives the load

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;

  void startLoad(TypeSceneLoadingTo type);

 private:
  void onStart() override;
  void onFrame() override;

  Ref<ClipPlayer> GetMLoadingAni() const;
  void leave();
  Routine awaitSocialLogin();
  Routine LoadScense(LoadpanelType destination);
  Routine settleOnMap();
  Routine loadFromStartScreen(std::string scene);

  Ref<Object> loadingCircle;
  bool ableLoading = false;
};
