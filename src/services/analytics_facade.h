/*
 * Declares a single shared object through which game code reports events, payments and level
 * progress. Levels can be given as numbers or as text, and both end in the text overloads.
 */
#pragma once

#include <string>

// The one way from the game to the analytics service.
class MUmengManage {
 public:
  static MUmengManage& Instance();

  void AppkeySetting();

  void Umeng_Admobs(const std::string& table);
  void Umeng_PlayVideo();
  void Umeng_PlayInterstitial();
  void Umeng_LoginFacebook();
  void Umeng_OtherEvent(const std::string& table);
  void Umeng_moregame(const std::string& label);

  void Pay(double cash, const std::string& item, int amount, double price);
  void Consume(const std::string& table);
  void ConsumptionAnalysis(const std::string& label);
  void Buy(const std::string& item, int amount, double price);
  void Use(const std::string& item, int amount, double price);

  // Level 12 becomes "12". The std::string argument selects the other overload, so the call does
  // not recurse.
  void StartLevel(int level) { StartLevel(std::to_string(level)); }
  void StartLevel(const std::string& level);
  void FinishLevel(int level) { FinishLevel(std::to_string(level)); }
  void FinishLevel(const std::string& level);
  void FailLevel(int level) { FailLevel(std::to_string(level)); }
  void FailLevel(const std::string& level);
};
