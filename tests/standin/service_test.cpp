#include "standin/service.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/strings.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using Fields = decltype(standin::Request::fields);

class LocalService : public testing::Test {
 protected:
  void SetUp() override { restart(); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // emplace destroys the old service before it builds the new one, so what the new one knows must
  // come from the folder. The clock captures this rather than a value, so a later change of now is
  // seen by the next request.
  void restart() {
    service.emplace(folder, folder, [this] { return std::chrono::system_clock::time_point(now); });
  }

  standin::Reply get(std::string path, Fields fields) { return service->answer({"GET", path, "", fields}); }
  standin::Reply post(std::string path, Fields fields) { return service->answer({"POST", path, "", fields}); }

  // The name is sent as the imei too, so logging in again under the same name leads back to the
  // same account.
  std::string logIn(const std::string& name) {
    return json::parse(post("/user", {{"imei", name}, {"user_name", name}}).body)["data"]["user_id"];
  }

  json record(const std::string& id) { return json::parse(get("/user/msg", {{"aim_user_id", id}}).body); }

  // The reply is dropped: a score that was refused shows only in a later ranking. The song is 3
  // here and in ranking, and the two must stay alike.
  void score(const std::string& id, int point, const char* action = "0") {
    post("/song/record", {{"user_id", id}, {"song_id", "3"}, {"point", std::to_string(point)}, {"action", action}});
  }

  // Each row as "rank name points", with a star on the rows that carry an id.
  std::vector<std::string> ranking(const std::string& id, int skip, int limit) {
    const Fields query = {
        {"user_id", id}, {"song_id", "3"}, {"skip", std::to_string(skip)}, {"limit", std::to_string(limit)}};
    const json reply = json::parse(get("/song/record", query).body);
    std::vector<std::string> rows;
    for (const json& row : reply["data"]) {
      // A member that is missing reads as empty text, but one that is a number throws, so rank and
      // points are held to be strings. Rows without an id carry "-" in its place.
      rows.push_back(row.value("rank", "") + " " + row.value("user_name", "") + " " + row.value("point", "") +
                     (row["user_id"] == "-" ? "" : "*"));
    }
    return rows;
  }

  // The process id keeps test programs that run side by side apart. Tests within one process share
  // the path, which is why TearDown removes it.
  std::filesystem::path folder = testing::TempDir() + "popcomb-service-" + std::to_string(getpid());
  std::chrono::milliseconds now{1'773'144'000'000};
  std::optional<standin::Service> service;
};

TEST_F(LocalService, ANewRecordIsBlankAndBeginsWithIdAndName) {
  const std::string body = post("/user", {{"imei", "phone"}, {"user_name", "Ann"}}).body;
  // Matched as text because json sorts its members by name when it parses, which would hide their
  // order in the body.
  EXPECT_THAT(body,
      testing::ContainsRegex(R"(^\{"head":\{"msg":"success"\},"data":\{"user_id":"[0-9a-f]{32}","user_name":"Ann",)"));
  const json data = json::parse(body)["data"];
  EXPECT_EQ(data.size(), 19u);
  for (const char* member : {"coin", "unlockmusic", "unlockball", "is_vip", "user_data"}) EXPECT_EQ(data[member], "");
}

TEST_F(LocalService, AnAccountKeepsItsTextsAcrossLoginsAndRestarts) {
  const std::string id = logIn("Ann");
  // Holds a quote that ends an SQL string and one that ends a JSON string, so it comes back whole
  // only if both layers treat it as data.
  const std::string awkward = R"(O'Neil"); DROP TABLE accounts; --)";
  // "00" must stay text: kept as a number it would come back as 0. The second update names only
  // is_vip, and the coin must outlast it.
  post("/userupdate", {{"user_id", id}, {"user_name", awkward}, {"coin", "00"}});
  post("/userupdate", {{"user_id", id}, {"is_vip", "1"}});
  restart();

  // The account has another user_name by now, so the imei alone must find it.
  EXPECT_EQ(logIn("Ann"), id);
  const json data = record(id)["data"];
  EXPECT_EQ(data["user_name"], awkward);
  EXPECT_EQ(data["coin"], "00");
  EXPECT_EQ(data["is_vip"], "1");
  EXPECT_NE(record("nobody")["head"]["msg"], "success");
}

TEST_F(LocalService, ADamagedFileIsSetAside) {
  std::filesystem::create_directories(folder);
  // The service from SetUp exists already, so the damage is met while it answers a request. A run
  // of x lacks the header of an SQLite file.
  std::ofstream(folder / "server.sqlite") << std::string(4096, 'x');
  EXPECT_EQ(logIn("Ann").size(), 32u);
  EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(folder),
      [](const auto& entry) { return entry.path().string().find("damaged") != std::string::npos; }));
}

TEST_F(LocalService, RanksTheBestScoresAndRepeatsTheCallersRow) {
  const std::string ann = logIn("Ann"), bob = logIn("Bob"), cy = logIn("Cy"), dee = logIn("Dee");
  score(ann, 300);
  score(bob, 500);
  score(cy, 300);
  score(dee, 0);
  score(ann, 100);
  // Neither the lower 100 nor the repeated 300 may change Ann's place: her best stays 300, and she
  // stays ahead of Cy, who has as many points.
  score(ann, 300);

  // The caller's own row follows the page whatever skip and limit say, so Ann stands here twice.
  // Ranks count over the whole table: Bob skips two rows and is still told that he is first. With
  // a limit of 0 the own row is all that is left, and Dee, whose only score is 0, has none.
  EXPECT_THAT(ranking(ann, 0, 10), ElementsAre("1 Bob 500", "2 Ann 300*", "3 Cy 300", "2 Ann 300*"));
  EXPECT_THAT(ranking(bob, 2, 1), ElementsAre("3 Cy 300", "1 Bob 500*"));
  EXPECT_THAT(ranking(cy, 0, 0), ElementsAre("3 Cy 300*"));
  EXPECT_THAT(ranking(dee, 0, 0), ElementsAre());

  // Action "1" takes Bob's 500 away, where a plain lower score would have left it. Anna then leads
  // under her new name, and an empty id gets no row of its own.
  score(bob, 0, "1");
  post("/userupdate", {{"user_id", ann}, {"user_name", "Anna"}});
  EXPECT_THAT(ranking("", 0, 1), ElementsAre("1 Anna 300"));
}

TEST_F(LocalService, TheTaskRecordHasItsFixedForm) {
  const std::string id = logIn("Ann");
  post("/sign/record", {{"user_id", id}, {"get_level", "50"}});
  // The level is sent as text and must come back as a number. An empty id is answered with level
  // 0, not with an error.
  EXPECT_EQ(get("/sign/get_record", {{"user_id", id}}).body,
      R"({"code":200,"result":{"id":1,"get_start":0,"get_level":50}})");
  EXPECT_THAT(get("/sign/get_record", {{"user_id", ""}}).body, testing::EndsWith(R"("get_level":0}})"));
}

TEST_F(LocalService, ClaimsAreTimedAndLeadIntoTheSecondWeek) {
  const std::string id = logIn("Ann");
  const auto list = [&] { return json::parse(get("/sign/rewardlist", {{"user_id", id}}).body)["result"]; };
  EXPECT_EQ(list()["last_reward"], "0");
  EXPECT_EQ(list()["last_time"], "");
  EXPECT_EQ(list()["list"].size(), 14u);

  // Claiming 7, the end of the first week, is reported as 8, while 14 has nothing after it and
  // stays 14.
  for (const auto& [claimed, reported] : {std::pair{"1", "1"}, {"7", "8"}, {"14", "14"}}) {
    get("/sign/getreward", {{"user_id", id}, {"reward_id", claimed}});
    EXPECT_EQ(list()["last_reward"], reported);
  }
  // Only now_time may follow the clock; last_time keeps the moment of the claim, 5000 ms earlier.
  now += std::chrono::seconds(5);
  EXPECT_EQ(list()["last_time"], "1773144000000");
  EXPECT_EQ(list()["now_time"], "1773144005000");
}

TEST_F(LocalService, TheRewardListAndTheWheelHaveTheirFixedForms) {
  const std::string list = get("/sign/rewardlist", {{"user_id", logIn("Ann")}}).body;
  // The pattern must match the whole body, and its .* skips over the rows after the first, which
  // are checked one by one below.
  EXPECT_THAT(list, testing::MatchesRegex(R"(\{"code":200,"result":\{"last_reward":"0","last_time":"","list":\[)"
                                          R"(\{"id":1,"reward":"1,20","detail":"","extra_reward":""\},.*\],)"
                                          R"("last_time_before":"","now_time":"1773144000000"\}\})"));
  const json rows = json::parse(list)["result"]["list"];
  ASSERT_EQ(rows.size(), 14u);
  for (int day = 1; const json& row : rows) {
    EXPECT_EQ(row["id"], day);
    const std::vector<std::string> reward = engine::split(row["reward"].get<std::string>(), ',');
    // A reward has a third part only if its first number is above 5: "1,20" has two. Days 7 and 14
    // alone have an extra reward, of three parts.
    EXPECT_EQ(reward.size(), std::stoi(reward.at(0)) > 5 ? 3u : 2u) << day;
    const std::string extra = row["extra_reward"];
    EXPECT_EQ(extra.empty() ? 0u : engine::split(extra, ',').size(), day % 7 == 0 ? 3u : 0u) << day;
    ++day;
  }

  const json wheel = json::parse(get("/lottery/get_conf", {}).body);
  EXPECT_EQ(wheel["head"]["msg"], "success");
  std::set<int> sectors;
  for (const json& sector : wheel["data"]["conf"]) {
    sectors.insert(sector["id"].get<int>());
    EXPECT_THAT(sector["item_id"].get<int>(), testing::AllOf(testing::Ge(1), testing::Le(5)));
    EXPECT_GT(sector["weight"].get<int>(), 0);
  }
  EXPECT_EQ(sectors, (std::set{1, 2, 3, 4, 5, 6, 7, 8}));
  // The set swallows duplicates, so the count is needed to rule out a sector that is listed twice.
  EXPECT_EQ(wheel["data"]["conf"].size(), 8u);
}

TEST_F(LocalService, RefusesWithAnErrorStatus) {
  const std::string id = logIn("Ann");
  // A bad field gets 400, an unknown user or path 404. "12x" begins with a valid number, so the
  // whole text must be parsed to refuse it, and 15 is one past the last of the 14 rewards.
  const std::pair<standin::Request, int> cases[] = {
      {{"POST", "/user", "", {{"imei", ""}, {"user_name", "x"}}}, 400},
      {{"POST", "/userupdate", "", {{"user_id", id}, {"imei", "x"}}}, 400},
      {{"POST", "/userupdate", "", {{"user_id", ""}, {"coin", "5"}}}, 404},
      {{"POST", "/song/record", "", {{"user_id", id}, {"song_id", "1"}, {"point", "12x"}}}, 400},
      {{"GET", "/song/record", "", {{"user_id", id}, {"song_id", "1"}, {"skip", "0"}, {"limit", "-1"}}}, 400},
      {{"GET", "/sign/getreward", "", {{"user_id", id}, {"reward_id", "15"}}}, 400},
      {{"GET", "/sign/getreward", "", {{"user_id", "nobody"}, {"reward_id", "1"}}}, 404},
      {{"GET", "/../picture", "", {}}, 404},
  };
  for (const auto& [request, status] : cases) EXPECT_EQ(service->answer(request).status, status) << request.path;
}

}  // namespace
