#pragma once

#include "common/prelude.h"

// A quit dialog that offers three promoted apps.
class MRatePanelShowApp : public Component {
 public:
  std::vector<Ref<Object>> mPopularizerArea;

  void SetPopuilari(Object& area, const std::string& package);
  void ShowAppAni();
  void ShowItem(int area) { spotlight(area, true); }
  void CloseItem(int area) { spotlight(area, false); }
  // Passes the spotlight from area to area by the clock.
  Routine IE_AutoPlay();

 private:
  void onStart() override;
  void fillAreas();
  void onTap(std::string_view path, Action action);
  void spotlight(int area, bool on);
  void close();
};
