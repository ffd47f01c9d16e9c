#pragma once

#include <array>
#include <deque>

#include "engine/render/picture.h"
#include "shell/base_panel.h"

// The full ranking of the open level. It has only as many row objects as fill its view, and moves them from one end
// of the list to the other as it scrolls. Each opening makes a new panel, which asks for the data again.
class mRankingPanel : public BasePanel {
 public:
  static constexpr const char* kOpeningClip = "Rankingpanel";

  Ref<Object> mItem;  // the first row, of which the others are copies
  float mItem_Disctance = 0;
  Color top1, top2, top3, other;  // of the rank text
  int ShowMaxItemNumber = 0;
  std::array<Picture, 3> RankingTexture;  // the medals

  void OnPause() override;
  void OnExit() override;

  // Shows a player's stored picture on the image as soon as there is one, looking again at that interval.
  Routine waitForPicture(std::string userId, Ref<Image> image, float interval);
  // The stars of the level-complete menu would show through the panel: hidden while it is open.
  void CloseEffect();
  void RecoverEffect();

 private:
  struct Row {
    Ref<Object> object;
    int rank = 0;
  };

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void close();
  Routine revealRows();
  void Datasetting();
  void UserinfoSetting();

  // The list (ranking_list.cpp).
  void onFrame() override;
  void makeRows();
  void layOutRows();
  void recycleForward();
  void recycleBackward();
  void AddmContent();
  void styleRank(const Row& row) const;
  void ItemInfoSetting(const Row& row);
  float contentHeight() const { return mContent_Recttransform->size().y; }

  Ref<Object> mScrollView;
  Ref<Object> mContent_Recttransform;
  std::deque<Row> ItemList;  // topmost first
  float mItem_height = 0;
  float mContent_LastPosY = 0;
  bool IsOutofRange = false;
  bool StarCheck = false;                 // the rows are laid out, so they may be recycled
  int AddShowItemCubeageNumber = 0;       // the rows that the content has room for
  std::vector<Ref<Object>> hiddenStars_;  // shown again at the close
};
