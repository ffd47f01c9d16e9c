/*
 * Answers for a phone from one shared object: the identifier is made once and stored in the
 * preferences, and opened links are logged, recorded and announced through linkOpened.
 */
#include "kits/device/simulated_device.h"

#include <random>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "kits/device/store_notice.h"

namespace kits {
namespace {

constexpr const char* kDeviceIdKey = "SimulatedDeviceId";

}  // namespace

// Drawn from the system rather than the game's seed, so that two installs never share an account.
std::string SimulatedDevice::uniqueId() {
  if (engine::prefs::getString(kDeviceIdKey).empty()) {
    std::random_device entropy;
    // Four draws of eight hex digits each make 32 characters; later calls read back the stored
    // text.
    engine::prefs::setString(
        kDeviceIdKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
  }
  return engine::prefs::getString(kDeviceIdKey);
}

void SimulatedDevice::openStoreLink(const std::string& link, const std::string& storePackage) {
  // A refused link throws before the log, the record and the signal, so it reaches none of them.
  if (missingStoreApps.contains(storePackage)) throw engine::Fault("no store app " + storePackage);
  engine::logInfo("device: open {}", link);
  openedLinks.push_back({link, storePackage});
  if (!storePackage.empty()) showStoreNotice(link);
  linkOpened.emit(link);
}

SimulatedDevice& simulatedDevice() {
  static SimulatedDevice instance;
  return instance;
}

Device& device() { return simulatedDevice(); }

}  // namespace kits
