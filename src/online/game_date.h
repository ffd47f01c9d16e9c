#pragma once

#include <map>

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "online/user_record.h"

namespace REDOZA {

// The player's online identity, the sync of their progress with the game server, and the ranking cache.
class mGameDate {
 public:
  // These belong to the meta-game and are defined in src/meta.
  class DailyData;
  struct TaskDataList;
  class TaskSystem;
  class ShopPanelData;

  // Identity (identity.cpp).
  static std::string GetPlayerName();
  static void GetPlayerName(const std::string& name);  // posts it; an empty name is ignored
  static std::string GetPlayerAvatar();                // "Item1" to "Item6", the last being the social picture
  static void GetPlayerAvatar(const std::string& item);
  static std::string GetPhoneIMEI();
  static std::string GetPhoneIMEI_ID();  // the guest account's id
  static std::string GetPhoneName();
  static std::string Randomname();
  // These three can be written only once.
  static std::string GetFacebook_ID();
  static void GetFacebook_ID(const std::string& id);
  static bool GetLocalFacebbookState();
  static void GetLocalFacebbookState(bool linked);
  static std::string GetServerID_Facebook();
  static void GetServerID_Facebook(const std::string& id);

  // Reading records (user_record.cpp).
  static std::optional<mServerDataList> ParserUserInfo(std::string_view reply);  // nothing unless a success
  static int TryGetInt(std::string_view text);                                   // -1 for what is no number
  static std::vector<int> GetListFormString(std::string_view text);

  // The start-up sync (account_sync.cpp). The callback runs only after a successful load.
  static void UpdateGameData(Action callback = {});
  // True at most once in two minutes.
  static bool CanGetDataFormServer();

  // The upload after a level (score_upload.cpp).
  static void UpdateLevelScore(int level, int score, int StarNumber, bool IsPost, bool IsShowUpdateRanking);

  // The social link (social_link.cpp, guest_merge.cpp). `failed` runs when a chain stops short of its action.
  static void FacebookLogic(Action callback = {});
  static void LoginFacebook_UpdateServer(Action action = {}, Action failed = {});
  static void RedozaDataServerID(std::string guestId, std::string socialId, Action action, Action failed = {});
  static std::string RedozaDataServerID_LevelData(const std::string& guestList, const std::string& socialList);

  // The ranking cache (ranking_cache.cpp): rows of one level, by rank and by the player's own id.
  static void GetRankingData(int level, int limit, Action action);
  static void GetRankingData(int level, int skip, int limit, Action action);
  // A probe asks only for the player's own rank, so when it finds none it leaves the other rows alone.
  static void ParserRankingData(
      const std::string& userId, std::string_view reply, const Action& action, bool isProbe = false);
  static std::string GetUserItemInfo(const std::string& key, std::string_view field);  // empty when not cached
  static void CleanRankingDataDic();
  static Picture Dic_User_avatar_Get(const std::string& userId);

  static inline bool GetRankingDataFaile = false;  // the last reply had no rows
  static inline std::map<std::string, Picture> Dic_User_avatar;

 private:
  enum class Sync { StartUp, AfterLink };

  static void fetchAccount(Sync kind, Action callback, Action failed);
  static bool UpdateLocalData(Sync kind);
  static void linkAndReload(Action callback);
};

}  // namespace REDOZA

using REDOZA::mGameDate;
