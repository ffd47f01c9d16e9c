/*
 * Defines the kinds of input to fuzz, each with a name, good examples and a function that feeds
 * one damaged text to the game's readers. Examples come from the built assets, from literals, or
 * from a local server run in the scratch folder. A reader may reject a text in its own way, but an
 * exception that leaves the function counts as a fault. The server kind also has a check of what
 * was written to the scratch folder.
 */
#include "fuzz/targets.h"

#include "board/level_file.h"
#include "engine/core/time.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "meta/reward_item.h"
#include "meta/sign_in_rules.h"
#include "meta/task_state.h"
#include "meta/wheel_table.h"
#include "online/social_network.h"
#include "online/user_record.h"
#include "services/promotion_feed.h"
#include "standin/service.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;

std::string contentsOf(const fs::path& file) {
  std::optional<std::string> contents = engine::files::read(file);
  if (!contents) throw std::runtime_error("cannot read " + file.string());
  return *contents;
}

// Returns at most that many contents, searching subfolders too.
std::vector<std::string> filesIn(const fs::path& folder, std::string_view ending, std::size_t most) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().string().ends_with(ending)) found.push_back(entry.path());
  }
  // Directory order is unspecified, and the fuzzer picks examples by index, so without sorting the
  // same seed could give other inputs.
  std::ranges::sort(found);
  std::vector<std::string> contents;
  for (std::size_t index = 0; index < found.size() && index < most; ++index)
    contents.push_back(contentsOf(found[index]));
  return contents;
}

FuzzTarget levels(const fs::path& assets) {
  return {"level", filesIn(assets / "levels", ".txt", 120), [](const std::string& text) {
            // LevelFileError is the proper refusal of a bad level and is no fault; any other
            // exception is. parseLevelMode stands outside the try, so it may not throw even that
            // one.
            try {
              parseLevelFile(text);
            } catch (const LevelFileError&) {
            }
            parseLevelMode(text, ModeGame::Vertical);
          }};
}

FuzzTarget pictures(const fs::path& assets) {
  constexpr std::size_t kSmallPictures = 8;
  std::vector<std::string> examples;
  for (std::string& png : filesIn(assets / "art" / "ui", ".png", 200)) {
    // Keeps the first eight pictures below 20,000 bytes, in path order, and passes over larger
    // ones.
    if (png.size() < 20'000 && examples.size() < kSmallPictures) examples.push_back(std::move(png));
  }
  return {"picture", examples, [](const std::string& bytes) { engine::decodePicture(bytes); }};
}

FuzzTarget gifs(const fs::path& assets) {
  return {"gif", filesIn(assets / "promotion", ".gif", 3), [](const std::string& bytes) { engine::decodeGif(bytes); }};
}

FuzzTarget feed(const fs::path& assets) {
  return {"feed", {contentsOf(assets / "promotion" / std::string(kPromotionFeedPath))},
      [](const std::string& xml) { readPromotionFeed(xml); }};
}

// What the local server says to the game, and what a stranger's server might say instead.
FuzzTarget replies(const fs::path& scratch) {
  // Needed only while the examples are made: the bodies are copied out as strings, and the service
  // ends with this function.
  standin::Service service(scratch / "replies", scratch / "replies", [] { return std::chrono::system_clock::now(); });
  const auto ask = [&](const char* method, const char* path, decltype(standin::Request::fields) fields) {
    return service.answer({method, path, "", std::move(fields)}).body;
  };
  // Signing in comes first, because the requests below need the id of an account that exists.
  const std::string login = ask("POST", "/user", {{"imei", "phone"}, {"user_name", "Ann"}});
  const std::string id = signInUserIdIn(login);
  std::vector<std::string> examples{login, ask("GET", "/user/msg", {{"aim_user_id", id}}),
      ask("GET", "/song/record", {{"user_id", id}, {"song_id", "3"}, {"skip", "0"}, {"limit", "10"}}),
      ask("GET", "/sign/rewardlist", {{"user_id", id}}), ask("GET", "/sign/get_record", {{"user_id", id}}),
      ask("GET", "/lottery/get_conf", {}),
      R"({"id":"12345","name":"Ann","picture":{"data":{"url":"https://example.com/a.png"}}})"};
  // Each text goes through all the readers, whichever request it answered, so they also meet
  // well-formed replies of the wrong shape.
  return {"reply", examples, [](const std::string& reply) {
            parseRewardList(reply);
            signInUserIdIn(reply);
            taskState::claimedLevelIn(reply);
            withServerPrizes(WheelTable(8), reply);
            readRankingRows(reply, {"user_id", "point"});
            readSocialProfile(reply);
          }};
}

// Values read back from the preferences, which a damaged or edited file may hold.
FuzzTarget storedValues() {
  // As with the replies, each text is given to all four parsers and not just to the one it suits.
  return {"stored", {"2026-03-10T12:00:00", "12", "0.75", "-3", "1,200", "5,1,30"}, [](const std::string& text) {
            DateTime::parse(text);
            engine::parseInt(text);
            engine::parseFloat(text);
            parseReward(text);
          }};
}

// Requests to the local server, from any program on the machine. It must not write outside its own folder.
FuzzTarget requests(const fs::path& scratch) {
  const fs::path folder = scratch / "server";
  // Shared with the read function, which outlives this call. One service takes all the inputs, so
  // what earlier requests stored is there for later ones.
  auto service = std::make_shared<standin::Service>(folder, folder, [] { return std::chrono::system_clock::now(); });
  const std::vector<std::string> examples{"POST /user imei=phone user_name=Ann",
      "GET /user/msg aim_user_id=0123456789abcdef0123456789abcdef",
      "POST /userupdate user_id=0123456789abcdef0123456789abcdef user_name=Bo coin=20 user_data=x",
      "GET /song/record user_id=a song_id=3 skip=0 limit=10",
      "POST /song/record user_id=a song_id=3 point=100 action=0", "POST /sign/record user_id=a get_level=5",
      "GET /sign/get_record user_id=a", "GET /sign/rewardlist user_id=a", "GET /sign/getreward user_id=a reward_id=1",
      "GET /lottery/get_conf", "GET /a/picture", "GET /V2/GameAndroid.xml", "GET /moon_moo/icon.png",
      "GET /moon_moo/animation.gif"};
  const auto read = [service](const std::string& line) {
    std::vector<std::string> words = engine::split(line, ' ');
    // A line of one word gives a request with an empty path.
    standin::Request request{words.at(0), words.size() > 1 ? words[1] : "", "", {}};
    for (std::size_t index = 2; index < words.size(); ++index) {
      const std::size_t equals = words[index].find('=');
      // "coin=20" sets coin to 20; a word without an equals sign becomes a field with an empty
      // value.
      request.fields[words[index].substr(0, equals)] =
          equals == std::string::npos ? "" : words[index].substr(equals + 1);
    }
    service->serve(request);
  };
  // A path such as ../x taken from the server's folder lands directly in scratch, where this finds
  // it. The "replies" folder is allowed because the reply examples are made there.
  const auto check = [scratch, folder] {
    for (const auto& entry : fs::directory_iterator(scratch)) {
      if (entry.path() != folder && entry.path().filename() != "replies")
        throw std::runtime_error("the server wrote " + entry.path().string());
    }
  };
  return {"server", examples, read, check};
}

}  // namespace

// Builds all the kinds, even when only some will run, so an unreadable asset stops the program
// before the first input.
std::vector<FuzzTarget> fuzzTargets(const fs::path& assets, const fs::path& scratch) {
  return {levels(assets), pictures(assets), gifs(assets), feed(assets), replies(scratch), storedValues(),
      requests(scratch)};
}
