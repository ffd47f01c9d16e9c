/*
 * Declares a panel that builds its grid of apps when it starts, choosing the layout by their
 * number.
 */
#pragma once

#include "common/prelude.h"

class ParseXML;

// A grid of promoted apps.
class MoreGamePanel : public Component {
 public:
  Ref<Button> mReturnBtn;

  void AutoFit();
  void SetMoreGamePanelAppInfo(Object& item, int number);
  void AddOnclickForButton(Object& item, const std::string& package, const std::string& storeApp);
  void OnClick(const std::string& package, const std::string& storeApp);

 private:
  void onStart() override;
  void layOutFew(int count);
  void layOutMany(int count);
  Ref<Object> place(std::string_view templatePath, Vec2 offset);

  Ref<Object> mScrollView_content;
  Ref<ScrollView> mScrollVie_ScrollRect;
  // Looked up by AutoFit, which has to run before SetMoreGamePanelAppInfo, as that uses it
  // unchecked.
  Ref<ParseXML> mParseXML;
};
