#include "aiming/lead_click.h"

#include "aiming/lead_panel.h"
#include "board/dark_effect.h"
#include "common/layers.h"

namespace {

constexpr const char* kOpenPanel = "UIManage/LeadPanel(Clone)";

}  // namespace

void LeadClickLogic::onColliderPress() {
  if (object().name() == kSpotName) finishWallBounce();
}

// The component stays on the spot after the tutorial, so a press without the panel is ignored.
void LeadClickLogic::finishWallBounce() {
  const Ref<Object> panelObject = findObject(kOpenPanel);
  const Ref<LeadPanel> panel = panelObject ? panelObject->get<LeadPanel>() : nullptr;
  if (!panel) return;
  const Ref<Object> interfaceCamera = findObject(cameras::kPanels);
  if (const Ref<DarkEffect> darkening = interfaceCamera->get<DarkEffect>()) darkening->enabled(false);
  if (const Ref<Object> spot = interfaceCamera->find(kSpotName)) spot->active(false);
  panel->Lead3ClickLogic();
}
