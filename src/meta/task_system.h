#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "meta/reward_item.h"
#include "shell/base_panel.h"
#include "specials/game_type_manage.h"

// A view of the line task and the daily task: the task panel, or the main menu's entry that opens it.
class TaskSystem : public BasePanel {
 public:
  using CollectKind = GameTypeManage::GameCollectType;

  static inline Ref<TaskSystem> Instance;
  static Ref<TaskSystem> GetInstance() { return Instance; }

  // For the task tip inside a level.
  static inline int Out_LineTaskTarget = 0;
  static inline int Out_GetLevelNumber = 0;
  static inline int Out_DayTaskTarget = 0;
  static inline CollectKind Out_CollectType = CollectKind::blue;
  static inline Picture Out_CollectTypeSprite;
  static int Out_DayTaskCollocted();

  bool IsUIEnterClick = false;  // the entry, not the panel

  // The main menu calls it again while the entry is hidden.
  void Start();
  void Monitoring();

  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;

  // The two sections grow in past their size and settle, then take taps.
  Routine popIn();
  // Takes taps again after the exit animation has locked the panel.
  void interactiveAgain();
  // Where a bar's label stands to follow its fill: at the fill's end, never past either end of the bar.
  static Vec2 SliderTextPosition(const Slider& slider, float labelWidth);

  // The highest level, which ends the line tasks.
  static int GetMaxLevel();
  bool GetLineCanClaim() const { return lineCanClaim_; }
  int GetHadReward_Line() const { return hadRewardLine_; }

  // Dresses the parent's picture as the bubble of that kind.
  static void SettingBallChi_Static(CollectKind kind, Ref<Object> parent);

 private:
  void onCreate() override;
  void onStart() override { Start(); }
  void onRemove() override;

  void delayedStart();
  void showEntry(bool shown);
  void requestRecord();
  void advanceLineTask();
  void LineCanClaim(bool claimable);
  void setUpDayTask();
  void updateDayTask();

  // The panel's part (task_panel.cpp).
  void showSections(bool shown);
  void showLineTask(int completedLevels);
  void showChainFinished();
  void showDayTask(const std::string& title);
  void showDayProgress(int collected);
  void showDayClaimed();
  void wireButtons();
  void claimLineTask();
  void claimDayTask();
  void leave(bool toPlay);
  Routine countDown(int secondsLeft);

  Ref<Object> mLineTask;
  Ref<Object> mDayTask;
  int hadRewardLine_ = 0;  // the level of the last line task that the server knows to be claimed
  int LineTaskTarget = 0;
  int Daytask_collectNumber = 0;
  bool lineCanClaim_ = false;
  bool DayCanClaim = false;
  RewardAttribute lineReward_;
  RewardAttribute dayReward_;
  bool isSetUp_ = false;
  RoutineHandle countdown_;
  RoutineHandle pendingExit_;
};

// Every task view, oldest first.
class TaskMonitoringSystem {
 public:
  static void AddListen(Ref<TaskSystem> view);
  static void RemoveListen(Ref<TaskSystem> view);
  static void Notif();

 private:
  static inline std::vector<Ref<TaskSystem>> List_task;
};
