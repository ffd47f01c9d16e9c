/*
 * Builds the ranking panel: a framed board, the player's own row above and a scrolling list below.
 * Both the own row and the list's template row come from one function, so their columns line up.
 * The board also carries the loading, failed and empty states, which occupy the list's area. The
 * list starts transparent and the component receives its template row, from which the list can be
 * filled.
 */
#include "online/ranking_panel.h"

#include "content/online/parts.h"
#include "content/ui/kit.h"
#include "engine/ui/image.h"
#include "online/avatar_items.h"
#include "shell/loading_status.h"

namespace {

constexpr Vec2 kFrameSize{660, 1060};
constexpr Vec2 kListSize{568, 680};
constexpr float kListY = -114;
constexpr Vec2 kRowSize{552, 104};
constexpr float kHeadSide = 64;

Node row(std::string name, bool own) {
  // The flag picks the ink, card, frame and score plate together.
  const TextStyle style = own ? TextStyle{.size = 32, .color = kOwnInk} : ui::ink(32);
  const float faceY = 3;
  Node card = image(std::move(name), own ? "ranking/card_own" : "ranking/card", kRowSize);
  // The list's row of the player wears the own row's card, so that the two read as one player.
  if (!own) card.add(image("Mine", "ranking/card_own", kRowSize).inactive());
  return card.add(ui::label("ranking", "-", {.size = 40, .color = style.color}, 70)
                      .at(-220, faceY + 3)
                      .add(image("Image", "ranking/medal_ring_1", {97, 114}).at(0, -13).inactive()),
      node("avatar", avatarPicture("Avatar", kHeadSide),
          avatarFrame("Frame", kHeadSide, own ? "avatars/frame_own" : "avatars/frame"))
          .at(-126, faceY),
      ui::label("name", own ? "You" : "", ui::leftAligned(style), 190).at(22, faceY),
      image("gradeBG", own ? "ranking/score_own" : "ranking/score", {136, 48}).at(192, faceY),
      ui::label("grade", "-", {.size = 28, .color = style.color}, 120).at(192, faceY));
}

// Until the server has answered, it shows the avatar that is chosen on this device.
Node ownRow() {
  // At y 306 the row ends at 254, and the list's well begins at 238, which leaves a gap of 16.
  Node own = row("UserInfo", true).at(0, 306);
  // The path relies on the names given in row. The picture set here replaces the default avatar
  // that avatarPicture loaded.
  own.child("avatar/Avatar").with<AvatarAutoCheck>([](AvatarAutoCheck& check) {
    check.MAvatar = check.object();
    check.AvatarImage = check.object().get<Image>();
    check.AvatarImage->picture = loadPicture("avatars/me_icon_orange_normal");
  });
  return own;
}

Node list() {
  const auto unseen = [](Group& group) { group.opacity = 0; };
  // Content and item both have their pivot at the top, so added height grows downwards and the
  // first row keeps its place.
  Node content =
      node("Content", row("Item", false).pivot(0.5f, 1).with<Group>(unseen)).anchors({0, 1}, {1, 1}).pivot(0.5f, 1);
  return scrollingList("Scroll View", kListSize, std::move(content)).at(0, kListY).with<Group>(unseen);
}

Node note(std::string name, Node picture, std::string words) {
  return node(std::move(name), std::move(picture.at(0, 90)),
      ui::label("Text", std::move(words), ui::softInk(36), 500).at(0, -110))
      .inactive();
}

Node loadingState() {
  // The failure note is a child of Loading and the widget's mLoading is that same node, so hiding
  // Loading hides the note too.
  return node("Loading", ui::spinner("Spinner", 110),
      note("Failed", image("Cloud", "ranking/no_signal", {240, 200}), "The ranking is out of reach.\nTry again later."))
      .with<LoadingAuto>([](LoadingAuto& widget) { widget.mLoading = widget.object(); });
}

Node board() {
  return ui::frame("PanelBG", kFrameSize, ui::ribbon("Title", "Ranking"),
      ui::label("Level", "", ui::softInk(34), 400).at(0, 402),
      ui::inset("Well", kListSize + Vec2{12, 24}).at(0, kListY),
      note("Empty", image("Bear", "bear/baking", {260, 277}), "No scores yet.\nBe the first!").at(0, kListY),
      loadingState().at(0, kListY), ui::closeButton("CloseBtn"));
}

// Played backwards, it closes the panel.
Clip opening() {
  // The card grows from 0.7 past its full size to 1.04 at 0.3 s and settles at 1 by 0.5 s.
  return Clip(mRankingPanel::kOpeningClip, 0.5f)
      .alpha("", {{0, 0}, {0.2f, 1}})
      .scale("Image", {{0, 0.7f}, {0.3f, 1.04f, Ease::OutQuad}, {0.5f, 1}});
}

}  // namespace

Node rankingPanel() {
  // The list stays outside "Image", so the opening's scaling does not touch it. It still lines up
  // with the well, because both are placed at kListY around the same centre.
  Node panel = ui::modal("RankingPanel", node("Image", board(), ownRow()), list());
  // Lighter than usual, because the pre-level panel keeps its own backdrop below it.
  panel.child("BG_mask").tint(kBlack.withAlpha(0.65f));
  return animated(std::move(panel), {opening()}, Playback::OnRequest).with<mRankingPanel>([](mRankingPanel& ranking) {
    // The middle of this path is made by scrollingList; the item's name comes from list.
    ranking.mItem = ranking.object().at("Scroll View/Viewport/Content/Item");
    ranking.mItem_Disctance = 8;
    ranking.top1 = rgb(0xd17800);
    ranking.top2 = rgb(0x5f6f8c);
    ranking.top3 = rgb(0x9a4a16);
    ranking.other = ui::kSoftInk;
    ranking.ShowMaxItemNumber = 50;
    ranking.RankingTexture = numberedPictures<3>("ranking/medal_ring_");
  });
}
