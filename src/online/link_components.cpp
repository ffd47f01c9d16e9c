/*
 * One component removes its own object when the link flag is set; the other removes two named
 * objects, waits a second and loads the map scene again.
 */
#include "online/link_components.h"

#include "online/game_date.h"

namespace {

constexpr float kReloadDelaySeconds = 1;

}  // namespace

void FacebookAutoCheck::onEnable() {
  const bool linked = mGameDate::GetLocalFacebbookState();
  logInfo("FacebookAutoCheck_{}:{}", object().name(), linked ? "True" : "False");
  if (linked) object().remove();
}

void FBLoading::onStart() {
  for (const char* name : {"UIManage", "mFunctionManager"}) {
    if (const Ref<Object> survivor = findObject(name)) survivor->remove();
  }
  after(kReloadDelaySeconds, LoadMap);
}

void FBLoading::LoadMap() {
  logInfo("LoadingScense");
  scenes::load("map");
}
