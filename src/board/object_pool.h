#pragma once

#include <deque>
#include <map>
#include <string>

#include "common/prelude.h"

// Reuses the bursts, splashes, score texts and bees of a level. A template's copies stay under one holder.
class GamePoolManager final : public Component {
 public:
  // Made on first use; it goes with its scene.
  static GamePoolManager& Instance();

  // An active copy of the template, for the caller to place. It returns by itself RecycleTime after each taking.
  // A reused copy keeps the settings that it was made with.
  Ref<Object> GetItem(const std::string& templatePath, float RecycleTime, bool IsUI);
  Ref<Object> GetItem(const std::string& templatePath, bool IsAutoRecycle, float RecycleTime, bool IsUI);
  // Idle copies that stay active, that far from the template's own place.
  void BeforeCreatbug(const std::string& templatePath, int count, Vec2 parkingOffset);

  void Recycle(Ref<Object> item);
  // For an item that has left its holder.
  void Recycle(Ref<Object> item, Ref<Object> holder, bool IsBanActive);

 private:
  void placeUnderHolder(Ref<Object> item, const std::string& templatePath, bool IsUI);

  std::map<std::string, std::deque<Ref<Object>>> Dic_Pool;  // the idle items, by template
  std::map<std::string, Ref<Object>> Dic_poolname;          // the holders, by name
  std::map<std::string, std::string> Dic_poolnameLookListKey;
};

class PoolAutoRecycle final : public Component {
 public:
  bool IsAutoRecycle = true;
  float RecycleTime = 1;

 private:
  void onEnable() override;
  void onDisable() override { cancelDelayedCalls(); }
  void DelayAutoRecycle();
};
