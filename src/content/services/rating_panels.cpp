/*
 * Builds two dialogs that ask for a star rating, one as a prompt and one on leaving the game. Both
 * go through ratingPanel() for the backdrop, frame and exit clip, and both hold the same star
 * slider. Once the tree exists, bindRating() looks the parts up by path, hands them to the panel
 * component and forwards presses and drags to it. Node names and nesting are therefore part of the
 * contract between the builders and the binding.
 */
#include "content/services/rating_panels.h"

#include "content/services/promotion_views.h"
#include "content/ui/kit.h"
#include "engine/ui/image.h"
#include "services/auto_rate_panel.h"
#include "services/quit_dialog.h"

namespace {

constexpr int kStarCount = 5;
constexpr float kStarPitch = 96;
// Five stars at a pitch of 96 make the track 480 wide, so changing the count or the pitch moves
// stars and track together.
constexpr float kSliderWidth = kStarCount * kStarPitch;
constexpr Vec2 kTrackSize{kSliderWidth, 34};

std::string starName(int index) { return fmt::format("Star{}", index + 1); }

// Each star stands over its fifth of the track, and a press on it counts as one on the track.
Node starSlider() {
  Node slider = sheet("Slider").size(kSliderWidth, 180);
  for (int i = 0; i < kStarCount; ++i) {
    // The lit star lies over the empty one at opacity 0. bindRating() collects these groups in
    // star order, so index 0 belongs to "Star1".
    const Node lit = ui::icon("Lit", "ui/star", kStarPitch).with<Group>([](Group& group) { group.opacity = 0; });
    // The centres run from 0.5 * 96 - 240 = -192 for the first star to 4.5 * 96 - 240 = 192 for
    // the last.
    slider.add(ui::icon(starName(i), "ui/star_empty", kStarPitch)
                   .at((float(i) + 0.5f) * kStarPitch - kSliderWidth / 2, 44)
                   .add(lit));
  }
  // A star on the knob that is dragged along the stars. The knob's own press trigger keeps the start of a drag
  // from counting as a tap on the track.
  const Node handle = ui::icon("Handle", ui::tonedPicture("round", ui::Tone::Blue), 84)
                          .add(ui::icon("Icon", "ui/star", 50).at(0, 2))
                          .takesInput()
                          .with<PressTrigger>()
                          .with<DragTrigger>();
  const Node track =
      image("Track", "ui/bar_track", kTrackSize)
          .at(0, -48)
          .add(image("Fill", ui::tonedPicture("bar_fill", ui::Tone::Honey), kTrackSize).stretch(5), handle);
  return slider.add(track)
      .with<Slider>([](Slider& value) {
        // These paths start at the "Slider" node, which carries the component, and not at "Track".
        value.handle = value.object().at("Track/Handle");
        value.fill = value.object().at<Image>("Track/Fill");
      })
      .with<PressTrigger>();
}

void bindRating(RatingPanel& panel) {
  // Despite its name this is the "Slider" node, the parent of both the stars and "Track"; hence
  // the path "Track/Handle" further down.
  const Ref<Object> track = panel.object().at("BG/Slider");
  const Ref<Slider> slider = track->get<Slider>();
  panel.mSlider = slider;
  panel.mPopularizerArea = promotionAreasOf(panel.object());
  for (int i = 0; i < kStarCount; ++i) panel.IconListColor.push_back(track->at<Group>(starName(i) + "/Lit"));

  track->get<PressTrigger>()->down.connect(panel, [&panel] { panel.PointerDown(); });
  DragTrigger& handle = *track->at<DragTrigger>("Track/Handle");
  handle.began.connect(panel, [&panel](const PointerEvent&) { panel.BeginDrag(); });
  handle.dragged.connect(panel, [&panel, slider](const PointerEvent& event) {
    // The slider takes the drag first, so that panel.Drag() runs after the knob's move has been
    // handed on. The cast calls onDrag through the listener interface.
    static_cast<DragListener&>(*slider).onDrag(event);
    panel.Drag();
  });
  handle.ended.connect(panel, [&panel](const PointerEvent&) { panel.EndDrag(); });
}

Node bearSaying(std::string name, std::string_view pose, std::string words) {
  return node(std::move(name), ui::swaying(image("Bear", pose, {250, 270}).at(-150, 0), 2),
      text("Text", std::move(words), ui::paragraph(34)).size(280, 220).at(122, -6));
}

// The areas start inactive but are still in the tree, where bindRating() collects them for the
// panel.
std::vector<Node> hiddenPromotionAreas(float middleY) {
  std::vector<Node> areas = promotionAreas(middleY);
  for (Node& area : areas) area.inactive();
  return areas;
}

// "BG" closes the panel. It is larger than the screen because it is scaled; the frame keeps its taps to itself.
template <class... Children>
Node ratingPanel(std::string name, std::string title, float height, Children&&... children) {
  const Node frame = ui::frame("Frame", {640, height}, ui::ribbon("Ribbon", std::move(title))).with<PressTrigger>();
  // The children go into "BG" beside the frame, not inside it, which is what makes paths such as
  // "BG/Slider" and "BG/Banner0" hold. The Group on the root gives the exit clip something to
  // fade.
  return withExitClip(ui::backdrop(std::move(name)).with<Group>())
      .add(sheet("BG").stretch(-200).add(frame, std::forward<Children>(children)...));
}

}  // namespace

Node autoRatePanel() {
  return ratingPanel("AutoRatePanel", "Having fun?", 780,
      bearSaying("Title", "bear/baking", "How many stars for our bakery?").at(0, 170), starSlider().at(0, -76),
      hiddenPromotionAreas(52), ui::button("Notnow", ui::Tone::Blue, "Not now").at(0, -268))
      .with<AutoRatePanel>(bindRating);
}

Node quitDialog() {
  constexpr float kHeight = 940;
  return ratingPanel("RatePanel", "Leaving?", kHeight,
      bearSaying("Title", "bear/sad", "Before you go, how many stars for us?").at(0, 250), starSlider().at(0, 8),
      promotedAppBanner("Banner0").at(0, -184),
      bearSaying("Banner1", "bear/happy", "Thank you for your rating! Come back soon.").at(0, 226),
      promotedAppBanner("Banner2").at(0, -18), hiddenPromotionAreas(136),
      ui::button("CancelBtn", ui::Tone::Pink, "Quit game", {340, 112}).at(0, -346),
      ui::closeButton().anchor(0.5f, 0.5f).at(294, kHeight / 2 - 22))
      .with<mRatePanel>([](mRatePanel& panel) {
        // The shared parts are bound first, then the banners are appended in the order 0, 1, 2, so
        // a banner's index equals the digit in its name.
        bindRating(panel);
        for (const char* path : {"BG/Banner0", "BG/Banner1", "BG/Banner2"}) {
          panel.Banners.push_back(panel.object().at(path));
        }
      });
}
