/*
 * Turns the server's user data between JSON text and its two string fields. Reading goes through
 * readUserData, which answers unusable text with a default record, so callers need no error
 * handling of their own.
 */
#include <nlohmann/json.hpp>

#include "progress/game_data.h"

namespace {

std::string textOf(const nlohmann::json& record, const char* member) {
  const auto found = record.find(member);
  return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

MGameDataInfo::Server_user_data readUserData(const std::string& data) {
  if (data.empty()) return {};
  // With exceptions switched off, malformed text gives a discarded value, which fails the
  // is_object check below just as an array or a bare number does.
  const auto record = nlohmann::json::parse(data, nullptr, false);
  if (!record.is_object()) {
    logWarning("The server's user data cannot be read");
    return {};
  }
  return {textOf(record, "NewbieGift"), textOf(record, "other")};
}

}  // namespace

std::string MGameDataInfo::Write_User_data(const std::string& newbieGfit, const std::string& mother) {
  // dump() throws if either string is not valid UTF-8. The pair "true" and "x" becomes
  // {"NewbieGift":"true","other":"x"}.
  return nlohmann::json{{"NewbieGift", newbieGfit}, {"other", mother}}.dump();
}

void MGameDataInfo::Parse_User_data(const std::string& data) {
  // Only the exact string "true" counts, as textOf turns a JSON boolean into empty text. The flag
  // is set here but never cleared.
  if (readUserData(data).NewbieGift == "true") IsBuyNewbieGiftbag(true);
}

std::string MGameDataInfo::Get_ParseUserData_newbieGfit(const std::string& data) {
  return readUserData(data).NewbieGift;
}
