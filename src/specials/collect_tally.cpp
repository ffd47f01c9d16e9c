/*
 * Keeps a tally of cleared bubbles and used props in memory and the running totals in prefs, both
 * under the same keys. Updates touch just the tally; IsUpdateLocalCollectData adds it to the
 * totals or zeroes it.
 */
#include "specials/collect_tally.h"

#include <array>

#include "common/prelude.h"

namespace {

using Kind = GameTypeCollect::GameCollectType;

// Relies on Prop_FireBall being the last kind, 14 + 1 = 15 here; a kind put after it would be
// missed by the loops below.
constexpr int kKindCount = static_cast<int>(Kind::Prop_FireBall) + 1;

// Kinds without a tag here, such as misty and the props, have to be counted through the overload
// that takes a kind.
constexpr std::array<std::pair<std::string_view, Kind>, 8> kCountedTags{{
    {"blue", Kind::blueball},
    {"green", Kind::greenball},
    {"red", Kind::redball},
    {"violet", Kind::violetball},
    {"yellow", Kind::yellowball},
    {"centerball", Kind::centerball},
    {"stone", Kind::stone},
    {"soap", Kind::soap},
}};

// Totals are stored under the kind's name, as in "GameTypeCollect:bomb", so renaming a kind loses
// its total.
std::string keyOf(Kind kind) { return "GameTypeCollect:" + enumName(kind); }

}  // namespace

GameTypeCollect& GameTypeCollect::Instance() {
  static GameTypeCollect instance;
  return instance;
}

void GameTypeCollect::UpdateCollectType(std::string_view tag, int number, bool isAdd) {
  for (const auto& [countedTag, kind] : kCountedTags) {
    if (tag == countedTag) UpdateCollectType(kind, number, isAdd);
  }
}

void GameTypeCollect::UpdateCollectType(GameCollectType type, int number, bool isAdd) {
  UpdateTemporaryData(type, isAdd ? number : -number);
}

void GameTypeCollect::UpdateTemporaryData(GameCollectType collectType, int Addnumber) {
  if (Dic_TemporaryData.empty()) {
    for (int kind = 0; kind < kKindCount; ++kind) Dic_TemporaryData[keyOf(Kind(kind))] = 0;
  }
  Dic_TemporaryData[keyOf(collectType)] += Addnumber;
}

void GameTypeCollect::IsUpdateLocalCollectData(bool commit) {
  for (auto& [key, count] : Dic_TemporaryData) {
    if (commit) {
      prefs::setInt(key, prefs::getInt(key) + count);
    } else {
      count = 0;
    }
  }
}

int GameTypeCollect::GetCollectType(GameCollectType type) const { return prefs::getInt(keyOf(type)); }

void GameTypeCollect::Init() {
  logWarning("GameTypeCollect:Init");
  Dic_TemporaryData.clear();
  for (int kind = 0; kind < kKindCount; ++kind) prefs::erase(keyOf(Kind(kind)));
}
