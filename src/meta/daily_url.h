#pragma once

#include <string>

// The addresses of the sign-in service, and the account that the sign-in keeps for itself.
class DailyUrl {
 public:
  static std::string Sign_rewardlist(const std::string& user_id);
  static std::string Sign_getreward(const std::string& user_id, const std::string& reward_id);

  static std::string GetDailyUser_id();
  static void GetDailyUser_id(const std::string& id);  // only the first one is kept

 private:
  static std::string BaseUrl();
};
