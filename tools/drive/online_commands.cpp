/*
 * Carries out the "server" and "social" commands of the driver. serverCommand takes the next word
 * as a key into a table of handlers, makes a ServerControl for that one command, and lets the
 * handler read its own arguments and fill the reply. Arguments are consumed from left to right, so
 * the order of the reads in a handler is the syntax of its command. socialCommand needs no server
 * and just sets how the simulated login answers.
 */
#include "drive/online_commands.h"

#include <nlohmann/json.hpp>

#include "drive/server_control.h"
#include "kits/social/simulated_social.h"

namespace {

using nlohmann::json;

// The rest of the line, as NAME=VALUE words.
ServerControl::Fields fieldsOf(Arguments& arguments) {
  ServerControl::Fields fields;
  while (!arguments.empty()) {
    const std::string pair = arguments.word();
    const std::size_t equals = pair.find('=');
    // Splits at the first equals sign, so a value may hold more of them: a=b=c gives a the value
    // b=c. "coin=" gives an empty value, and a name written twice keeps the last one.
    if (equals == pair.npos) throw DriveError("a field is written NAME=VALUE");
    fields[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return fields;
}

// The path narrows only what is listed. Everything recorded so far is then forgotten, requests for
// other paths included.
void takeRequests(ServerControl& server, Arguments& arguments, json& reply) {
  reply["requests"] = json::array();
  for (const standin::Request& request : server.requests(arguments.rest())) {
    reply["requests"].push_back({{"method", request.method}, {"path", request.path}, {"fields", request.fields}});
  }
  server.forgetRequests();
}

void call(ServerControl& server, Arguments& arguments, json& reply) {
  const std::string method = arguments.word();
  const std::string path = arguments.word();
  const standin::Reply answer = server.call(method, path, fieldsOf(arguments));
  reply.update({{"status", answer.status}, {"body", answer.body}});
}

// Written as level, points, name and then fields. The name identifies the account, so using it
// again adds a score to the same player.
void addPlayer(ServerControl& server, Arguments& arguments, json& reply) {
  const int level = arguments.integer();
  const int point = arguments.integer();
  const std::string name = arguments.word();
  const std::string userId = server.account(name, fieldsOf(arguments));
  server.addScore(userId, level, point);
  reply["user_id"] = userId;
}

void addPlayers(ServerControl& server, Arguments& arguments, json&) {
  // Read in a statement of its own because C++ leaves the order of evaluating call arguments open;
  // two reads in one call could swap level and count.
  const int level = arguments.integer();
  server.addPlayers(level, arguments.integer());
}

void fail(ServerControl& server, Arguments& arguments, json&) {
  const std::string path = arguments.word();
  // The status may be left out, and is then kServerError.
  server.fail(path, arguments.empty() ? standin::kServerError : arguments.integer());
}

void scriptReply(ServerControl& server, Arguments& arguments, json&) {
  const std::string path = arguments.word();
  // The body is the whole rest of the line, so it may contain spaces.
  server.reply(path, arguments.rest());
}

void slow(ServerControl& server, Arguments& arguments, json&) {
  const std::string urlPart = arguments.word();
  server.slow(urlPart, arguments.number());
}

// Handlers share one signature to fit in the table, even those that use neither arguments nor
// reply.
const std::map<std::string, void (*)(ServerControl&, Arguments&, json&)> kServerCommands{
    {"requests", takeRequests},
    {"call", call},
    {"player", addPlayer},
    {"players", addPlayers},
    {"fail", fail},
    {"reply", scriptReply},
    {"slow", slow},
    {"down", [](ServerControl& server, Arguments&, json&) { server.down(); }},
    {"up", [](ServerControl& server, Arguments&, json&) { server.up(); }},
};

}  // namespace

void serverCommand(Driver& driver, Arguments& arguments, json& reply) {
  const std::string name = arguments.word();
  // Checked before the ServerControl is made, since making one already starts the recording; a
  // mistyped command thus leaves the server alone.
  if (!kServerCommands.contains(name)) throw DriveError("there is no command server " + name);
  ServerControl server(driver);
  kServerCommands.at(name)(server, arguments, reply);
}

void socialCommand(Driver&, Arguments& arguments, json&) {
  using Answer = kits::SimulatedSocial::Answer;
  const std::map<std::string, Answer> answers{
      {"ask", Answer::AskPlayer}, {"accept", Answer::Accept}, {"cancel", Answer::Cancel}, {"fail", Answer::Fail}};
  const std::string name = arguments.word();
  if (!answers.contains(name)) throw DriveError("the answer must be ask, accept, cancel or fail");
  // Sets the answer only; no login is started here.
  kits::simulatedSocial().loginAnswer = answers.at(name);
}
