#pragma once

#include <string>

// A summary of the player's data that can be kept on the device as "GAMEJSON.json".
struct mGameDataList {
  std::string mPhoneIEMI_Web_ID;
  std::string mUser_name;
  std::string LevelScore;
  std::string Coin;
  std::string Remove;
  std::string HavaProp;

  // A missing or unreadable file gives an empty record.
  static mGameDataList read();
  bool write() const;
};
