#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// One kind of input that comes from outside the game, and the code that reads it.
struct FuzzTarget {
  std::string name;
  std::vector<std::string> examples;             // good inputs, which are damaged
  std::function<void(const std::string&)> read;  // anything it throws is a fault
  std::function<void()> check = [] {};           // after all runs
};

// `assets` is the built assets folder. The local server keeps its data under `scratch`.
std::vector<FuzzTarget> fuzzTargets(const std::filesystem::path& assets, const std::filesystem::path& scratch);
