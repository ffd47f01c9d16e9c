#include "shell/ui_manager.h"

#include <algorithm>

#include "aiming/finger_tips.h"
#include "common/layers.h"
#include "engine/build/spawn.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/map_camera.h"
#include "shell/panel_table.h"

namespace {

constexpr const char* kLevelScene = "game";

constexpr float kToastStartScale = 0.3f;
constexpr float kToastScaleSeconds = 0.3f;
constexpr float kToastHoldSeconds = 1.5f;

}  // namespace

UIManager& UIManager::Instance() {
  static UIManager manager;
  return manager;
}

UIManager::UIManager() : panelPathDict(parsePanelTable(resources::text("UIPanelType").value())) {
  IsActionUIManage = true;
  logError("UIManager is ready");
}

bool UIManager::PushPanel(UIPanelType panelType) {
  std::erase_if(panelStack, [](const OpenPanel& open) { return !open.panel; });
  // A panel open lower down is the same object: pushed again, its own close would leave a dead entry behind it.
  if (panelType != UIPanelType::ShopPanel && isOpen(panelType)) return false;
  PauseTopPanel();
  const Ref<BasePanel> panel = GetPanel(panelType);
  panelStack.push_back({panelType, panel});
  panel->OnEnter();
  return true;
}

void UIManager::PopPanel(bool isShowTopPanel) {
  if (panelStack.empty()) return;
  const OpenPanel closing = panelStack.back();
  panelStack.pop_back();
  // A result panel pushes the loading panel only once it has faded.
  if (closing.type == UIPanelType::GameCountPanel || closing.type == UIPanelType::GameFaildPanel) resultClosed_ = true;
  if (closing.type == UIPanelType::loadingPanel) resultClosed_ = false;

  logWarning("PopPanel:{}", enumName(closing.type));
  if (closing.panel) closing.panel->OnExit();
  if (topPanel() && showsUncovered(closing.type, isShowTopPanel)) topPanel()->OnResume();
  if (!topPanel()) MapCamera::isBanMove(false);
}

// Under a level the main menu stays covered, whatever closed over it and however: its bar belongs to the map, and
// showing it again would also end the level's unlimited boosters. On the map it is shown when asked. When a result or
// the loading panel closes, a scene change follows that settles the stack. Any other panel uncovered is shown, or it
// would stay on top hidden, taking no input and keeping the back key from the panels under it.
bool UIManager::showsUncovered(UIPanelType closing, bool asked) const {
  if (topType() == UIPanelType::MainMenuPanel) return asked && scenes::activeName() != kLevelScene;
  const bool handsOverToScene = closing == UIPanelType::GameCountPanel || closing == UIPanelType::GameFaildPanel ||
                                closing == UIPanelType::loadingPanel;
  return asked || !handsOverToScene;
}

void UIManager::PauseTopPanel() {
  if (const Ref<BasePanel> top = topPanel()) top->OnPause();
}

void UIManager::dropAboveMainMenu() {
  while (!panelStack.empty() && panelStack.back().type != UIPanelType::MainMenuPanel) {
    const OpenPanel leftOver = panelStack.back();
    panelStack.pop_back();
    DestroyPanel(leftOver.type);
    if (leftOver.panel) leftOver.panel->object().remove();
  }
}

void UIManager::returnToMainMenu() {
  dropAboveMainMenu();
  FingerTipManger::Instance().BanFingerTip();
  if (const Ref<BasePanel> menu = topPanel()) {
    menu->OnResume();
  } else {
    PushPanel(UIPanelType::MainMenuPanel);
  }
}

Ref<BasePanel> UIManager::GetPanel(UIPanelType panelType) {
  if (const Ref<BasePanel> cached = panelDict[panelType]) return cached;
  const Ref<BasePanel> made = spawn(panelPathDict.at(panelType), CanvasTranfrom())->get<BasePanel>();
  panelDict[panelType] = made;
  return made;
}

void UIManager::DestroyPanel(UIPanelType mUIPanelType) { panelDict.erase(mUIPanelType); }

std::string UIManager::GetOpeningPanel() const { return topPanel() ? topPanel()->object().name() : ""; }

Ref<BasePanel> UIManager::GetPeekPanel() const { return panelStack.size() >= 2 ? topPanel() : nullptr; }

Ref<BasePanel> UIManager::topPanel() const { return panelStack.empty() ? nullptr : panelStack.back().panel; }

std::optional<UIPanelType> UIManager::topType() const {
  return topPanel() ? std::optional(panelStack.back().type) : std::nullopt;
}

Routine UIManager::untilOnTop(UIPanelType panelType) const {
  while (topType() != panelType) co_await nextFrame();
}

std::vector<UIPanelType> UIManager::openTypes() const {
  std::vector<UIPanelType> types;
  for (const OpenPanel& open : panelStack) types.push_back(open.type);
  return types;
}

std::vector<Ref<BasePanel>> UIManager::openPanels() const {
  std::vector<Ref<BasePanel>> panels;
  for (const OpenPanel& open : panelStack) panels.push_back(open.panel);
  return panels;
}

bool UIManager::isOpen(UIPanelType panelType) const {
  return std::ranges::find(panelStack, panelType, &OpenPanel::type) != panelStack.end();
}

bool UIManager::changingScene() const { return resultClosed_ || isOpen(UIPanelType::loadingPanel); }

void UIManager::switchCamera(loadingPanel::LoadpanelType type) {
  const char* name = type == loadingPanel::LoadpanelType::game ? cameras::kPanels : cameras::kMain;
  CanvasTranfrom()->get<Canvas>()->camera(findObject<Camera>(name));
}

void UIManager::popMessage(Ref<Object> parent, const std::string& message, bool isLivePanel) {
  const Ref<Object> toast = spawn("GamePrefab/popMessage", parent);
  toast->localPosition({0, 0});
  toast->scale(kToastStartScale);
  toast->at<Text>("Text")->text = message;
  toast->active(true);
  toast->at("img_heart")->active(isLivePanel);
  tween::scale(toast, 1, kToastScaleSeconds).ease(Ease::InBack).then([toast] {
    tween::scale(toast, 0, kToastScaleSeconds).delay(kToastHoldSeconds).then([toast] { toast->remove(); });
  });
}

Ref<Object> UIManager::CanvasTranfrom() {
  if (!canvasTransfrom) canvasTransfrom = findObject("UIManage");
  return canvasTransfrom;
}
