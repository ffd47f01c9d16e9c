#pragma once

#include <string>
#include <vector>

namespace kits {

enum class Platform { Android, IPhone, Editor, Desktop };

struct InstalledPackage {
  std::string name;
  bool system = false;
};

// What the game asks of the phone it runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual Platform platform() const = 0;
  virtual std::string uniqueId() = 0;
  virtual std::string name() const = 0;
  virtual std::string appIdentifier() const = 0;
  virtual std::vector<InstalledPackage> installedPackages() const = 0;

  // Links are data: they never pass through a shell.
  virtual void openUrl(const std::string& url) = 0;
  // In the store app with that package; in whichever app takes the link when it is empty.
  virtual void openStoreLink(const std::string& link, const std::string& storePackage) = 0;
};

Device& device();

inline bool onPhone() { return device().platform() == Platform::Android || device().platform() == Platform::IPhone; }

}  // namespace kits
