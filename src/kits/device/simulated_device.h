#pragma once

#include <set>

#include "engine/core/signal.h"
#include "kits/device/device.h"

namespace kits {

// Poses as an Android phone. Nothing leaves the machine: links are recorded and announced.
class SimulatedDevice final : public Device {
 public:
  struct OpenedLink {
    std::string link;
    std::string storePackage;
  };

  Platform reportedPlatform = Platform::Android;
  std::string reportedName = "Desktop";
  std::vector<InstalledPackage> packages;
  std::set<std::string> missingStoreApps;  // a link aimed at one of these is refused with a fault
  std::vector<OpenedLink> openedLinks;
  engine::Signal<const std::string&> linkOpened;

  Platform platform() const override { return reportedPlatform; }
  std::string uniqueId() override;
  std::string name() const override { return reportedName; }
  std::string appIdentifier() const override { return "example.popcomb.game"; }
  std::vector<InstalledPackage> installedPackages() const override { return packages; }
  void openUrl(const std::string& url) override { openStoreLink(url, ""); }
  void openStoreLink(const std::string& link, const std::string& storePackage) override;
};

SimulatedDevice& simulatedDevice();

}  // namespace kits
