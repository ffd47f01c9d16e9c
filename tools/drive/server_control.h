#pragma once

#include "drive/driver.h"
#include "online/user_record.h"
#include "standin/service.h"

// Seeds, reads and disturbs the local server of a driven game. It records the game's requests from its making on.
// Seeding and reading go past the network, the scripts and the record.
class ServerControl {
 public:
  using Fields = decltype(standin::Request::fields);

  explicit ServerControl(Driver& driver);

  standin::Reply call(std::string method, std::string path, Fields fields = {});
  // The id of the account for that device or social id, made if need be, with those members overwritten.
  std::string account(const std::string& imei, Fields members = {});
  mServerDataList record(const std::string& userId);
  void addScore(const std::string& userId, int level, int point);
  // "Player1" to "Player<count>" in that order, with 100 * count points down to 100.
  void addPlayers(int level, int count);

  // The requests for that path ("" for all) since the last forgetRequests, oldest first. A request is certain to
  // be among them one tick after the game made it.
  std::vector<standin::Request> requests(std::string_view path = "");
  void forgetRequests();

  // A path of "*" means all.
  void fail(const std::string& path, int status = standin::kServerError);
  void reply(const std::string& path, std::string body);
  // Replies to URLs that contain the text come that much game time late.
  void slow(const std::string& urlPart, float seconds);
  void down();
  // Ends fail, reply and down.
  void up();

 private:
  standin::Service& service_;
  std::vector<standin::Request> requests_;
};
