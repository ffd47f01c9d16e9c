/*
 * Builds the small ranking strip, a tray with a sideways list of cards and two buttons, which
 * starts hidden and transparent. One inactive card serves as the template for PartRankingAutoFit,
 * while smallRanking holds the pictures. Positions and pitch come from constants of smallRanking,
 * so layout and movement share their numbers.
 */
#include "online/small_ranking.h"

#include "content/online/parts.h"
#include "content/online/pieces.h"
#include "content/ui/kit.h"

namespace {

constexpr Vec2 kTraySize{660, 240};
constexpr Vec2 kViewSize{516, 186};
constexpr Vec2 kViewPlace{-50, 7};
constexpr Vec2 kCardSize{124, 176};
constexpr float kHeadSide = 72;
constexpr float kButtonsX = 262;
constexpr float kButtonSide = 88;

Node card() {
  // Disc, number and medal share this spot. The medal comes last and is larger, so while visible
  // it covers the other two.
  const Vec2 rankPlace{-38, 62};
  return node("Item", image("img_box", "ranking/card", kCardSize), avatarPicture("img_head", kHeadSide).at(0, 30),
      avatarFrame("img_frame", kHeadSide).at(0, 30),
      image("img_rank", "ui/circle", {48, 48}).tint(ui::kInk).at(rankPlace),
      ui::label("txt_rank", "", {.size = 24}, 42).at(rankPlace),
      image("img_topSign", "ranking/medal_1", {66, 78}).at(rankPlace + Vec2{0, -9}),
      ui::label("txt_name", "", ui::ink(22), 112).at(0, -30),
      image("img_score", "ranking/score_dark", {108, 30}).at(0, -60),
      ui::label("txt_score", "", {.size = 22}, 96).at(0, -60))
      .inactive();
}

// At its resting x the content's left edge is the view's, and the first card lies one pitch right of the middle.
Node cards() {
  // Anchor and position cancel out: were kRestingX -129, the anchor would be 129 / 516 = 0.25,
  // which lies 129 right of the view's edge, and the position would take the same 129 back. With
  // the pivot at 0, a wider content grows to the right only.
  return node("Content", card().anchor(0, 0.5f).at(kViewSize.x / 2 + smallRanking::kCardPitch, 0))
      .size(kViewSize)
      .pivot(0, 0.5f)
      .anchor(-smallRanking::kRestingX / kViewSize.x, 0.5f)
      .at(smallRanking::kRestingX, 0);
}

Node emptyNote() {
  // The shift of 60 centres trophy and text as a pair: together they span x -260 to 160, whose
  // middle is the view's -50.
  return ui::label("txt_empty", "No scores yet.\nBe the first!", ui::softInk(34), 300)
      .add(ui::icon("Trophy", "ui/trophy", 120).at(-210, 0))
      .at(kViewPlace + Vec2{60, 0})
      .inactive();
}

}  // namespace

Node smallRankingPiece() {
  return image("Ranking", "ranking/tray", kTraySize)
      .at(0, smallRanking::kHiddenY)
      .add(scrollingList("Scroll View", kViewSize, cards(), true).at(kViewPlace), emptyNote(),
          image("Side", "ui/rounded", {112, 194}).tint(rgb(0xf7b02e)).at(kButtonsX, 7),
          ui::squareButton("btn_more", ui::Tone::Cream, "ui/trophy", kButtonSide).at(kButtonsX, 50),
          ui::squareButton("btn_fb", ui::Tone::Blue, "ui/social", kButtonSide).at(kButtonsX, -40))
      .with<Group>([](Group& group) {
        group.opacity = 0;
        // A transparent group would otherwise still catch taps.
        group.blocksInput = false;
      })
      .with<PartRankingAutoFit>([](PartRankingAutoFit& layout) {
        layout.cardTemplate = layout.object().at("Scroll View/Viewport/Content/Item");
        layout.ItemNumber = smallRanking::kCardCount;
        layout.ItemSize = kCardSize;
        // The distance is the gap between cards, not the pitch: card width plus gap gives
        // kCardPitch again.
        layout.ItemDistance = smallRanking::kCardPitch - kCardSize.x;
      })
      .with<smallRanking>([](smallRanking& strip) {
        strip.spriteBox = {loadPicture("ranking/card"), loadPicture("ranking/card_own")};
        strip.avatorIMG = numberedPictures<5>("avatars/avatar_");
        strip.topThreeIMG = numberedPictures<3>("ranking/medal_");
      });
}
