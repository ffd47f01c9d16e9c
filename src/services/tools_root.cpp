#include "services/tools_root.h"

#include <ranges>

#include "online/fb_manager.h"
#include "services/ad_manager.h"
#include "services/promotion_manager.h"

namespace TalvernTools {

void SDKManager::onCreate() {
  _rootObj = object();
  object().keepAcrossScenes();
  AddSingleton<AdmobManager>();
  AddSingleton<PromoManager>();
  AddSingleton<FBManager>();
}

void SDKManager::onAppQuit() {
  for (const Action& release : std::views::reverse(_singletonReleaseList)) release();
}

void SDKManager::ClearCanvas() {
  const Ref<Object> canvas = findObject("Canvas");
  for (const Ref<Object>& child : canvas->children()) child->remove();
}

}  // namespace TalvernTools
