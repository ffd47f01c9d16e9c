/*
 * Hands out copies of templates and takes them back, so that a level can reuse objects instead of
 * spawning new ones each time. A taken copy comes from the front of its template's idle queue, or
 * is spawned and put under a holder when that queue is empty. The holder's name is the link back:
 * recycling looks it up to find the queue. Switching a timed copy off and on also cancels and
 * restarts its return timer.
 */
#include "board/object_pool.h"

#include "engine/build/spawn.h"

namespace {

const Vec2 kInterfaceHolderSize{100};

}  // namespace

GamePoolManager& GamePoolManager::Instance() {
  static Ref<GamePoolManager> instance;
  if (!instance) instance = Object::create("GamePoolManager")->add<GamePoolManager>();
  return *instance;
}

Ref<Object> GamePoolManager::GetItem(const std::string& templatePath, float RecycleTime, bool IsUI) {
  return GetItem(templatePath, true, RecycleTime, IsUI);
}

Ref<Object> GamePoolManager::GetItem(
    const std::string& templatePath, bool IsAutoRecycle, float RecycleTime, bool IsUI) {
  std::deque<Ref<Object>>& idle = Dic_Pool[templatePath];
  if (!idle.empty()) {
    const Ref<Object> item = idle.front();
    idle.pop_front();
    item->active(true);
    return item;
  }

  if (contains(templatePath, "bug")) logInfo(">>>>>>>>>>>");
  const Ref<Object> item = spawn(templatePath);
  placeUnderHolder(item, templatePath, IsUI);
  // Its timer is armed on enabling, which must therefore follow the settings.
  const Ref<PoolAutoRecycle> timer = item->add<PoolAutoRecycle>();
  // Adding the component may already have armed a call with the default second; disabling it
  // cancels that call.
  timer->enabled(false);
  timer->IsAutoRecycle = IsAutoRecycle;
  timer->RecycleTime = RecycleTime;
  timer->enabled(true);
  return item;
}

void GamePoolManager::BeforeCreatbug(const std::string& templatePath, int count, Vec2 parkingOffset) {
  for (int made = 0; made < count; ++made) {
    const Ref<Object> item = spawn(templatePath);
    item->position(item->position() + parkingOffset);
    placeUnderHolder(item, templatePath, false);
    Dic_Pool[templatePath].push_back(item);
  }
}

void GamePoolManager::placeUnderHolder(Ref<Object> item, const std::string& templatePath, bool IsUI) {
  const std::string name = item->name() + "_pool";
  Ref<Object>& holder = Dic_poolname[name];
  if (!holder) {
    holder = Object::create(name, IsUI ? findObject("CanvasScore") : Ref(object()));
    if (IsUI) holder->size(kInterfaceHolderSize);
    // Recycle has only the holder's name to go by: items of a holder missing here would be removed
    // instead of pooled.
    Dic_poolnameLookListKey.try_emplace(name, templatePath);
  }
  item->parent(holder, Keep::Local);
}

void GamePoolManager::Recycle(Ref<Object> item) { Recycle(item, item->parent(), true); }

void GamePoolManager::Recycle(Ref<Object> item, Ref<Object> holder, bool IsBanActive) {
  const auto pool = Dic_poolnameLookListKey.find(holder ? holder->name() : "");
  if (pool == Dic_poolnameLookListKey.end()) {
    logError("{} belongs to no pool", item->path());
    item->remove();
    return;
  }
  Dic_Pool[pool->second].push_back(item);
  // Deactivating cancels a pending timed return, so an item given back early is not queued a
  // second time by its timer.
  if (IsBanActive) item->active(false);
  if (item->parent() != holder) item->parent(holder);
}

void PoolAutoRecycle::onEnable() {
  if (IsAutoRecycle) after(RecycleTime, [this] { DelayAutoRecycle(); });
}

void PoolAutoRecycle::DelayAutoRecycle() { GamePoolManager::Instance().Recycle(object()); }
