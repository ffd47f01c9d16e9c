#pragma once

#include "common/prelude.h"
#include "engine/net/http.h"
#include "online/user_record.h"

// The one client of the game's server; docs/server-protocol.md has the wire format. Nothing is queued or retried.
// A callback runs only after a successful transfer, and must read Get_Server_Get_Data() at once.
// `failed` runs instead of it when the request fails or cannot be sent.
class mServer : public Component {
 public:
  enum class Loading { Loading, LoadSuccess, LoadFaild };

  // The members of a user record.
  struct userInfoList {
    static constexpr const char* rank = "rank";
    static constexpr const char* user_id = "user_id";
    static constexpr const char* user_name = "user_name";
    static constexpr const char* avatar = "avatar";
    static constexpr const char* summary = "summary";
    static constexpr const char* country = "country";
    static constexpr const char* coin = "coin";
    static constexpr const char* diamond = "diamond";
    static constexpr const char* physicalpower = "physicalpower";
    static constexpr const char* unlockmusic = "unlockmusic";
    static constexpr const char* unlockball = "unlockball";
    static constexpr const char* star = "star";
    static constexpr const char* crown = "crown";
    static constexpr const char* speed = "speed";
    static constexpr const char* is_vip = "is_vip";
    static constexpr const char* level = "level";
    static constexpr const char* room_id = "room_id";
    static constexpr const char* point = "point";
    static constexpr const char* user_data = "user_data";
  };

  using TextCallback = std::function<void(const std::string&)>;

  static mServer& Instance();

  // The linked social account, else the guest account; empty before the first successful sync.
  std::string GetUserID() const;
  // The body of the last successful reply; empty for none.
  const std::string& Get_Server_Get_Data() const { return Server_Get_Data; }
  // The state of whichever GET started or ended last. The loading widgets follow it.
  Loading mLoading() const { return EampLoading; }
  void mLoading(Loading state);

  // Accounts.
  void QuickLogin(const std::string& imei, const std::string& user_name, Action callback, Action failed = {});
  void GetUserInfo(const std::string& user_id, Action callback, Action failed = {});
  void UpdateUserInfo(
      const std::string& user_id, const std::string& field, const std::string& value, Action callback = {});
  // The same for the player's current account.
  void updateOwnRecord(const std::string& field, const std::string& value) {
    UpdateUserInfo(GetUserID(), field, value);
  }
  // Posts the record's user_id with its seven writable members.
  void UpdateUserInfo(const mServerDataList& record, Action callback = {}, Action failed = {});
  void Register(const std::string& account, const std::string& password, const std::string& user_name,
      const std::string& avatar, Action callback = {});
  void Login(const std::string& account, const std::string& password, Action callback = {});
  void ThridLogin(const std::string& openid, const std::string& user_name, Action callback = {});
  void CleanServerIDData() {}

  // Rankings.
  void AddLevelScore(const std::string& user_id, int level, int score, Action callback = {}, Action failed = {});
  void CleanLevelScore(const std::string& user_id, int level, Action callback = {});
  void GetRankingData(
      const std::string& user_id, int level, int skip, int limit, std::string_view is_fan, Action callback);
  static std::string rankingUrl(const std::string& user_id, int level, int skip, int limit, std::string_view is_fan);

  // Tasks, the star chest, the daily sign-in and the wheel.
  void SetTaskSystem_level(const std::string& user_id, const std::string& get_level, Action callback = {});
  void SetRewardSystem_star(const std::string& user_id, const std::string& get_start, Action callback = {});
  void GetRewardSystem_TaskSystemData(const std::string& user_id, Action callback);
  void DailyServer_QuickLogin(Action callback);
  void DailyServer_Rewardlist(const std::string& user_id, Action callback);
  void DailyServer_GetReward(
      const std::string& user_id, const std::string& reward_id, Action callback, Action failed = {});
  // The callback gets the reply, or "false" when the request failed.
  void GetTurntableData(const std::string& url, TextCallback callback);

  // Another player's social picture, from its file or else the network, kept in mGameDate::Dic_User_avatar.
  void GetUserAvatar(const std::string& user_id);

 private:
  void onCreate() override;
  void onAppQuit() override;

  Routine Server_Post(std::string url, http::Form form, Action callback, Action failed = {});
  Routine Server_Get(std::string url, Action callback, Action failed = {});
  Routine Server_Get(std::string url, TextCallback callback);
  Routine DownLoadAvatar(std::string user_id);
  bool beginGet();

  static inline Ref<mServer> instance;

  std::string BaseUrl;
  std::string Server_Get_Data;
  Loading EampLoading = Loading::Loading;
};
