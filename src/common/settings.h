#pragma once

#include <string>

// Hosts, keys and unit ids of the outside services: all that differs between one publisher's build and another's.
struct Settings {
  std::string productionHost = "game.popcomb.example";
  std::string testHost = "test.popcomb.example";

  std::string graphUrl = "http://graph.social.example";

  std::string promotionUrl = "promo.popcomb.example/";
};

inline Settings& settings() {
  static Settings record;
  return record;
}
