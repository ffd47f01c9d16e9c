#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A user record of the game server, and also one row of a ranking. A member that the reply lacks stays empty.
struct mServerDataList {
  std::string rank;
  std::string user_id;
  std::string user_name;
  std::string avatar;
  std::string summary;
  std::string country;
  std::string coin;
  std::string diamond;
  std::string physicalpower;
  std::string unlockmusic;  // the best scores of all levels
  std::string unlockball;   // their stars
  std::string star;
  std::string crown;
  std::string speed;
  std::string is_vip;
  std::string level;
  std::string room_id;
  std::string point;
  std::string user_data;
};

// Nothing for a reply that is unreadable or no success, or when a row lacks one of the required members.
std::optional<std::vector<mServerDataList>> readRankingRows(
    std::string_view reply, std::initializer_list<const char*> required = {});

// The server repeats a ranked caller's own row after the rows asked for: whether these rows end with it. Rows that
// are none but that one leave nothing to list.
bool endsWithOwnRow(const std::vector<mServerDataList>& rows, std::string_view userId);

// The member of that name; empty for an unknown name.
std::string fieldOf(const mServerDataList& record, std::string_view name);
