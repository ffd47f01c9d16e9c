#pragma once

#include <map>
#include <optional>

#include "common/boost_type.h"
#include "common/prelude.h"

// The player's stored progress: coins, stars, best scores and purchases.
class MGameDataInfo {
 public:
  // What the game server keeps for us in the user record's "user_data".
  struct Server_user_data {
    std::string NewbieGift;
    std::string other;
  };

  static constexpr int FreeLives = 1;  // per day

  static int GetGem();
  // Stores the coins, posts them and shows them on every registered text. A negative amount is ignored.
  static void GetGem(int coins);
  static void AddCointTextListener(Ref<Text> textListener);

  // 1 while a level runs, so that killing the game does not save the life.
  static int ShamSpendLife();
  static void ShamSpendLife(int value);
  // The free lives left today.
  static int checkRefreshFree();

  static int GetStarForLevel(int level);
  static void SetStarForLvel(int level, int stars);
  static int GetBestScoreForLevel(int level);
  // For a score that was earned earlier or elsewhere: it will not count as a new record.
  static void SetScoreForLevel(int level, int score);
  // For the best score of the level just won.
  static void storeWinningScore(int level, int score);

  // The stars or best scores of levels 0 to the last, as they were when first asked for. The caller may change them.
  static std::vector<int>& GetLevelDataList(bool StarData);
  // That list joined by commas.
  static std::string Get_Level_Data(bool starData);
  // Reads both lists from the stored values again.
  static void RefreshLevelDataLists();

  static bool IsRemoveAd();
  static void IsRemoveAd(bool removed);
  static bool IsBuyNewbieGiftbag();
  static void IsBuyNewbieGiftbag(bool bought);

  static int LastOpenLevel() { return mLastOpenLevel; }
  static void LastOpenLevel(int level);
  static bool LastLevelIsWin() { return mLastLevelIsWin; }
  static void LastLevelIsWin(bool won);

  // Text that cannot be read counts as empty.
  static std::string Write_User_data(const std::string& newbieGfit, const std::string& mother);
  static void Parse_User_data(const std::string& data);
  static std::string Get_ParseUserData_newbieGfit(const std::string& data);

 private:
  static inline std::vector<Ref<Text>> CoinTextNotifList;
  static inline std::vector<int> Level_Star;
  static inline std::vector<int> Level_Score;
  static inline int mLastOpenLevel = 0;
  static inline bool mLastLevelIsWin = true;
};

// Booster stocks, the scores of this run and a few values handed from scene to scene.
class GetGameData {
 public:
  // "Max" is the best stored, "Now" the last play.
  struct LevelScore {
    int MaxScore = 0;
    int NowScore = 0;
    int MaxStar = 0;
    int NowStar = 0;
  };

  static constexpr float BallBoomScale = 1.15f;  // what a popping bubble swells to
  static inline Vec2 LastMapCameraPos{0};

  static int GetGamePropData(BoostType mBoostType);
  static void AddGamePropData(BoostType mBoostType, int AddNumber);

  static int GetOpeningLevel();
  static int GetLevelStart(int level);  // its stars

  // Remembers every level's best score, against which a later win counts as a record.
  static void FristUpdateGameData();
  // Records a win whose score and stars have been stored already, and posts the level's best.
  static void PushScoreDataToDic(int currentlevel, int nowScore, int nowStar);
  // A negative level means the running one.
  static std::optional<LevelScore> WinModeScore(int currentLvevel);
  // The last win beat its level's best score.
  static bool HasNewScore();

  // The name that the object had when it was first asked for.
  static const std::string& GetObjectNameFormDic_mainscript(Ref<Object> key);

 private:
  friend class MGameDataInfo;

  static std::map<int, LevelScore>& scores();
  static void registerLevel(int level, int nowScore, int nowStar);

  static std::map<int, LevelScore> mDic_LevelScoreData;
  static inline std::map<Ref<Object>, std::string> Dic_mainscript_fixedballsString;
};
