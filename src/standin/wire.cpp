/*
 * Builds the JSON envelopes that routes answer with, and looks up the user that a request names.
 */
#include "standin/wire.h"

#include "standin/database.h"

namespace standin {

// Invalid UTF-8, which dump() would throw on by default, is replaced instead.
Reply jsonReply(const Json& body) { return {body.dump(-1, ' ', false, Json::error_handler_t::replace)}; }

Reply success(const Json& data) { return jsonReply({{"head", {{"msg", "success"}}}, {"data", data}}); }

// The HTTP status stays 200; only the message tells a client of the failure.
Reply failure(std::string_view message) { return jsonReply({{"head", {{"msg", message}}}, {"data", Json::object()}}); }

Reply result(const Json& value) { return jsonReply({{"code", static_cast<int>(kOk)}, {"result", value}}); }

// Routes overwrite members in place, which keeps their order; a name not listed here would land at
// the end.
Json blankRecord() {
  Json record;
  for (const char* member :
      {"user_id", "user_name", "rank", "avatar", "summary", "country", "coin", "diamond", "physicalpower",
          "unlockmusic", "unlockball", "star", "crown", "speed", "is_vip", "level", "room_id", "point", "user_data"}) {
    record[member] = "";
  }
  return record;
}

// A missing field is refused with 400, an unknown id with 404. The result refers into the request.
const std::string& knownUser(const Request& request, const Context& context) {
  const std::string& id = request.text("user_id");
  if (context.database.run("SELECT 1 FROM accounts WHERE user_id = ?", {id}).empty()) {
    throw Refusal(kNotFound, "unknown user");
  }
  return id;
}

}  // namespace standin
