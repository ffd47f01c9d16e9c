#include "kits/ads/ad_cards.h"

#include "engine/animation/tween.h"
#include "engine/build/pieces.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

namespace kits {
namespace {

using namespace engine;

constexpr int kBannerOrder = 900;
constexpr int kFullScreenOrder = 1000;
constexpr Color kNavy = rgb(0x2c3a63);
constexpr Color kSlate = rgb(0x5a6f9c);
constexpr Color kPlayed = rgb(0x8fe84a);
constexpr Vec2 kCardSize{620, 880};
constexpr Vec2 kStatusSize{480, 80};
constexpr float kStatusY = -316;

// Runs the status pill of the card it sits on, which it finds by the names that status() gives; a
// renamed piece has to be renamed here too. `seconds` must be above 0, as the bar's fill divides
// by it.
class Countdown final : public Component {
 public:
  int seconds = 0;
  Action watched;

 private:
  void onCreate() override { show(); }

  void onFrame() override {
    ++ticks_;
    // Also runs in the last tick, so the bar is full and the button open before watched() is
    // called.
    show();
    if (ticks_ < seconds * kTicksPerSecond) return;
    // Comes first, so that the counting is over and watched() is called once.
    enabled(false);
    watched();
  }

  void show() {
    // Whole seconds are taken off, so 5 stays for the first full second and 0 appears only when
    // all ticks are done.
    const int secondsLeft = seconds - ticks_ / kTicksPerSecond;
    object().at<Image>("Status/Played")->fill = float(ticks_) / float(seconds * kTicksPerSecond);
    object().at<Text>("Status/Text")->text =
        secondsLeft > 0 ? "Reward in " + std::to_string(secondsLeft) : "Collect reward";
    object().at<Button>("Status")->enabled(secondsLeft == 0);
    // Happens once, as onFrame() switches the component off in that same tick.
    if (secondsLeft == 0) tween::punchScale(object().at("Status"), Vec2{0.1f}, 0.5f);
  }

  int ticks_ = 0;
};

Node closes(Node target, const Action& closeTapped) {
  // Captured by value, because the button outlives the reference passed in.
  return target.takesInput().with<Button>([closeTapped](Button& button) { button.clicked.connect(closeTapped); });
}

Node status(std::string words) {
  const TextStyle style{.size = 36, .outlineColor = kNavy, .outline = 4};
  return image("Status", "ads/pill", kStatusSize)
      .at(0, kStatusY)
      .add(image("Played", "ui/rounded", kStatusSize - Vec2{16}).tint(kPlayed).adjust<Image>([](Image& bar) {
        // Stays empty on the interstitial, which has no Countdown to fill it.
        bar.fill = 0;
      }),
          text("Text", std::move(words), style).stretch(12));
}

Node card(std::string title, std::string explanation, const Action& closeTapped) {
  // The first and last angle are equal, so the loop closes without a jump.
  const Clip rock = Clip("rock", 2).looping().rotation("", {{0, -2.5f}, {1, 2.5f}, {2, -2.5f}});
  const TextStyle sentence{.size = 28, .color = kSlate, .typeface = Typeface::ExtraBold, .wrap = true};
  return image("Card", "ads/card", kCardSize)
      .add(text("Title", std::move(title), {.size = 54, .color = kNavy}).size(480, 80).at(0, 336),
          animated(image("Picture", "ads/television").at(0, 90), {rock}),
          text("Explanation", std::move(explanation), sentence).size(500, 120).at(0, -184),
          closes(image("Close", "ads/close").anchor(1, 1).at(-30, -30), closeTapped));
}

Ref<Object> overTheGame(std::string name, int order, Node content) {
  const Ref<Object> root = assemble(canvas(std::move(name), "", order).add(std::move(content)));
  root->keepAcrossScenes();
  return root;
}

Ref<Object> showFullScreen(Node backdrop, Node card) {
  const Ref<Object> root = overTheGame("SimulatedAd", kFullScreenOrder, std::move(backdrop));
  // The card is assembled apart from the backdrop so that it alone grows, from 0.85 to full size,
  // while the backdrop covers the screen at once.
  tween::scale(assemble(card.scale(0.85f), root), 1, 0.25f).ease(Ease::OutBack);
  input::claimFor(*root);
  return root;
}

Node backdrop() { return sheet("Backdrop", rgb(0x1b2440)).stretch(); }

}  // namespace

// Held by the middle of its lower edge at the bottom of the screen. It takes input on its strip
// but, unlike the full-screen cards, does not claim it.
Ref<Object> showBannerCard(Vec2 pixels) {
  const TextStyle small{.size = 22, .color = kSlate, .typeface = Typeface::ExtraBold, .align = Align::Left};
  return overTheGame("SimulatedBanner", kBannerOrder,
      image("Strip", "ads/strip", pixels)
          .anchor(0.5f, 0)
          .pivot(0.5f, 0)
          .takesInput()
          .add(image("Picture", "ads/television", {88, 80}).at(-190, -2),
              text("Title", "Simulated ad", {.size = 32, .color = kNavy, .align = Align::Left})
                  .size(380, 40)
                  .at(60, 12),
              text("Explanation", "A real banner would stand here.", small).size(380, 30).at(60, -24)));
}

Ref<Object> showInterstitialCard(Action closeTapped) {
  // The backdrop closes too, so a tap need not hit the small cross.
  return showFullScreen(closes(backdrop(), closeTapped),
      card("Simulated ad", "A real ad would fill the screen here. Nothing is shown or sent.", closeTapped)
          .add(status("Tap to go on")));
}

// The backdrop has no button here, so a stray tap does not end the video. The cross works from the
// start and calls closeTapped without `watched`. The status pill begins disabled until Countdown
// opens it; tapping it only closes, since `watched` has been called by then.
Ref<Object> showVideoCard(int seconds, Action watched, Action closeTapped) {
  return showFullScreen(backdrop(),
      card("Simulated video", "A real video ad would play here. Watch to the end for your reward.", closeTapped)
          .add(closes(status(""), closeTapped).adjust<Button>([](Button& button) { button.enabled(false); }))
          .with<Countdown>([seconds, watched](Countdown& countdown) {
            countdown.seconds = seconds;
            countdown.watched = watched;
          }));
}

}  // namespace kits
