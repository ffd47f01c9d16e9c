#pragma once

#include <string>

namespace kits {

// Says for a moment, as the object "SimulatedStoreLink", that a phone would have opened this store link.
void showStoreNotice(const std::string& link);

}  // namespace kits
