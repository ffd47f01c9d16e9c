#pragma once

#include "meta/wheel_table.h"
#include "shell/base_panel.h"

// The lucky wheel: one spin for a video, then a cooldown.
class TurnTabelPanel : public BasePanel {
 public:
  static constexpr int kSectorDegrees = 45;

  WheelTable mTurnTabelData;
  int LeastTurnNumber = 5;
  float TurnTime = 5;
  int TimeDistance = mTimeDistance;
  bool IsActivateCountdown = true;

  static bool IsCouldClick();
  // The moment of the last spin, as stored.
  static std::string LastTurnTable();
  static void LastTurnTable(const std::string& value);

  // Asks the server for its prizes again; they arrive as on the first start.
  void TurnTabelDataParse();

  void OnEnter() override;

 private:
  static constexpr int mTimeDistance = 5;  // minutes

  void onCreate() override;
  void onStart() override;

  void GetDataFormService();
  void PanelTurntableDataParse();
  void TurntableRewardSetting();
  void ButtongSettting();
  void TurnTabelCount();
  int CountWeight_RewardRound();
  Routine tickWhileTurning(Tween turn);
  Routine celebrate();
  void HideHighLight();
  void CountDown();
  Routine IE_CountDown(std::int64_t secondsLeft);
  void IsCountClickTurnTabel(bool live);

  Ref<Object> mTurnTable;
  Ref<Object> mClickBtn;
  TurnTabelData RewardData;
  bool mIsCountClickTurnTabel = false;
  bool spinning_ = false;
  std::optional<WheelTable> serverTable_;  // waits here while the wheel spins
};
