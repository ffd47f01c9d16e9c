/*
 * Reads and writes the player's stored values through prefs, mostly as overload pairs where the
 * call without a value reads and the one with a value writes. A coin change takes the widest path:
 * one call updates the store, the running copy in InitScript, the server's record and the
 * registered labels. The last opened level and its outcome are held in memory alone and are gone
 * after a restart.
 */
#include "progress/game_data.h"

#include "engine/ui/text.h"
#include "online/server_client.h"
#include "online/unsent_changes.h"
#include "progress/player_store.h"
#include "services/ad_manager.h"

int MGameDataInfo::GetGem() { return prefs::getInt("Gems"); }

void MGameDataInfo::GetGem(int coins) {
  if (coins < 0) return;
  // Has to come before the store is overwritten, because GetGem() reads the old amount from there.
  // An unchanged amount marks nothing but is still posted.
  if (coins != GetGem()) unsentChanges::markCoins();
  prefs::setInt("Gems", coins);
  InitScript::Gems = coins;

  const std::string amount = std::to_string(coins);
  mServer& server = mServer::Instance();
  server.UpdateUserInfo(server.GetUserID(), mServer::userInfoList::coin, amount);
  // A label may have been destroyed with its scene, so empty references are dropped before the
  // loop writes through the rest.
  std::erase_if(CoinTextNotifList, [](const Ref<Text>& label) { return !label; });
  for (const Ref<Text>& label : CoinTextNotifList) label->text = amount;
}

void MGameDataInfo::AddCointTextListener(Ref<Text> textListener) {
  // Registering a label twice has no effect. Its text is first written at the next coin change,
  // not here.
  if (std::ranges::count(CoinTextNotifList, textListener) == 0) CoinTextNotifList.push_back(textListener);
}

int MGameDataInfo::ShamSpendLife() { return prefs::getInt("shamSpendLife"); }

void MGameDataInfo::ShamSpendLife(int value) { prefs::setInt("shamSpendLife", value); }

int MGameDataInfo::checkRefreshFree() {
  const std::string today = DateTime::now().dayStamp();
  // The first call of a new day refills the count. The default "null" equals no day stamp, so a
  // new player gets the refill too.
  if (prefs::getString("freeLiveRefreshDate", "null") != today) {
    prefs::setString("freeLiveRefreshDate", today);
    prefs::setInt("freeLives", FreeLives);
  }
  return prefs::getInt("freeLives");
}

bool MGameDataInfo::IsRemoveAd() { return prefs::getInt("RemoveAD") > 0; }

void MGameDataInfo::IsRemoveAd(bool removed) {
  prefs::setInt("RemoveAD", removed ? 1 : 0);
  if (const auto ads = TalvernTools::AdmobManager::GetInstance()) ads->isAdRemoved = removed;
}

bool MGameDataInfo::IsBuyNewbieGiftbag() { return prefs::getString("IsBuyNewbieGiftbag") == "true"; }

void MGameDataInfo::IsBuyNewbieGiftbag(bool bought) {
  prefs::setString("IsBuyNewbieGiftbag", bought ? "true" : "false");
}

void MGameDataInfo::LastOpenLevel(int level) {
  mLastOpenLevel = level;
  logInfo("Last opened level: {}", level);
}

void MGameDataInfo::LastLevelIsWin(bool won) {
  mLastLevelIsWin = won;
  logInfo("Last level won: {}", won);
}

// The enumerator's name is the storage key, so renaming one would orphan the stock saved under the
// old name.
int GetGameData::GetGamePropData(BoostType mBoostType) { return prefs::getInt(enumName(mBoostType)); }

void GetGameData::AddGamePropData(BoostType mBoostType, int AddNumber) {
  prefs::setInt(enumName(mBoostType), GetGamePropData(mBoostType) + AddNumber);
  if (InitScript::Instance) InitScript::Instance->ReloadBoosts();
}

int GetGameData::GetOpeningLevel() { return prefs::getInt("OpenLevel"); }

const std::string& GetGameData::GetObjectNameFormDic_mainscript(Ref<Object> key) {
  auto known = Dic_mainscript_fixedballsString.find(key);
  if (known == Dic_mainscript_fixedballsString.end())
    known = Dic_mainscript_fixedballsString.emplace(key, key->name()).first;
  // Entries of a std::map do not move when others are added, so the returned reference stays
  // valid.
  return known->second;
}
