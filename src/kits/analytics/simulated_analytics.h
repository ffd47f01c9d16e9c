#pragma once

#include <string_view>
#include <vector>

#include "kits/analytics/analytics.h"

namespace kits {

// Keeps the reports on this machine, in its record and in the log.
class SimulatedAnalytics final : public Analytics {
 public:
  // Oldest first: "start App Store", "event Admob banner", "level Finish 12", "pay 1.5 1 package1 1 1.5" (cash, source,
  // item, amount, price), "buy colorball 1 0", "use colorball 1 0".
  std::vector<std::string> record;

  int count(std::string_view line) const;

  void start(const std::string& appKey, const std::string& channel) override;
  void event(const std::string& name, const std::string& label) override;
  void level(LevelEvent what, const std::string& level) override;
  void pay(double cash, PaySource source, const Goods& goods) override;
  void buy(const Goods& goods) override;
  void use(const Goods& goods) override;

 private:
  void note(std::string line);
};

SimulatedAnalytics& simulatedAnalytics();

}  // namespace kits
