/*
 * Fills the ranking strip with up to three requests. RankingInit resets the panel and, after a
 * short delay, getOwnRank asks for the player's rank, then for the rows around it, and near the
 * end of the list for a fuller window. showRows then writes the rows into cards named "Item1"
 * onwards, which PartRankingAutoFit lays out. The cards are reused from run to run, so a new run
 * first stops the timer, routines and tweens of the last one, and filling a card must overwrite
 * whatever it showed before.
 */
#include "online/small_ranking.h"

#include "engine/animation/tween.h"
#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "online/image_manager.h"
#include "online/server_client.h"
#include "online/social_network.h"
#include "progress/game_data.h"

namespace {

using Rows = std::vector<mServerDataList>;
using Field = mServer::userInfoList;

constexpr const char* kContentPath = "Scroll View/Viewport/Content";
constexpr float kRequestDelay = 0.3f;
constexpr float kSlideDistance = 500;
constexpr float kSlideSeconds = 0.6f;
constexpr float kSlideDelay = 0.2f;
constexpr int kOwnPlaceInWindow = 5;
constexpr std::size_t kLongestName = 8;
constexpr std::size_t kShortestSocialId = 3;

std::string windowUrl(int skip, int limit) {
  return mServer::rankingUrl(mServer::Instance().GetUserID(), GetGameData::GetOpeningLevel(), skip, limit, "  ");
}

// The rows pointer must stay valid until the routine ends. getOwnRank passes a local of its own
// frame and waits here with co_await, which keeps it alive.
Routine fetchRows(std::string url, std::optional<Rows>* rows) {
  const http::Request request = http::get(url);
  const http::Reply reply = co_await request;
  *rows = readRankingRows(reply.ok() ? reply.body : "", {Field::rank, Field::user_name, Field::point, Field::avatar});
}

bool endsWithPlayersRow(const Rows& rows) { return endsWithOwnRow(rows, mServer::Instance().GetUserID()); }

// The player's own row, which the server repeats after the window, gets no card.
Rows cardRows(Rows rows) {
  if (endsWithPlayersRow(rows)) rows.pop_back();
  return rows;
}

// The -1 for an unreadable rank differs from every real rank and from the 0 of an unranked player,
// so such a row gets neither a medal nor the player's highlight.
int rankOf(const mServerDataList& row) { return parseInt(row.rank).value_or(-1); }

// A character outside the basic plane, which is mostly a wide emoji, counts twice.
std::string shortened(const std::string& name) {
  // Cutting between code points rather than bytes never splits a character. "ABCDEFGHI" becomes
  // "ABCDEFGH…". Four wide emoji count 8 and stay whole, but a fifth brings the count to 10, so
  // four and the ellipsis remain.
  const std::u32string characters = decodeUtf8(name);
  for (std::size_t index = 0, length = 0; index < characters.size(); ++index) {
    length += characters[index] > 0xffff ? 2 : 1;
    if (length > kLongestName) return encodeUtf8(characters.substr(0, index)) + "…";
  }
  return name;
}

}  // namespace

void smallRanking::onCreate() { RankContent = object().at(kContentPath); }

// A panel is used again for the next level, so each run begins by clearing away the last one.
void smallRanking::RankingInit() {
  // These stops come before the reset: a running tween would move the panel away from its hidden
  // place again, and a pending call would start a second set of requests.
  cancelDelayedCalls();
  stopRoutines();
  tween::stopAll(object());
  object().localPosition({object().localPosition().x, kHiddenY});
  const Ref<Group> group = object().getOrAdd<Group>();
  // slideIn fades the group and not the object, so that tween needs a stop of its own.
  tween::stopAll(*group);
  group->opacity = 0;
  group->blocksInput = false;
  for (const Ref<Object>& card : object().at(kContentPath)->children()) card->active(false);
  object().at("txt_empty")->active(false);
  after(kRequestDelay, [this] { MRankingInit(); });
}

void smallRanking::MRankingInit() { startRoutine(getOwnRank(windowUrl(0, 0))); }

Routine smallRanking::getOwnRank(std::string url) {
  std::optional<Rows> reply;
  co_await fetchRows(url, &reply);
  // Without an answer the strip stays hidden and transparent, as RankingInit left it.
  if (!reply) co_return;
  slideIn();
  // No rows are asked for here: the reply holds only the player's own, if they are ranked.
  const bool isNoRankToShow = !endsWithPlayersRow(*reply);
  const int myRankIndex = isNoRankToShow ? 0 : parseInt(reply->back().rank).value_or(0);

  // Skips all but the four rows ahead of the player. Rank 23 gives skip 18, so rows 19 to 28 with
  // the player fifth; rank 3 gives max(3, 5) - 5 = 0. An unranked player counts as 0 and also gets
  // the top of the list.
  url = windowUrl(std::max(myRankIndex, kOwnPlaceInWindow) - kOwnPlaceInWindow, kCardCount);
  co_await fetchRows(url, &reply);
  if (!reply) co_return;
  Rows rows = cardRows(*reply);

  // Near the end of the list the window is short, so fetch the ten rows that end there.
  if (!rows.empty() && rows.size() < kCardCount &&
      myRankIndex + std::int64_t{kOwnPlaceInWindow} > rankOf(rows.back())) {
    // With 50 ranked players and the player at 48, the first window skips 43 and holds only ranks
    // 44 to 50. As 48 + 5 > 50, the skip becomes 50 - 10 = 40, which gives ranks 41 to 50. The max
    // keeps the skip at 0 for lists shorter than ten.
    url = windowUrl(std::max(rankOf(rows.back()), kCardCount) - kCardCount, kCardCount);
    co_await fetchRows(url, &reply);
    // If this reply cannot be read, the shorter window already at hand is shown.
    if (reply) rows = cardRows(*reply);
  }
  showRows(rows, myRankIndex);
}

void smallRanking::slideIn() {
  const Ref<Group> group = object().get<Group>();
  group->blocksInput = true;
  tween::fade(group, 1, kSlideSeconds / 2).delay(kSlideDelay);
  // The target is the fixed height 149 - 500 = -351 and not a step from the present one.
  tween::moveLocalY(object(), kHiddenY - kSlideDistance, kSlideSeconds).ease(Ease::InOutBounce).delay(kSlideDelay);
}

void smallRanking::showRows(const Rows& rows, int myRankIndex) {
  // Cards past this count stay inactive, as RankingInit left them.
  const int cards = std::min(int(rows.size()), RankContent->childCount());
  int ownCard = 0;
  for (int number = 1; number <= cards; ++number) {
    const mServerDataList& row = rows[number - 1];
    if (rankOf(row) == myRankIndex) ownCard = number;
    fillCard(*RankContent->at(fmt::format("Item{}", number)), row, ownCard == number);
  }
  object().at("txt_empty")->active(cards == 0);

  // The content reaches just far enough for its last card to be dragged to the middle.
  RankContent->size({RankContent->parent()->size().x + kCardPitch * float(cards), RankContent->size().y});
  // ownCard counts from 1. The fifth card puts the content at 396 - 5 * 132 = -264, and 0, for a
  // player without a card, leaves it at 396.
  RankContent->anchoredPosition({kRestingX - kCardPitch * float(ownCard), RankContent->anchoredPosition().y});
  // A strip still coasting from an earlier drag would drift off the position just set.
  object().at<ScrollView>("Scroll View")->velocity = Vec2{0};
}

void smallRanking::fillCard(Object& card, const mServerDataList& row, bool own) {
  const auto write = [&card](const char* child, const std::string& text, std::optional<Color> color) {
    const Ref<Text> label = card.at<Text>(child);
    label->text = text;
    // Falling back to the style's color clears the highlight of a card that was the player's own
    // in the last run.
    label->color = color.value_or(label->style.color);
  };
  const std::optional<Color> highlight = own ? std::optional(thirdColor) : std::nullopt;
  write("txt_rank", row.rank, highlight);
  write("txt_score", row.point, highlight);
  write("txt_name", own ? "YOU" : shortened(row.user_name), own ? selfNameColor : otherNameColor);
  card.at<Image>("img_box")->picture = spriteBox[own ? 1 : 0];

  const int rank = rankOf(row);
  const bool hasMedal = rank >= 1 && rank <= std::ssize(topThreeIMG);
  if (hasMedal) card.at<Image>("img_topSign")->picture = topThreeIMG[rank - 1];
  // Set both ways, since the card may have shown a medal before.
  card.at("img_topSign")->active(hasMedal);
  showAvatar(card.at<Image>("img_head"), row.avatar);
  card.active(true);
}

void smallRanking::showAvatar(Ref<Image> head, const std::string& avatar) {
  // Replaces the head left by an earlier row, and stays when the avatar text names no usable
  // picture.
  head->picture = avatorIMG.front();
  if (!contains(avatar, "FB")) {
    const std::string digit = replaced(avatar, kAvatarPrefix, "");
    // "LocalAvatar3" leaves "3" and picks avatorIMG[2]. Longer remainders, as from
    // "LocalAvatar12", count as 0 and keep the first picture.
    const int number = digit.size() == 1 ? parseInt(digit).value_or(0) : 0;
    if (number >= 1 && number <= std::ssize(avatorIMG)) head->picture = avatorIMG[number - 1];
    return;
  }

  const std::string id = replaced(avatar, kSocialAvatarPrefix, "");
  if (id.size() < kShortestSocialId) return;
  if (const Picture stored = ImageManager::Instance().GetPicFormLocal(id)) {
    head->picture = stored;
  } else {
    // Started on this component, so the stopRoutines of the next run ends it before its picture
    // can land on a card that shows someone else.
    startRoutine(ImageManager::Instance().IE_PicDownLoad(id, head));
  }
}

// Tops the content up to ItemNumber cards, counting those it already holds, then names and places
// all its children. showRows finds the cards by these names.
void PartRankingAutoFit::AutoSetting() {
  const Ref<Object> content = object().at(kContentPath);
  GetItemParentRectTransform();
  while (content->childCount() < ItemNumber) spawnCopy(*cardTemplate, content);

  // Read before the loop moves anything, in case the template is itself one of the cards.
  const Vec2 first = cardTemplate->anchoredPosition();
  for (int index = 0; index < content->childCount(); ++index) {
    const Ref<Object> card = content->child(index);
    card->name(fmt::format("Item{}", index + 1));
    card->size(ItemSize);
    // The step from card to card has to equal smallRanking::kCardPitch, or showRows would bring
    // the wrong spot to the middle.
    card->anchoredPosition(first + Vec2{(ItemSize.x + ItemDistance) * float(index), 0});
  }
}

void PartRankingAutoFit::GetItemParentRectTransform() const {
  if (!object().at<ScrollView>("Scroll View")->horizontal) logInfo("The ranking strip does not scroll horizontally");
}
