#pragma once

#include <string_view>

// A shot bursts soap in its way and flies on; any other bubble stops it.
inline bool letsAShotThrough(std::string_view tag) { return tag == "soap"; }
