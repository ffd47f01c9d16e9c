/*
 * Builds the older ranking views: a strip of player slots with two buttons, and a scrolling panel
 * with its separate row. The strip creates its slots in a fixed number and hands its component the
 * pictures and colours for own and other players. The panel holds no rows itself; it only names
 * the template from which they come.
 */
#include "content/online/parts.h"
#include "content/ui/kit.h"
#include "online/partial_ranking.h"
#include "online/rank_panel.h"

namespace {

constexpr float kSlotPitch = 132;
constexpr float kHeadSide = 72;

Node slot(int index) {
  // Positions inside the head count from its centre at y 30, so the score plate at -88 lies at -58
  // in the slot, right behind the Grade text.
  Node head = avatarFrame("AvatarBG", kHeadSide)
                  .at(0, 30)
                  .add(avatarPicture("Avatar", kHeadSide), avatarFrame("AvatarBG2", kHeadSide),
                      image("GradeBG", "ranking/score", {108, 36}).at(0, -88),
                      ui::label("Ranking_number", "", ui::outlined(30), 56).at(-38, 34),
                      image("Ranking_image", "ranking/medal_1", {60, 71}).at(-38, 24));
  const TextStyle style{.size = 22, .outlineColor = kWhite};
  // Names count from 1 while index counts from 0. Slot 0 stands at x -242 and slot 3 at 154, where
  // its 124 wide card ends at 216, just short of the buttons' edge at 220.
  return node(fmt::format("ShowArea{}", index + 1), image("playBG", "ranking/card_own", {124, 176}), std::move(head),
      ui::label("name", "", style, 112).at(0, -28), ui::label("Grade", "", style, 96).at(0, -58))
      .at(-242 + kSlotPitch * float(index), 7)
      .inactive();
}

}  // namespace

Node partialRankingStrip() {
  Node strip = image("PartRanking", "ranking/tray", {660, 240});
  for (int index = 0; index < mPartRankingShowPanel::kSlotCount; ++index) strip.add(slot(index));
  return strip
      .add(ui::squareButton("SkipBtn", ui::Tone::Honey, "ui/trophy", 88).at(264, 50),
          ui::squareButton("LoginFacebook", ui::Tone::Blue, "ui/social", 88).at(264, -40))
      .with<mPartRankingShowPanel>([](mPartRankingShowPanel& panel) {
        const Picture own = loadPicture("avatars/frame_own");
        const Picture other = loadPicture("avatars/frame");
        panel.Texture2Ds = numberedPictures<3>("ranking/medal_");
        panel.PlayerBGTexture = loadPicture("ranking/card_own");
        panel.PlayerAvatarFrame = {own, other, own, other};
        panel.ShowGradeTexture = {loadPicture("ranking/score_own"), loadPicture("ranking/score")};
        panel.PlayerName = panel.PlaeyrGrade = {kOwnInk, kWhite, 2};
        panel.OtherName = panel.OtherGrade = {ui::kInk, kWhite, 0};
      });
}

Node olderRankingPanel() {
  // A width of 0 between stretched anchors means the view's own width. The top pivot makes the
  // content hang from the upper edge.
  Node content = node("Content").anchors({0, 1}, {1, 1}).pivot(0.5f, 1).size(0, 900);
  Node list = ui::inset("Ranking", {560, 700}).at(0, -20).add(scrollingList("ScrollView", {560, 680}, content));
  // This has to match the key under which olderRankingRow is registered.
  return ui::modal("RankPanel", ui::frame("Panel", {640, 860}, ui::ribbon("Title", "Ranking"), std::move(list)))
      .with<RankPanel>([](RankPanel& panel) { panel.rowTemplate = "Panel/RankItem"; });
}

Node olderRankingRow() {
  return image("RankItem", "ranking/card", {536, 100})
      .anchor(0.5f, 1)
      .add(avatarPicture("Avatar", 60).at(-200, 3), avatarFrame("Frame", 60).at(-200, 3));
}
