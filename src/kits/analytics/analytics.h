#pragma once

#include <string>

namespace kits {

enum class LevelEvent { Start, Finish, Failure };
enum class PaySource { AppStore = 1 };

struct Goods {
  std::string item;
  int amount = 0;
  double price = 0;
};

// What the game tells an analytics service. Nothing comes back. Reports may precede the start, which may be repeated.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void start(const std::string& appKey, const std::string& channel) = 0;
  virtual void event(const std::string& name, const std::string& label = "") = 0;
  virtual void level(LevelEvent what, const std::string& level) = 0;
  virtual void pay(double cash, PaySource source, const Goods& goods) = 0;
  virtual void buy(const Goods& goods) = 0;
  virtual void use(const Goods& goods) = 0;
};

Analytics& analytics();

}  // namespace kits
