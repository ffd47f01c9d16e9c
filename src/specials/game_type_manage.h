#pragma once

struct GameTypeManage {
  // What a daily task can ask for.
  enum class GameCollectType { blue, none, green, red, violet, yellow, stone, soap, bomb, lightning };
};
