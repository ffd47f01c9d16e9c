/*
 * Keeps one preference key per unposted change, where the key's presence and not its value is the
 * mark.
 */
#include "online/unsent_changes.h"

#include "online/server_client.h"
#include "progress/game_data.h"

namespace unsentChanges {
namespace {

constexpr const char* kCoinsKey = "Unsent_coin";
constexpr const char* kAdRemovalKey = "Unsent_is_vip";

}  // namespace

void markCoins() { prefs::setInt(kCoinsKey, 1); }

void markAdRemoval() { prefs::setInt(kAdRemovalKey, 1); }

bool coinsMarked() { return prefs::has(kCoinsKey); }

bool adRemovalMarked() { return prefs::has(kAdRemovalKey); }

void accepted(std::string_view field, std::string_view value) {
  // The coins may have changed again while this post was under way.
  if (field == mServer::userInfoList::coin && parseInt(value) == MGameDataInfo::GetGem()) prefs::erase(kCoinsKey);
  // A stored 0 or unreadable text keeps the mark, since an empty optional never compares greater
  // than 0.
  if (field == mServer::userInfoList::is_vip && parseInt(value) > 0) prefs::erase(kAdRemovalKey);
}

}  // namespace unsentChanges
