#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "common/prelude.h"

// How often each falling bubble has bounced off a bee, by the bubble's name.
class BugScore {
 public:
  struct BugStageData {
    int CollisionStage1Number = 0;
    int CollisionStage2Number = 0;
  };

  static void AddBallScore(const std::string& ballname, int stage);
  static BugStageData GetScoreFormDic(const std::string& ballname);
  static void RemoveBallScore(const std::string& ballname) { Dic_bugBallScore.erase(ballname); }
  static void clear() { Dic_bugBallScore.clear(); }

 private:
  static inline std::unordered_map<std::string, BugStageData> Dic_bugBallScore;
};

// Lends glows to the bubbles that hit a bee. It also remembers the rainbow's area around a cell for the aim.
class EffectManger {
 public:
  static EffectManger& Instance();

  // One grade brighter, up to three.
  void SetBallEffect(Ref<Object> bubble);
  void RecoverBallEffect(Ref<Object> bubble);
  // Forgets everything about the previous level, its bee hits included.
  void CleanBallLight();

  void AddDataToDic_ColorMeshList(Ref<Object> cell, std::vector<Ref<Object>> area);
  // Empty when nothing is stored for the cell.
  std::vector<Ref<Object>> GetListFormDicColorMeshList(Ref<Object> cell) const;

 private:
  Ref<Object> GetMBallHtiEffect();

  Ref<Object> mBallHitEffect;  // holds the spare glows
  std::unordered_map<Ref<Object>, Ref<Sprite>> Dic_ball_balllight;
  std::unordered_map<Ref<Object>, int> Dic_countballGrade;
  std::unordered_map<Ref<Object>, std::vector<Ref<Object>>> Dic_colorMeshList;
};
