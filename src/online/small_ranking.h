#pragma once

#include <array>

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "online/user_record.h"

// The strip of up to ten players around the player's rank, below the pre-level, won and lost panels.
// It asks the server itself, past mServer and the network switch, and slides into view only once that has answered.
class smallRanking : public Component {
 public:
  static constexpr int kCardCount = 10;
  static constexpr float kCardPitch = 132;
  static constexpr float kRestingX = 396;  // of the content; each card pitch less brings the next card to the middle
  static constexpr float kHiddenY = 149;

  Color thirdColor = rgb(0x0fc5e4);  // the rank and score of the player's own card
  Color selfNameColor = rgb(0x096c8c);
  Color otherNameColor = rgb(0xb02578);
  std::array<Picture, 2> spriteBox;  // another player's card, the player's
  std::array<Picture, 5> avatorIMG;
  std::array<Picture, 3> topThreeIMG;

  void RankingInit();

 private:
  void onCreate() override;
  void MRankingInit();
  Routine getOwnRank(std::string url);
  void slideIn();
  void showRows(const std::vector<mServerDataList>& rows, int myRankIndex);
  void fillCard(Object& card, const mServerDataList& row, bool own);
  void showAvatar(Ref<Image> head, const std::string& avatar);

  Ref<Object> RankContent;
};

// Fills a horizontal scroll view with copies of one card, named "Item1", "Item2" and so on.
class PartRankingAutoFit : public Component {
 public:
  Ref<Object> cardTemplate;
  int ItemNumber = 0;
  Vec2 ItemSize{0};
  float ItemDistance = 0;  // the gap between two cards

 private:
  void onStart() override { AutoSetting(); }
  void AutoSetting();
  void GetItemParentRectTransform() const;
};
