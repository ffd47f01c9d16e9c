/*
 * Turns server replies into records. A reply is first unwrapped to its payload, then each object
 * is copied through one table of member names, which the lookup by name reads too. An empty
 * optional means that the payload has the wrong shape; a ranking without rows is a valid, empty
 * list.
 */
#include "online/user_record.h"

#include "online/game_date.h"
#include "online/json_text.h"
#include "online/server_client.h"

namespace {

using Name = mServer::userInfoList;
using Record = mServerDataList;

constexpr std::pair<const char*, std::string Record::*> kMembers[] = {
    {Name::rank, &Record::rank},
    {Name::user_id, &Record::user_id},
    {Name::user_name, &Record::user_name},
    {Name::avatar, &Record::avatar},
    {Name::summary, &Record::summary},
    {Name::country, &Record::country},
    {Name::coin, &Record::coin},
    {Name::diamond, &Record::diamond},
    {Name::physicalpower, &Record::physicalpower},
    {Name::unlockmusic, &Record::unlockmusic},
    {Name::unlockball, &Record::unlockball},
    {Name::star, &Record::star},
    {Name::crown, &Record::crown},
    {Name::speed, &Record::speed},
    {Name::is_vip, &Record::is_vip},
    {Name::level, &Record::level},
    {Name::room_id, &Record::room_id},
    {Name::point, &Record::point},
    {Name::user_data, &Record::user_data},
};

// The envelope's "data"; null unless the reply is a success.
Json dataOf(std::string_view reply) {
  Json envelope = parseJson(reply);
  if (memberOf(memberOf(envelope, "head"), "msg") != "success") return nullptr;
  return std::move(envelope["data"]);
}

Record recordOf(const Json& object) {
  Record record;
  for (const auto& [name, member] : kMembers) record.*member = textOf(object, name);
  return record;
}

}  // namespace

std::optional<mServerDataList> mGameDate::ParserUserInfo(std::string_view reply) {
  const Json data = dataOf(reply);
  if (!data.is_object()) return {};
  return recordOf(data);
}

std::optional<std::vector<mServerDataList>> readRankingRows(
    std::string_view reply, std::initializer_list<const char*> required) {
  const Json data = dataOf(reply);
  if (!data.is_array()) return {};

  std::vector<Record> rows;
  for (const Json& row : data) {
    const auto present = [&row](const char* name) { return row.contains(name); };
    // One bad row rejects the whole ranking: if the second of three lacks a required name, nothing
    // is returned. With no names required, any object passes.
    if (!row.is_object() || !std::ranges::all_of(required, present)) return {};
    rows.push_back(recordOf(row));
  }
  return rows;
}

bool endsWithOwnRow(const std::vector<mServerDataList>& rows, std::string_view userId) {
  // The emptiness test must come first, because back() on an empty vector is undefined.
  return !rows.empty() && rows.back().user_id == userId;
}

std::string fieldOf(const mServerDataList& record, std::string_view name) {
  for (const auto& [memberName, member] : kMembers) {
    // One side is a string_view, so this compares text and not pointers.
    if (memberName == name) return record.*member;
  }
  return {};
}

// Unreadable text gives -1, which cannot be told from a real -1.
int mGameDate::TryGetInt(std::string_view text) { return parseInt(text).value_or(-1); }

std::vector<int> mGameDate::GetListFormString(std::string_view text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  // A piece that is no number still takes its place, so later numbers keep their positions:
  // "3,x,5" gives 3, -1, 5.
  for (const std::string& piece : split(text, ',')) numbers.push_back(TryGetInt(piece));
  return numbers;
}
