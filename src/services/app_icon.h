#pragma once

#include <optional>

#include "common/prelude.h"
#include "services/promotion_feed.h"

// Shows one promoted app, its icon and its GIF taking turns; a tap opens its store page.
class AppIcon : public Component {
 public:
  bool isDefault = false;  // always the first app
  bool isBanner = false;   // also fills the parent's picture, "title" and "Info", and answers its "touchArea"
  std::optional<TalvernTools::AppData> curApp;

  void refreshIcon();
  void IconAction();
  void linkToAppStore();

 private:
  void onCreate() override;
  void onStart() override;
  void onRemove() override;
  void fillBanner();
  void loadInto(Ref<Image> image, const std::string& file);
  void beginTurns();
  void show(bool shown);

  Ref<GifPlayer> gifImage;
  Ref<Image> iconImage;
  bool iconActionBegin = false;  // from then on the view keeps its app
  bool fadeIn = false;
};
