#pragma once

#include <nlohmann/json.hpp>

#include "standin/route.h"

namespace standin {

// Clients rely on the order of members, so it is kept as written.
using Json = nlohmann::ordered_json;

Reply jsonReply(const Json& body);
// {"head":{"msg":"success"},"data":...}
Reply success(const Json& data = Json::object());
Reply failure(std::string_view message);
// {"code":200,"result":...}, the form of the task and sign-in replies.
Reply result(const Json& value);

// A user record or ranking row with all of its members, each empty.
Json blankRecord();

// The request's user id; refuses the request when no account has it.
const std::string& knownUser(const Request& request, const Context& context);

}  // namespace standin
