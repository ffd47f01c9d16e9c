/*
 * Forwards the game's events, purchases and level results to the analytics kit, mostly with a log
 * line beside them. The object holds no state of its own: each call goes straight to the kit,
 * which AppkeySetting starts.
 */
#include "services/analytics_facade.h"

#include "common/settings.h"
#include "engine/core/log.h"
#include "kits/analytics/analytics.h"

using engine::logInfo;
using kits::analytics;

MUmengManage& MUmengManage::Instance() {
  // Created on the first call; C++ guarantees that this happens once, even with several threads.
  static MUmengManage instance;
  return instance;
}

void MUmengManage::AppkeySetting() {
  logInfo("Umeng_appkeySetting");
  // The other methods do not check whether this has run, so it belongs at startup.
  analytics().start(settings().analyticsKey, "App Store");
}

// The event name is fixed, and the argument, such as "banner" or "interstitial", is sent along
// with it to tell the cases apart.
void MUmengManage::Umeng_Admobs(const std::string& table) { analytics().event("Admob", table); }

void MUmengManage::Umeng_PlayVideo() {
  logInfo("Umeng_PlayVideo");
  analytics().event("VideoPlay");
}

void MUmengManage::Umeng_PlayInterstitial() {
  logInfo("Umeng_PlayInterstitial");
  analytics().event("PlayInterstitial");
}

void MUmengManage::Umeng_LoginFacebook() {
  logInfo("Umeng_LoginFacebook");
  analytics().event("LoginFacebook");
}

void MUmengManage::Umeng_OtherEvent(const std::string& table) { analytics().event("OtherEvent", table); }

void MUmengManage::Umeng_moregame(const std::string& label) {
  logInfo("Umeng_moregame");
  analytics().event("MoreGamePanel", label);
}

void MUmengManage::Pay(double cash, const std::string& item, int amount, double price) {
  logInfo("Umeng_pay");
  // The cash paid is passed on its own, while item, amount and price travel together in that
  // order, as in Buy and Use.
  analytics().pay(cash, kits::PaySource::AppStore, {item, amount, price});
}

void MUmengManage::Consume(const std::string& table) { analytics().event("consume", table); }

void MUmengManage::ConsumptionAnalysis(const std::string& label) {
  logInfo("Umeng_ConsumptionAnalysis");
  analytics().event("PropsAnalysis", label);
}

void MUmengManage::Buy(const std::string& item, int amount, double price) {
  logInfo("Umeng_Buy");
  analytics().buy({item, amount, price});
}

void MUmengManage::Use(const std::string& item, int amount, double price) {
  logInfo("Umeng_Use:{}", item);
  analytics().use({item, amount, price});
}

void MUmengManage::StartLevel(const std::string& level) {
  logInfo("Umeng_StartLevel:{}", level);
  analytics().level(kits::LevelEvent::Start, level);
}

// Levels are reported as text, so the same level must be spelled alike at start, finish and
// failure for the three to match.
void MUmengManage::FinishLevel(const std::string& level) {
  logInfo("Umeng_FinishLevel:{}", level);
  analytics().level(kits::LevelEvent::Finish, level);
}

void MUmengManage::FailLevel(const std::string& level) {
  logInfo("Umeng_FailLevel:{}", level);
  analytics().level(kits::LevelEvent::Failure, level);
}
