#pragma once

#include "engine/core/object.h"
#include "kits/social/social.h"

namespace kits {

// A social network with one member. A login shows a dialog that says it is simulated; nothing leaves the machine.
// Like a real kit, it remembers the login across runs.
class SimulatedSocial final : public Social {
 public:
  enum class Answer { AskPlayer, Accept, Cancel, Fail };

  struct Member {
    std::string id = "100200300";
    std::string name = "Robin Meadow";
  };

  // The script.
  Member member;
  std::string pictureHost;  // scheme and host of the member's picture
  Answer loginAnswer = Answer::AskPlayer;
  bool failsToInitialise = false;
  bool queriesFail = false;
  float replySeconds = 0;  // at least a tick

  // The record.
  int activations = 0;
  std::vector<std::vector<std::string>> logins;  // the permissions that each asked for
  std::vector<std::string> queries;
  std::vector<Link> sharedLinks;

  // Tells the game that a screen of the network has taken its place, or given it back.
  void showGame(bool shown) const;

  bool initialised() const override { return initialised_; }
  void initialise(std::function<void()> done, std::function<void(bool)> gameShown) override;
  void activateApp() override { ++activations; }
  std::optional<AccessToken> accessToken() const override;
  void logIn(std::vector<std::string> readPermissions, Callback done) override;
  void logOut() override;
  void query(const std::string& graphPath, Callback done) override;
  void shareLink(const Link& link, Callback done) override;

 private:
  void later(engine::Action action);
  Result finishLogin(Answer answer);
  Result answerTo(const std::string& graphPath) const;

  bool initialised_ = false;
  engine::Signal<bool> gameShown_;
  engine::Ref<engine::Component> timer_;
  engine::Ref<engine::Object> dialog_;
};

SimulatedSocial& simulatedSocial();

}  // namespace kits
