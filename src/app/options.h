#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"

namespace CLI {
class App;
}

struct Options {
  std::filesystem::path dataDir;  // empty for the user's own
  engine::Vec2 size{720, 1280};
  std::string server;  // "HOST:PORT"; empty for the local one
  bool offline = false;
  bool verbose = false;
};

// Adds the options that every program which runs the game takes.
void addGameOptions(CLI::App& parser, Options& options);

// False when the program is to end at once, with that status: after --help, or one line about a bad option.
bool parseOptions(CLI::App& parser, int argc, char** argv, int& exitStatus);
