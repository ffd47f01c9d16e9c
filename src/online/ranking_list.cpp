/*
 * Scrolls through a long ranking with only a handful of row objects. makeRows creates them and
 * measures their spacing; layOutRows, which needs that spacing, places and fills them and lets
 * onFrame begin. From then on onFrame moves at most one row per frame from one end to the other.
 * ItemList holds consecutive ranks from top to bottom, and a row's place follows from its rank, so
 * a move changes rank, position and contents together.
 */
#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/game_date.h"
#include "online/ranking.h"
#include "online/ranking_panel.h"
#include "online/server_client.h"

// Rows hang from the middle of the content, whose top edge stays put while it grows.
namespace {

using Field = mServer::userInfoList;

constexpr float kSpareRows = 1.8f;
constexpr int AddShowItenCubeage = 10;  // the rows that one enlargement adds at most
constexpr float kBackwardSlack = 10;
constexpr float kPulledPastTop = -1;
constexpr float kMedalRankSize = 45;
constexpr float kPlainRankSize = 40;
constexpr float kSmallestNameSize = 16;
constexpr float kVacantOpacity = 0.4f;

void shift(Object& row, float dy) { row.anchoredPosition({0, row.anchoredPosition().y + dy}); }

std::string cached(int rank, const char* field) { return mGameDate::GetUserItemInfo(std::to_string(rank), field); }

// A long name shrinks only as far as it stays readable, and then loses its end, never inside a character.
void showName(Text& label, const std::string& name) {
  // A label 160 wide at size 32 may hold text up to 160 * 32 / 16 = 320 wide at full size, since
  // shrinking to 16 halves it.
  const float widest = label.object().size().x * label.style.size / kSmallestNameSize;
  label.text = name;
  std::u32string characters = decodeUtf8(name);
  while (!characters.empty() && label.preferredSize().x > widest) {
    characters.pop_back();
    label.text = encodeUtf8(characters) + "…";
  }
}

}  // namespace

void mRankingPanel::makeRows() {
  mContent_LastPosY = mContent_Recttransform->anchoredPosition().y;
  mItem_height = mItem->size().y + mItem_Disctance;
  // One row more than fits is made, so a partly scrolled view stays filled. A view of 500 with a
  // spacing of 100 gets 6 rows, in a content of 100 * (5 + 1.8) = 680.
  const int rowsInView = int(std::ceil(mScrollView->size().y / mItem_height));
  mContent_Recttransform->size({0, mItem_height * (float(rowsInView) + kSpareRows)});

  ItemList = {{mItem, 1}};
  for (int rank = 2; rank <= rowsInView + 1; ++rank) {
    ItemList.push_back({spawnCopy(*mItem, mContent_Recttransform), rank});
  }
  AddShowItemCubeageNumber = rowsInView + 1;
}

void mRankingPanel::layOutRows() {
  for (const Row& row : ItemList) {
    // In a content of 680 with a spacing of 100, rank 1 hangs at 340 and rank 6 at 340 - 500 =
    // -160.
    row.object->anchoredPosition({0, contentHeight() / 2 - mItem_height * float(row.rank - 1)});
    ItemInfoSetting(row);
  }
  StarCheck = true;
}

void mRankingPanel::onFrame() {
  const float y = mContent_Recttransform->anchoredPosition().y;
  if (!StarCheck || y < kPulledPastTop) return;
  // With a spacing of 100 and a last position of 0, y = 101 moves a row down and makes the last
  // position 100. Only below 90 does it move back, so a small wobble does not send the row to and
  // fro.
  if (y - mContent_LastPosY > mItem_height) {
    if (!IsOutofRange) recycleForward();
  } else if (mContent_LastPosY - y > kBackwardSlack) {
    recycleBackward();
  }
}

void mRankingPanel::recycleForward() {
  const int count = int(ItemList.size());
  mContent_LastPosY += mItem_height;
  Row row = ItemList.front();
  ItemList.pop_front();
  row.rank += count;
  ItemList.push_back(row);
  shift(*row.object, -mItem_height * float(count));
  IsOutofRange = row.rank == ShowMaxItemNumber;
  // The row must be back in ItemList before this call, since the check for a late avatar picture
  // searches for it there.
  ItemInfoSetting(row);
  // With six rows in a content of 680, rank 1 becomes 7 and drops from 340 to -260. The limit is
  // 100 - 340 = -240, so the content has to grow.
  if (row.object->anchoredPosition().y <= mItem_height - contentHeight() / 2) AddmContent();
}

void mRankingPanel::recycleBackward() {
  const int count = int(ItemList.size());
  mContent_LastPosY -= mItem_height;
  Row row = ItemList.back();
  ItemList.pop_back();
  row.rank -= count;
  ItemList.push_front(row);
  shift(*row.object, mItem_height * float(count));
  // The bottom rank is now below the last one allowed, so the list can move down again.
  IsOutofRange = false;
  ItemInfoSetting(row);
}

void mRankingPanel::AddmContent() {
  const int added = std::min(ShowMaxItemNumber - AddShowItemCubeageNumber, AddShowItenCubeage);
  if (added <= 0) {
    // The content already has room for as many ranks as are allowed, so moves down stop here.
    IsOutofRange = true;
    return;
  }
  const float growth = mItem_height * float(added);
  mContent_Recttransform->size({0, contentHeight() + growth});
  AddShowItemCubeageNumber += added;
  // Ten more rows of 100 add 1000 to the content. Measured from its middle, the top edge rises
  // from 340 to 840, and the rows go up by 500 to keep their distance from it.
  for (const Row& row : ItemList) shift(*row.object, growth / 2);
}

void mRankingPanel::styleRank(const Row& row) const {
  const bool hasMedal = row.rank <= std::ssize(RankingTexture);
  const Ref<Text> label = row.object->at<Text>("ranking");
  label->text = std::to_string(row.rank);
  label->style.size = hasMedal ? kMedalRankSize : kPlainRankSize;
  label->color = hasMedal ? std::array{top1, top2, top3}.at(row.rank - 1) : other;

  const Ref<Image> medal = row.object->at<Image>("ranking/Image");
  medal->object().active(hasMedal);
  if (hasMedal) medal->picture = RankingTexture.at(row.rank - 1);
}

void mRankingPanel::ItemInfoSetting(const Row& row) {
  styleRank(row);
  const std::string point = cached(row.rank, Field::point);
  showName(*row.object->at<Text>("name"), cached(row.rank, Field::user_name));
  row.object->at<Text>("grade")->text = point;
  row.object->get<Group>()->opacity = point.empty() ? kVacantOpacity : 1;
  // The id counts only together with a point: a vacant row's id is empty and would match a player
  // who has no id.
  row.object->at("Mine")->active(!point.empty() && cached(row.rank, Field::user_id) == mServer::Instance().GetUserID());

  const std::string avatar = cached(row.rank, Field::avatar);
  // The row may show another rank by the time its picture arrives, so the rank is looked up afresh
  // in ItemList. A rank captured here would go on naming the old player.
  const auto stillShowsThatPlayer = [this, object = row.object, avatar] {
    return cached(std::ranges::find(ItemList, object, &Row::object)->rank, Field::avatar) == avatar;
  };
  mRanking::showAvatar(*this, row.object->at<Image>("avatar/Avatar"), avatar, stillShowsThatPlayer);
}
