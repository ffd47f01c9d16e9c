#pragma once

#include <map>
#include <string>
#include <string_view>

// Counts what the player clears and uses in a level; a win adds that to the stored totals of the daily task.
class GameTypeCollect {
 public:
  enum class GameCollectType {
    none,
    blueball,
    greenball,
    redball,
    violetball,
    yellowball,
    centerball,
    stone,
    misty,
    lightning,
    bomb,
    soap,
    Prop_AddFiveStep,
    Prop_ColorBall,
    Prop_FireBall,
  };

  static GameTypeCollect& Instance();

  // Tags that are not counted are ignored.
  void UpdateCollectType(std::string_view tag, int number, bool isAdd);
  void UpdateCollectType(GameCollectType type, int number, bool isAdd);
  void UpdateTemporaryData(GameCollectType collectType, int Addnumber);
  // True adds the level's tally to the stored totals; false zeroes the tally.
  void IsUpdateLocalCollectData(bool commit);
  // The stored total.
  int GetCollectType(GameCollectType type) const;
  // A new task day: drops the tally and the stored totals.
  void Init();

 private:
  std::map<std::string, int> Dic_TemporaryData;
};
