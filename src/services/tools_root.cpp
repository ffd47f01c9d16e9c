/*
 * Creates the ad, promotion and login managers on one object that survives scene changes, and
 * releases them when the app quits.
 */
#include "services/tools_root.h"

#include "online/fb_manager.h"
#include "services/ad_manager.h"
#include "services/promotion_manager.h"

namespace TalvernTools {

void SDKManager::onCreate() {
  // Must come first, because AddSingleton looks up and adds its components through _rootObj.
  _rootObj = object();
  object().keepAcrossScenes();
  AddSingleton<AdmobManager>();
  AddSingleton<PromoManager>();
  AddSingleton<FBManager>();
}

void SDKManager::onAppQuit() {
  // Last made, first released.
  for (auto release = _singletonReleaseList.rbegin(); release != _singletonReleaseList.rend(); ++release) (*release)();
}

void SDKManager::ClearCanvas() {
  const Ref<Object> canvas = findObject("Canvas");
  for (const Ref<Object>& child : canvas->children()) child->remove();
}

}  // namespace TalvernTools
