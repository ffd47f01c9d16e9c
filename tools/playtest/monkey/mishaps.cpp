/*
 * Disturbs the network, the server, the kits and the clock around the game, and puts all but the
 * clock right again. breakSomething() picks one entry of kMishaps, whose effect stays, so mishaps
 * pile up until repairEverything(). That function keeps no record of what was broken but resets
 * each switch to a fixed value, so a new mishap needs its own reset there.
 */
#include "playtest/monkey/mishaps.h"

#include "engine/core/runtime.h"
#include "engine/net/http.h"
#include "kits/ads/simulated_ads.h"
#include "kits/social/simulated_social.h"
#include "kits/store/simulated_store.h"
#include "standin/service.h"

namespace {

using kits::SimulatedSocial;
using kits::SimulatedStore;

constexpr double kHour = 3600;
// From a second to 2000 hours, which is about 83 days; 25 and 49 hours pass one and two whole
// days.
constexpr std::array kSpans{1.0, 70.0, 400.0, kHour, 13 * kHour, 25 * kHour, 49 * kHour, 2000 * kHour};

constexpr std::array kServerPaths{"*", "/user", "/user/msg", "/userupdate", "/song/record", "/sign/record",
    "/sign/get_record", "/sign/rewardlist", "/sign/getreward", "/lottery/get_conf"};
constexpr const char* kEveryUrl = "http";

struct Mishap {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing, and it lets the
  // table be constexpr.
  void (*cause)(Hands&);
};

constexpr Mishap kMishaps[] = {
    {"no network", [](Hands&) { http::offline(true); }},
    {"server error",
        [](Hands& hands) {
          // Does nothing in an offline game, just as the repair leaves the server's scripts alone
          // there.
          if (!hands.driver.options().game.offline)
            hands.driver.server().script(hands.oneOf(kServerPaths), {.status = standin::kServerError});
        }},
    {"slow server", [](Hands& hands) { http::delayReplies(kEveryUrl, hands.dice.between(0.2f, 8)); }},
    {"no ads", [](Hands&) { kits::simulatedAds().noFill = true; }},
    {"ads fail to show", [](Hands&) { kits::simulatedAds().showsFail = true; }},
    {"slow ads", [](Hands&) { kits::simulatedAds().holdLoads(true); }},
    {"store declines", [](Hands&) { kits::simulatedStore().answer = SimulatedStore::Answer::Decline; }},
    {"store unreachable", [](Hands&) { kits::simulatedStore().reachable = false; }},
    {"slow store", [](Hands&) { kits::simulatedStore().holdDeliveries(true); }},
    {"login fails", [](Hands&) { kits::simulatedSocial().loginAnswer = SimulatedSocial::Answer::Fail; }},
    {"social queries fail", [](Hands&) { kits::simulatedSocial().queriesFail = true; }},
    {"slow social network", [](Hands& hands) { kits::simulatedSocial().replySeconds = hands.dice.between(0.2f, 8); }},
};

}  // namespace

void pauseTheGame(Hands& hands) {
  const double away = hands.oneOf(kSpans);
  logInfo("monkey {:.2f}: pause for {} s", gameTime(), away);
  // The clock moves between the two calls, so the game meets the lost time on its return.
  runtime::pause(true);
  wallClock::shift(away);
  runtime::pause(false);
}

void jumpTheClock(Hands& hands) {
  const double span = hands.oneOf(kSpans);
  // One jump in four goes backwards.
  const double jump = hands.chance(0.25f) ? -span : span;
  logInfo("monkey {:.2f}: the clock jumps {} s", gameTime(), jump);
  wallClock::shift(jump);
}

void breakSomething(Hands& hands) {
  const Mishap mishap = hands.oneOf(kMishaps);
  logInfo("monkey {:.2f}: {}", gameTime(), mishap.name);
  mishap.cause(hands);
}

void repairEverything(Driver& driver) {
  logInfo("monkey {:.2f}: all is repaired", gameTime());
  // Back to the run's own setting rather than to false, or a repair would take an offline run
  // online.
  http::offline(driver.options().game.offline);
  http::delayReplies(kEveryUrl, 0);
  if (!driver.options().game.offline) driver.server().clearScripts();

  kits::SimulatedAds& ads = kits::simulatedAds();
  ads.noFill = ads.showsFail = false;
  ads.holdLoads(false);

  SimulatedStore& store = kits::simulatedStore();
  store.answer = SimulatedStore::Answer::AskPlayer;
  store.reachable = true;
  store.holdDeliveries(false);

  SimulatedSocial& social = kits::simulatedSocial();
  social.loginAnswer = SimulatedSocial::Answer::AskPlayer;
  social.queriesFail = false;
  social.replySeconds = 0;
}
