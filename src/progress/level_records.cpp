/*
 * Keeps stars and best scores per level in prefs, with two caches above them: plain lists for bulk
 * use and a map of score records for judging wins. A win follows a fixed order. storeWinningScore
 * loads the old bests into the map and then overwrites the stored score, the stars are stored, and
 * PushScoreDataToDic compares store and map, updates the new-record flag and posts the best.
 * Storing a single value does not touch the lists, which are refilled as a whole.
 */
#include <fmt/format.h>

#include "board/level_data.h"
#include "online/game_date.h"
#include "play/mainscript.h"
#include "progress/game_data.h"

namespace {

constexpr const char* kNewScoreKey = "hasNewScore";

// Level 7 gives "Level.007.StarsCount", while scoreKey does not pad and gives "Score7".
std::string starsKey(int level) { return fmt::format("Level.{:03}.StarsCount", level); }

std::string scoreKey(int level) { return fmt::format("Score{}", level); }

int LevelNumebr() { return LevelManage::Instance().GameMaxLevel; }

}  // namespace

std::map<int, GetGameData::LevelScore> GetGameData::mDic_LevelScoreData;

int MGameDataInfo::GetStarForLevel(int level) { return prefs::getInt(starsKey(level)); }

void MGameDataInfo::SetStarForLvel(int level, int stars) { prefs::setInt(starsKey(level), stars); }

int MGameDataInfo::GetBestScoreForLevel(int level) { return prefs::getInt(scoreKey(level)); }

void MGameDataInfo::storeWinningScore(int level, int score) {
  GetGameData::FristUpdateGameData();  // the score to beat must be known before it is overwritten
  prefs::setInt(scoreKey(level), score);
}

void MGameDataInfo::SetScoreForLevel(int level, int score) {
  prefs::setInt(scoreKey(level), score);
  // Raising the remembered best too keeps a later, lower win from counting as a record. If the map
  // is not loaded yet, it will pick up the stored score when it is.
  const auto record = GetGameData::mDic_LevelScoreData.find(level);
  if (record != GetGameData::mDic_LevelScoreData.end())
    record->second.MaxScore = std::max(record->second.MaxScore, score);
}

void MGameDataInfo::RefreshLevelDataLists() {
  // The index is the level number, so 100 levels need 101 entries, with slot 0 included.
  Level_Star.resize(std::size_t(LevelNumebr()) + 1);
  Level_Score.resize(Level_Star.size());
  for (int level = 0; level <= LevelNumebr(); ++level) {
    Level_Star[std::size_t(level)] = GetStarForLevel(level);
    Level_Score[std::size_t(level)] = GetBestScoreForLevel(level);
  }
}

std::vector<int>& MGameDataInfo::GetLevelDataList(bool StarData) {
  std::vector<int>& list = StarData ? Level_Star : Level_Score;
  // The size differs before the first fill and after a change in the number of levels. Both lists
  // are then read again, which replaces changes made by callers.
  if (std::ssize(list) != LevelNumebr() + 1) RefreshLevelDataLists();
  return list;
}

std::string MGameDataInfo::Get_Level_Data(bool starData) {
  return fmt::format("{}", fmt::join(GetLevelDataList(starData), ","));
}

int GetGameData::GetLevelStart(int level) { return MGameDataInfo::GetStarForLevel(level); }

void GetGameData::FristUpdateGameData() { scores(); }

std::map<int, GetGameData::LevelScore>& GetGameData::scores() {
  if (mDic_LevelScoreData.empty()) {
    for (int level = 1; level <= LevelNumebr(); ++level) registerLevel(level, 0, 0);
  }
  return mDic_LevelScoreData;
}

void GetGameData::registerLevel(int level, int nowScore, int nowStar) {
  mDic_LevelScoreData[level] = {.MaxScore = MGameDataInfo::GetBestScoreForLevel(level),
      .NowScore = nowScore,
      .MaxStar = GetLevelStart(level),
      .NowStar = nowStar};
  prefs::setInt(kNewScoreKey, 1);
}

void GetGameData::PushScoreDataToDic(int currentlevel, int nowScore, int nowStar) {
  if (!scores().contains(currentlevel)) return registerLevel(currentlevel, nowScore, nowStar);

  LevelScore& record = scores().at(currentlevel);
  record.NowScore = nowScore;
  record.NowStar = nowStar;
  logWarning("UpdateAfter:{}/{}/{}/{}", record.MaxScore, record.NowScore, record.MaxStar, record.NowStar);

  // With a remembered best of 500 and a win of 700 already stored, the flag is set and the best
  // becomes 700. A stored 500 or 400 clears the flag and leaves the best at 500.
  const int storedScore = MGameDataInfo::GetBestScoreForLevel(currentlevel);
  if (storedScore > record.MaxScore) {
    prefs::setInt(kNewScoreKey, 1);
  } else {
    prefs::erase(kNewScoreKey);
  }
  record.MaxScore = std::max(record.MaxScore, storedScore);
  record.MaxStar = std::max(record.MaxStar, GetLevelStart(currentlevel));
  logInfo("Best of level {}: {} points, {} stars", currentlevel, record.MaxScore, record.MaxStar);
  // A weaker replay may have stored fewer stars than the level had before, so the higher count is
  // written back.
  MGameDataInfo::SetStarForLvel(currentlevel, record.MaxStar);
  mGameDate::UpdateLevelScore(currentlevel, record.MaxScore, record.MaxStar, true, false);
}

std::optional<GetGameData::LevelScore> GetGameData::WinModeScore(int currentLvevel) {
  // A negative level reads mainscript::Instance, which must exist then.
  const auto record = scores().find(currentLvevel < 0 ? mainscript::Instance->currentLevel : currentLvevel);
  if (record == scores().end()) return std::nullopt;
  return record->second;
}

bool GetGameData::HasNewScore() { return prefs::getInt(kNewScoreKey) == 1; }
