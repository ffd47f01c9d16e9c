/*
 * Builds the panels before and after a level: start, won and lost. All three go through
 * cardOverRanking, which sets a tall card over the small ranking, and then add their own content
 * and panel component. Goal pictures and star arches are shared between panels, so a change to
 * either helper shows in more than one. Several pieces start inactive or transparent and wait for
 * their panel to reveal them.
 */
#include "content/online/pieces.h"
#include "content/progress/pieces.h"
#include "content/services/pieces.h"
#include "engine/ui/canvas.h"
#include "progress/lost_panel.h"
#include "progress/pre_level_panel.h"
#include "progress/won_panel.h"

using ui::Tone;

namespace {

constexpr float kButtonRowY = -226;

// The card "Main" stands high, to leave room for the ranking and an ad banner below it.
template <class... Children>
Node cardOverRanking(std::string titleName, Tone titleTone, Children&&... children) {
  // The ranking comes first so that the card is drawn over it. At 710 high and raised by 128, the
  // card reaches from -227 to 483.
  return node("Panel", smallRankingPiece(),
      ui::frame("Main", {650, 710}, ui::ribbon(std::move(titleName), "Level", titleTone),
          std::forward<Children>(children)..., ui::closeButton())
          .at(0, 128))
      .stretch();
}

std::vector<Picture> goalPictures() {
  // Indexed by position, with "party" third: 0 top, 1 rescue, 2 party, 3 clear, 4 collect. A new
  // picture belongs at the end, or the later indices shift.
  return {loadPicture("bubbles/goal_top"), loadPicture("bubbles/goal_rescue"), loadPicture("bubbles/goal_party"),
      loadPicture("bubbles/goal_clear"), loadPicture("bubbles/goal_collect")};
}

// Three stars in an arch, named with the prefix and 0 to 2.
std::vector<Node> starArch(std::string_view prefix, std::string_view picture, float side) {
  std::vector<Node> stars;
  for (int place = -1; place <= 1; ++place) {
    const auto offset = float(place);
    // For a side of 150 the outer stars stand at x -135 and 135, 24 lower than the middle one,
    // leaning 14 degrees outwards at 0.8 of its size. Adding 1 to the place turns -1, 0, 1 into
    // the suffixes 0, 1, 2.
    stars.push_back(ui::icon(fmt::format("{}{}", prefix, place + 1), picture, side)
                        .at(offset * side * 0.9f, -std::abs(offset) * side * 0.16f)
                        .rotation(offset * -14)
                        .scale(place == 0 ? 1 : 0.8f));
  }
  return stars;
}

Node newRecordBadge() {
  const TextStyle style = ui::outlined(25, Tone::Pink);
  // Hidden through opacity and not by deactivating it, so the node stays active while unseen.
  return node("NewGradeIcon", ui::icon("RoundBg", "progress/rosette", 128),
      node("Icon", text("New", "NEW", style).at(0, 15), text("Best", "BEST", style).at(0, -13)).rotation(-12))
      .with<Group>([](Group& group) { group.opacity = 0; });
}

}  // namespace

// The arch holds empty stars alone here, while the won panel lays a filled arch over the same
// kind.
Node preLevelPanel() {
  // clang-format off
  return ui::modal("GameStarPanel", cardOverRanking("Image", Tone::Pink,
      node("stars", starArch("star", "ui/star_empty", 150)).at(0, 212),
      ui::inset("Goal", {556, 276}).at(0, -18),
      ui::breathing(ui::icon("Bear", "bear/baking", 214).pivot(0.5f, 0).at(-165, -102), 0.025f),
      image("img_pic", "bubbles/goal_top").at(106, 8),
      ui::label("Text_tip", "", ui::caption(ui::ink(38)), 500).at(0, -120),
      ui::button("Btn", Tone::Go, "Play", {360, 124}).at(0, kButtonRowY - 4)))
      .with<GameStarPanel>([](GameStarPanel& panel) { panel.midModeIMG = goalPictures(); });
  // clang-format on
}

// Two arches of the same size share one place: "star0" to "star2" are the empty stars, and
// "star_0" to "star_2" are the filled ones, listed second so that they cover them. The underscore
// is all that tells the names apart.
Node wonPanel() {
  // clang-format off
  return ui::modal("GameCountPanel",
      ui::rays("Rays", 1500, ui::kGold.withAlpha(0.4f)).at(0, 260),
      cardOverRanking("Image_level", Tone::Pink,
          image("img_pic", "bubbles/goal_top", {252, 168}).at(-156, -62),
          ui::inset("ScoreBox", {300, 156}).at(130, -60).add(text("Caption", "Score", ui::softInk(30)).at(0, 42)),
          ui::label("Text_score", "0", ui::ink(64), 264).at(130, -78),
          newRecordBadge().at(272, 10),
          ui::twinkles("Vfx_NewRecord", {140, 140}).at(272, 10).inactive(),
          node("stars", starArch("star", "ui/star_empty", 210), starArch("star_", "ui/star", 210)).at(0, 174),
          ui::squareButton("RePlayBtn", Tone::Blue, "ui/replay", 124).at(-190, kButtonRowY),
          ui::button("NextBtn", Tone::Go, "Next", {356, 124}).at(74, kButtonRowY)),
      ui::confetti("Confetti").inactive())
      .with<GameCountPanel>([](GameCountPanel& panel) {
        // Set on the component because the picture shown depends on the level's goal, while
        // "img_pic" is built with the top goal.
        panel.midModeIMG = goalPictures();
        panel.starEffectPrefab = kStarLandingTemplate;
      });
  // clang-format on
}

Node starLanding() { return ui::starBurst("StarLanding"); }

Node lostPanel() {
  // Size and place are shared with the video guard, so it covers the booster button exactly; both
  // start inactive. "ReplayBtn" and "RePlayBtn" differ in one capital. The first is the wide,
  // centred button, and the second is the narrow one beside the booster offer.
  constexpr Vec2 kBoosterButtonSize{330, 124};
  // The narrow retry spans -279 to -57 and this button -51 to 279. The wide retry, -180 to 180,
  // overlaps both, so it cannot be shown together with the pair.
  constexpr Vec2 kBoosterButtonPlace{114, kButtonRowY};
  // clang-format off
  return ui::modal("GameFaildPanel", cardOverRanking("Image", Tone::Blue,
      ui::breathing(ui::icon("Bear", "bear/sad", 290).pivot(0.5f, 0).at(-130, -22), 0.02f),
      ui::swaying(ui::icon("Heart", "ui/heart_broken", 170).at(120, 176)),
      ui::label("Verdict", "Level failed", ui::ink(44), 290).at(126, 52),
      ui::inset("Area", {556, 116}).at(0, -86).add(
          text("Caption", "Your goal", ui::softInk(26)).at(0, 28),
          ui::label("Text", "", ui::caption(ui::ink(38)), 500).at(0, -14)),
      ui::button("ReplayBtn", Tone::Go, "Retry", {360, 124}).at(0, kButtonRowY),
      ui::button("RePlayBtn", Tone::Go, "Retry", {222, 124}).at(-168, kButtonRowY).inactive(),
      ui::blankButton("BoosterBtn", Tone::Blue, kBoosterButtonSize).at(kBoosterButtonPlace).inactive().add(
          ui::icon("Video", "ui/video", 72).at(-110, 7),
          ui::label("Text", "Retry with", ui::outlined(28, Tone::Blue), 200).at(30, 27),
          ui::label("Prize", "a booster", ui::outlined(36, Tone::Blue), 200).at(30, -9),
          ui::breathing(ui::icon("Gift", "ui/booster_rainbow", 66).at(148, 54), 0.12f)),
      videoGuard(kBoosterButtonSize).at(kBoosterButtonPlace).inactive()))
      .with<GameFaildPanel>();
  // clang-format on
}
