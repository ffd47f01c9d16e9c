/*
 * A hub of shared helpers for delayed actions, date conversion, reward lookup and objects on the
 * map. Instance creates its object on first use and keeps it across scenes, so actions delayed
 * here do not depend on the scene that asked for them. Objects that are found are kept in fields
 * for later calls.
 */
#include "shell/function_manager.h"

#include "common/helpers.h"
#include "engine/render/drawable.h"
#include "meta/reward_item.h"
#include "meta/star_chest_panel.h"
#include "online/image_manager.h"
#include "online/texture_manager.h"
#include "shell/ui_manager.h"

namespace {

void openMapThroughLoadingPanel() {
  UIManager& panels = UIManager::Instance();
  // Pushed before it is fetched, so startLoad runs on the panel that is now on the stack.
  panels.PushPanel(UIPanelType::loadingPanel);
  panels.GetPanel(UIPanelType::loadingPanel).as<loadingPanel>()->startLoad(loadingPanel::TypeSceneLoadingTo::LoadMap);
}

}  // namespace

mFunctionManager& mFunctionManager::Instance() {
  if (!instance) {
    const Ref<Object> hub = Object::create("mFunctionManager");
    hub->keepAcrossScenes();
    instance = hub->add<mFunctionManager>();
  }
  return *instance;
}

// The action is taken by value so that it survives the wait inside the routine; an empty one is
// skipped at the end.
Routine mFunctionManager::IE_delayAction(Action action, float delayTime) {
  co_await seconds(delayTime);
  if (action) action();
}

void mFunctionManager::StartDelayExecute(Action action, float delaytime) {
  startRoutine(IE_delayAction(std::move(action), delaytime));
}

// The result reads as the zone's clock would under the offset that it had in 1970, whatever it is now.
DateTime mFunctionManager::GetUnixDateTime(std::int64_t unixSeconds) {
  constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
  logInfo("{}", unixSeconds);
  Calendar moment = DateTime::fromUnixMillis(0).local();
  // Splitting off whole days keeps the seconds below 86400; fromLocal has to carry any excess. For
  // 90061 seconds, one day and 3661 seconds are added: from 01:00 on 1 January the result is
  // 02:01:01 on 2 January.
  moment.day += int(unixSeconds / kSecondsPerDay);
  moment.second += int(unixSeconds % kSecondsPerDay);
  return DateTime::fromLocal(moment);
}

void mFunctionManager::AddOrderLayer(Ref<Object> mTrans, int layer) {
  if (mTrans) mTrans->get<Sprite>()->sortingOrder = layer;
}

void mFunctionManager::DestroyGameObjcet(Ref<Object> target, float delay) { removeAfter(target, delay); }

// Text that does not parse gives 0, which callers cannot tell from a real zero.
int mFunctionManager::TransformInt(std::string_view str) { return parseInt(str).value_or(0); }

BubbleRewardType mFunctionManager::GetRewardType(int n, RewardNumberType& rewardNumberType, Picture& typeSprite) {
  const auto type = static_cast<BubbleRewardType>(n);
  // Relies on the order of the enum: LimitEnergy and everything after it count as timed.
  rewardNumberType = type >= BubbleRewardType::LimitEnergy ? RewardNumberType::LimitedTime : RewardNumberType::Number;
  // The picture index is one below the type number, so type 3 takes picture 2.
  typeSprite = ImageManager::Instance().GetGamePropSpite(n - 1);
  return type;
}

int mFunctionManager::GetOpenLevel() { return prefs::getInt("OpenLevel"); }

void mFunctionManager::Faild_Map() { openMapThroughLoadingPanel(); }

void mFunctionManager::GameCount_map() { openMapThroughLoadingPanel(); }

Ref<Object> mFunctionManager::onLevelsMap(std::string_view path) {
  if (!mLevelsMap) mLevelsMap = findObject("LevelsMap");
  // Without a map the result is null, and the next call searches again.
  return mLevelsMap ? mLevelsMap->find(path) : nullptr;
}

Ref<TextureManager> mFunctionManager::GetTexturemanager() {
  if (!mTextureManager) mTextureManager = findObject<TextureManager>("UIManage");
  return mTextureManager;
}

Ref<Object> mFunctionManager::GetTaskEnter_transform() {
  if (!TaskEnter_transform) TaskEnter_transform = onLevelsMap("CanvasMap/TaskSystemEnter");
  return TaskEnter_transform;
}

void mFunctionManager::CheckRewardSystem() {
  if (!mRewardSystemPanel) {
    if (const Ref<Object> chest = onLevelsMap("CanvasMap/RewardSystemBtn")) {
      mRewardSystemPanel = chest->get<RewardSystemPanel>();
    }
  }
  // Where no chest is found there is nothing to update, so the call ends quietly.
  if (!mRewardSystemPanel) return;
  logInfo("{}", RewardSystemPanel::HadGetReward());
  mRewardSystemPanel->DataCheck();
}
