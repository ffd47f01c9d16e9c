#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kits {

// What the game asks of the social network. Callbacks come on the main thread, never inside the call that asked.
class Social {
 public:
  struct Result {
    bool cancelled = false;
    std::string error = {};
    std::string text = {};  // the JSON answer to a query
  };

  struct AccessToken {
    std::string userId;
    std::vector<std::string> permissions;
  };

  struct Link {
    std::string url;
    std::string title;
    std::string description;
    std::string pictureUrl;
  };

  using Callback = std::function<void(const Result&)>;

  virtual ~Social() = default;

  virtual bool initialised() const = 0;
  // `gameShown` hears false when a screen of the network takes the game's place, and true when it is back.
  virtual void initialise(std::function<void()> done, std::function<void(bool)> gameShown) = 0;
  virtual void activateApp() = 0;

  // There is a token exactly while somebody is logged in.
  virtual std::optional<AccessToken> accessToken() const = 0;
  virtual void logIn(std::vector<std::string> readPermissions, Callback done) = 0;
  virtual void logOut() = 0;

  virtual void query(const std::string& graphPath, Callback done) = 0;
  virtual void shareLink(const Link& link, Callback done) = 0;
};

Social& social();

}  // namespace kits
