/*
 * Turns each report into one line of text, which note writes to the log and then appends to
 * record, where count can look it up.
 */
#include "kits/analytics/simulated_analytics.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace kits {
namespace {

std::string describe(const Goods& goods) { return fmt::format("{} {} {}", goods.item, goods.amount, goods.price); }

}  // namespace

// Matches whole lines only: "event Admob" does not count "event Admob banner".
int SimulatedAnalytics::count(std::string_view line) const { return int(std::ranges::count(record, line)); }

// The key stays out of the record, because the record is logged.
void SimulatedAnalytics::start(const std::string&, const std::string& channel) { note("start " + channel); }

void SimulatedAnalytics::event(const std::string& name, const std::string& label) {
  // An empty label adds no trailing blank, so the line then ends with the name.
  note("event " + name + (label.empty() ? "" : " " + label));
}

void SimulatedAnalytics::level(LevelEvent what, const std::string& level) {
  note(fmt::format("level {} {}", engine::enumName(what), level));
}

void SimulatedAnalytics::pay(double cash, PaySource source, const Goods& goods) {
  note(fmt::format("pay {} {} {}", cash, static_cast<int>(source), describe(goods)));
}

void SimulatedAnalytics::buy(const Goods& goods) { note("buy " + describe(goods)); }

void SimulatedAnalytics::use(const Goods& goods) { note("use " + describe(goods)); }

void SimulatedAnalytics::note(std::string line) {
  // Logging comes first because the contents of line cannot be relied on after the move below.
  engine::logInfo("analytics: {}", line);
  record.push_back(std::move(line));
}

SimulatedAnalytics& simulatedAnalytics() {
  static SimulatedAnalytics instance;
  return instance;
}

Analytics& analytics() { return simulatedAnalytics(); }

}  // namespace kits
