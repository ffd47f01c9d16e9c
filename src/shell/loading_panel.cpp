#include "shell/loading_panel.h"

#include "board/landing_cells.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "progress/game_data.h"
#include "services/analytics_facade.h"
#include "shell/levels_map.h"
#include "shell/ui_manager.h"

namespace {

constexpr float kCoverSeconds = 2;      // from the push to the load
constexpr float kMapCoverSeconds = 1;   // how much longer the new map stays covered
constexpr float kSettleSeconds = 1.5f;  // from the load until the new scene has the interface
constexpr float kFadeSeconds = 0.8f;

constexpr float kLoginPollSeconds = 0.5f;
constexpr float kLoginPatienceSeconds = 20;

constexpr float kStartScreenCoverSeconds = 1;
constexpr float kStartScreenFadeSeconds = 0.5f;
constexpr float kAutoFadeDelay = 0.5f;
constexpr float kAutoRemoveDelay = 0.1f;
constexpr float kSpinnerDegreesPerFrame = -2;

}  // namespace

void loadingPanel::onStart() {
  loadingCircle = object().at("loadingCircle");
  if (dontDestroy) object().parent()->keepAcrossScenes();
}

void loadingPanel::onFrame() {
  if (ableLoading) loadingCircle->localRotation(loadingCircle->localRotation() + kSpinnerDegreesPerFrame);
}

Ref<ClipPlayer> loadingPanel::GetMLoadingAni() const { return object().child(0)->get<ClipPlayer>(); }

void loadingPanel::OnEnter() {
  BasePanel::OnEnter();
  startRoutine(NextLoadType == LoadpanelType::facebook ? awaitSocialLogin() : LoadScense(NextLoadType));
  GetMLoadingAni()->enabled(true);
}

void loadingPanel::OnPause() {
  logError("LoadingPanel_OnPause");
  leave();
}

void loadingPanel::OnResume() {
  logError("LoadingPanel_OnResume");
  cancelFadeOut();
  tween::fade(GetCanvasGroup(), 1, kFadeSeconds);
  acceptInput(true);
  // A wait for the login is still running, and names no scene.
  if (NextLoadType != LoadpanelType::facebook) startRoutine(LoadScense(NextLoadType));
}

void loadingPanel::OnExit() { leave(); }

void loadingPanel::leave() {
  fadeOut(kFadeSeconds);
  acceptInput(false);
  GetMLoadingAni()->enabled(false);
}

// A sync that never reports must not keep the player here: the map is loaded with the progress that there is.
Routine loadingPanel::awaitSocialLogin() {
  for (float waited = 0; !IsAllowSkipMap && waited < kLoginPatienceSeconds; waited += kLoginPollSeconds) {
    co_await seconds(kLoginPollSeconds);
  }
  NextLoadType = LoadpanelType::map;
  IsAllowSkipMap = false;
  co_await LoadScense(LoadpanelType::map);
}

Routine loadingPanel::LoadScense(LoadpanelType destination) {
  co_await seconds(kCoverSeconds);
  UIManager& panels = UIManager::Instance();
  // A login from the profile leaves that panel on the stack too.
  if (panels.CanvasTranfrom()->find("Menu_Profile(Clone)")) panels.PopPanel(false);

  if (destination == LoadpanelType::game) {
    panels.PopPanel(false);
    // A panel covered by the result, such as a prompt opened just before it, belongs to the level being left.
    panels.dropAboveMainMenu();
    MUmengManage::Instance().StartLevel(GetGameData::GetOpeningLevel());
  } else {
    startRoutine(settleOnMap());
  }
  GameBallPositionData::Reset();
  GetMLoadingAni()->enabled(false);
  logInfo("LoadingScense");
  // A social login also reloads the map from the map, and then there is no level to go on from.
  const bool leavesLevel = scenes::activeName() == "game";
  scenes::load(enumName(destination));

  co_await seconds(kSettleSeconds);
  if (destination == LoadpanelType::map && leavesLevel) {
    if (const Ref<LevelsMap> map = LevelsMap::GetMLevelsMap()) map->GameToMapToGame();
  }
  panels.switchCamera(destination);
}

Routine loadingPanel::settleOnMap() {
  co_await seconds(kMapCoverSeconds);
  UIManager& panels = UIManager::Instance();
  if (panels.topType() != UIPanelType::MainMenuPanel) panels.PopPanel(false);
  panels.returnToMainMenu();
}

void loadingPanel::startLoad(TypeSceneLoadingTo type) {
  logWarning("startLoad");
  ableLoading = true;
  startRoutine(loadFromStartScreen(type == TypeSceneLoadingTo::LoadGame ? "game" : "map"));
}

Routine loadingPanel::loadFromStartScreen(std::string scene) {
  co_await seconds(kStartScreenCoverSeconds);
  logWarning("LoadingScense");
  scenes::load(scene);

  if (isAutoFadeOut) {
    UIManager::Instance().PopPanel(false);
    UIManager::Instance().DestroyPanel(UIPanelType::loadingPanel);
    co_await seconds(kAutoFadeDelay);
    tween::fade(GetCanvasGroup(), 0, kFadeSeconds);
    co_await seconds(kFadeSeconds + kAutoRemoveDelay);
    object().remove();
  } else {
    tween::fade(GetCanvasGroup(), 0, kStartScreenFadeSeconds);
    co_await seconds(kStartScreenFadeSeconds);
    object().parent()->remove();
  }
}
