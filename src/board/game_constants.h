#pragma once

#include <string>

#include "common/settings.h"

struct GameConfiguration {
  static inline bool Version_Debug = false;              // a test build, which talks to the test server
  static constexpr int Test_Version2_levelNumber = 101;  // a test build has three stars on every level below this
  static constexpr int Version_target = 300;             // the star chest's last reward

  // Without port and path.
  static std::string Server_url() {
    return "http://" + (Version_Debug ? settings().testHost : settings().productionHost);
  }
  static bool Text_version2_rewardSystem() { return Version_Debug; }
};

struct GameProperties {
  static constexpr float GamePointSpeed = 0.5f;
  static constexpr int ComboGrade = 40;  // points for a popped bubble
};

struct GameResourcePath {
  static constexpr const char* PeopleContral_starFly_Res2 = "AnimAndVfx/Vfx/Star/Prefabs/Star_Effects_02_UI";
};

struct BallString {
  static constexpr const char* BallTagString = "Ball";  // a booster bubble, or one that falls
  static constexpr const char* BallTagString_centerball = "centerball";
};
