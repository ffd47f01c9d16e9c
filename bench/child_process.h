#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  nlohmann::json figures;       // the first line that it sent
  double secondsToFigures = 0;  // from just before it was started
  double peakMegabytes = 0;     // resident
};

// Runs a program and waits for it to end. It sends its figures as lines of JSON on file 3.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace bench
