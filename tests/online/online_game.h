#pragma once

#include <gmock/gmock.h>

#include "drive/level_access.h"
#include "drive/server_control.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "kits/social/simulated_social.h"
#include "online/game_date.h"
#include "online/server_client.h"
#include "progress/game_data.h"
#include "shell/ui_manager.h"

// The real game with its local server, for a player who has reached level 3.
class OnlineGame : public testing::Test {
 protected:
  static constexpr int kLevel = 3;

  // The sign-in panel would open over the map by itself, so it gets no reward list.
  OnlineGame() {
    prepareToEnterLevel(kLevel, false);
    silenceSignIn();
  }

  void silenceSignIn() { server.fail("/sign/rewardlist"); }

  // An install that has been online before.
  std::string returningGuest(ServerControl::Fields members = {}) {
    const std::string id = server.account("Guest", std::move(members));
    prefs::setString("ServerID_IMEI", id);
    return id;
  }

  void sync() { game.wait(1); }

  void waitForMap() {
    const auto mapIsOpen = [this] { return game.scene() == "map" && game.panels() == Panels{"MainMenuPanel"}; };
    ASSERT_TRUE(game.waitUntil(mapIsOpen, 10));
    game.wait(2);
  }

  void openMap() {
    sync();
    game.tap("btn_play");
    waitForMap();
  }

  void open(UIPanelType panel) {
    server.forgetRequests();
    UIManager::Instance().PushPanel(panel);
  }

  void tapLevel(int level = kLevel) {
    server.forgetRequests();
    game.tap(fmt::format("Level{:02}", level));
  }

  // The values that the requests for that path gave that field.
  std::vector<std::string> sent(std::string_view path, std::string_view field) {
    std::vector<std::string> values;
    for (const standin::Request& request : server.requests(path)) {
      if (request.has(field)) values.push_back(request.text(field));
    }
    return values;
  }

  // Empty for a picture that was downloaded.
  std::string pictureOf(const std::string& path) { return game.find(path)->get<Image>()->picture->path; }

  using Panels = std::vector<std::string>;

  Driver game;
  ServerControl server{game};
};
