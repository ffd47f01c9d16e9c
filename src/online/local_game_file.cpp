/*
 * Reads and writes one JSON file through a single table of names and members, so both directions
 * use the same names, and each value is held as text.
 */
#include "online/local_game_file.h"

#include "engine/storage/files.h"
#include "online/json_text.h"

namespace {

constexpr std::pair<const char*, std::string mGameDataList::*> kMembers[] = {
    {"mPhoneIEMI_Web_ID", &mGameDataList::mPhoneIEMI_Web_ID},
    {"mUser_name", &mGameDataList::mUser_name},
    {"LevelScore", &mGameDataList::LevelScore},
    {"Coin", &mGameDataList::Coin},
    {"Remove", &mGameDataList::Remove},
    {"HavaProp", &mGameDataList::HavaProp},
};

std::filesystem::path file() { return engine::files::writableFolder() / "GAMEJSON.json"; }

}  // namespace

mGameDataList mGameDataList::read() {
  // An absent file becomes empty text, which parses to no object, so every lookup gives an empty
  // string.
  const Json stored = parseJson(engine::files::read(file()).value_or(""));
  mGameDataList record;
  for (const auto& [name, member] : kMembers) record.*member = textOf(stored, name);
  return record;
}

bool mGameDataList::write() const {
  Json stored;
  for (const auto& [name, member] : kMembers) stored[name] = this->*member;
  return engine::files::write(file(), stored.dump(-1, ' ', false, Json::error_handler_t::replace));
}
