#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"

// Carries out one line of the driver's language (see docs/driver.md). The reply has "ok", and "error" when it is false.
nlohmann::json runCommand(Driver& driver, const std::string& line);
