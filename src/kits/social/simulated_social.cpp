/*
 * Imitates a social network whose login lives in the preferences and whose replies come through
 * one timer. Logins, queries and shared links are recorded at once; later delays each reply by
 * replySeconds, and the result is worked out only when the timer fires. finishLogin writes the
 * user and permissions that accessToken reads back, and answerTo builds its JSON from that token
 * and member.
 */
#include "kits/social/simulated_social.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "kits/social/login_dialog.h"

namespace kits {
namespace {

using namespace engine;

constexpr const char* kUserKey = "SimulatedSocial_user";
constexpr const char* kPermissionsKey = "SimulatedSocial_permissions";

}  // namespace

SimulatedSocial& simulatedSocial() {
  static SimulatedSocial kit;
  return kit;
}

Social& social() { return simulatedSocial(); }

void SimulatedSocial::later(Action action) {
  if (!timer_) {
    // Created on first use and kept across scenes, so a scene change does not lose a pending
    // reply.
    timer_ = Object::create("SimulatedSocial")->add<Component>();
    timer_->object().keepAcrossScenes();
  }
  timer_->after(replySeconds, std::move(action));
}

void SimulatedSocial::initialise(std::function<void()> done, std::function<void(bool)> gameShown) {
  gameShown_.connect(std::move(gameShown));
  later([this, done] {
    // Set before done runs, so the caller can ask initialised() there; done is called after a
    // failure too.
    initialised_ = !failsToInitialise;
    done();
  });
}

void SimulatedSocial::showGame(bool shown) const { gameShown_.emit(shown); }

std::optional<Social::AccessToken> SimulatedSocial::accessToken() const {
  if (!prefs::has(kUserKey)) return {};
  return AccessToken{prefs::getString(kUserKey), split(prefs::getString(kPermissionsKey), ',')};
}

void SimulatedSocial::logIn(std::vector<std::string> readPermissions, Callback done) {
  logins.push_back(std::move(readPermissions));
  const auto answer = [this, done](Answer given) { later([=, this] { done(finishLogin(given)); }); };
  if (loginAnswer != Answer::AskPlayer) return answer(loginAnswer);

  if (dialog_) dialog_->remove();
  dialog_ =
      showLoginDialog(member.name, [answer](bool accepted) { answer(accepted ? Answer::Accept : Answer::Cancel); });
}

Social::Result SimulatedSocial::finishLogin(Answer answer) {
  if (answer == Answer::Cancel) return {.cancelled = true};
  if (answer == Answer::Fail) return {.error = "simulated login failure"};
  prefs::setString(kUserKey, member.id);
  // Joined with commas because accessToken splits on them: "email" and "friends" are stored as
  // "email,friends".
  prefs::setString(kPermissionsKey, fmt::to_string(fmt::join(logins.back(), ",")));
  return {};
}

void SimulatedSocial::logOut() {
  prefs::erase(kUserKey);
  prefs::erase(kPermissionsKey);
}

void SimulatedSocial::query(const std::string& graphPath, Callback done) {
  queries.push_back(graphPath);
  later([=, this] { done(answerTo(graphPath)); });
}

Social::Result SimulatedSocial::answerTo(const std::string& graphPath) const {
  // Read when the reply is due, so a logout after query still leads to the error below.
  const std::optional<AccessToken> token = accessToken();
  if (!token) return {.error = "nobody is logged in"};
  if (queriesFail) return {.error = "simulated query failure"};

  const nlohmann::json picture = {{"data", {{"url", pictureHost + "/" + token->userId + "/picture?type=large"}}}};
  const nlohmann::json profile = {{"id", token->userId}, {"name", member.name}, {"picture", picture}};
  // A path such as "me/picture" gets the bare picture object; other paths get the profile with
  // that object inside.
  return {.text = (graphPath.ends_with("/picture") ? picture : profile).dump()};
}

void SimulatedSocial::shareLink(const Link& link, Callback done) {
  sharedLinks.push_back(link);
  later([done] { done({}); });
}

}  // namespace kits
