/*
 * Builds the views that show promoted apps: a small icon, a banner and the three areas of the exit
 * dialog. House pictures and texts are filled in from the start, so a view has content before an
 * app is assigned. The areas are created and later found again through one list of names, which
 * keeps both in the same order.
 */
#include "content/services/promotion_views.h"

#include "content/services/pieces.h"
#include "content/ui/kit.h"
#include "engine/ui/gif_player.h"
#include "engine/ui/image.h"
#include "services/app_icon.h"
#include "services/text_roll.h"

namespace {

constexpr const char* kAreaNames[] = {"PopularizeArea", "PopularizeArea_second", "PopularizeArea_third"};
constexpr float kAreaPitch = 158;
constexpr float kAppIconSide = 120;
constexpr float kMapAppIconSide = 96;  // beside the map's road
constexpr Vec2 kAppPictureSize{92, 92};
constexpr Vec2 kIconFrameSize{120, 124};
constexpr Vec2 kAdTagSize{48, 32};
constexpr float kIconX = -194;
constexpr const char* kHouseTitle = "Popcomb";
constexpr const char* kHouseInfo = "More treats are in the oven.";

Node appPicture(std::string name, Vec2 size = kAppPictureSize) { return image(std::move(name), "bear/portrait", size); }

Node gifPicture(std::string name, Vec2 size = kAppPictureSize) {
  return appPicture(std::move(name), size).with<GifPlayer>();
}

Node iconFrame(Vec2 size = kIconFrameSize) { return image("Frame", "services/icon_frame", size).at(0, -1); }

Node adTag() { return image("AdTag", "services/ad_tag", kAdTagSize).add(text("Text", "AD", {.size = 22}).stretch()); }

Node banner(std::string name) {
  return image(std::move(name), "services/house_banner", kAppBannerSize)
      .add(image("Frame", "services/banner_frame", kAppBannerSize + Vec2{18}));
}

// The centre is derived from the width so that the left edge stays at -128: a width of 250 is
// centred at -3, one of 310 at 27.
Node bannerTitle(float width) {
  return ui::label("title", kHouseTitle, ui::leftAligned(ui::outlined(32)), width).at(width / 2 - 128, 34);
}

TextStyle infoStyle() { return ui::leftAligned(ui::outlined(22)); }

// The picture and frame go with the icon's side; the tag keeps its size, so that its letters stay legible, and sits
// in the top left corner.
Node appIcon(bool isBanner, float side = kAppIconSide) {
  const float scale = side / kAppIconSide;
  const Vec2 picture = kAppPictureSize * scale;
  const Vec2 tagCorner = Vec2{-side, side} / 2.0f + Vec2{kAdTagSize.x, -kAdTagSize.y} / 2.0f;
  return ui::pressable(sheet("AppIcon").size(side, side))
      .with<Group>()
      .add(node("mask", gifPicture("Gif", picture), appPicture("Image", picture)).size(picture).with<Mask>(),
          iconFrame(kIconFrameSize * scale), adTag().at(tagCorner))
      .with<AppIcon>([isBanner](AppIcon& icon) { icon.isBanner = isBanner; });
}

// Unbounded, because the roll runs a step past the end to notice it.
Node descriptionWindow() {
  TextStyle style = infoStyle();
  style.bestFit = false;
  return node("InfoBox", text("Info", kHouseInfo, style).anchor(0, 0.5f).pivot(0, 0.5f).size(560, 44))
      .size(230, 44)
      .at(-13, -22)
      .with<Mask>()
      .with<ScrollView>([](ScrollView& view) {
        view.content = view.object().at("Info");
        view.horizontal = true;
        view.vertical = false;
        view.bounded = false;
      });
}

Node promotionArea(std::string name) {
  // The animated and the still picture lie on top of each other, each in its own group, so they
  // can be faded separately. The animated one starts unseen.
  const auto unseen = [](Group& group) { group.opacity = 0; };
  return banner(std::move(name))
      .takesInput()
      .add(node("BoxBG", gifPicture("ShowGif").with<Group>(unseen), appPicture("Image").with<Group>(), iconFrame())
               .at(kIconX, 0),
          bannerTitle(250), descriptionWindow(), ui::button("InstallBtn", ui::Tone::Go, "Get", {130, 84}).at(184, -18),
          node("TextRoll").with<mTextRoll>().inactive());
}

}  // namespace

Node promotedAppIcon() { return appIcon(false, kMapAppIconSide); }

// The app icon has the same place as the house icon and is added last, after the touch area. The
// info text, 360 wide around 52, also starts at -128.
Node promotedAppBanner(std::string name) {
  return banner(std::move(name))
      .add(ui::icon("HouseIcon", "bear/portrait", 108).at(kIconX, 0), bannerTitle(310),
          text("Info", kHouseInfo, ui::wrapped(infoStyle())).size(360, 64).at(52, -22),
          sheet("touchArea").stretch().with<Button>(), appIcon(true).at(kIconX, 0));
}

// Stacks the areas from top to bottom around `middleY`: for 52 they sit at 210, 52 and -106.
std::vector<Node> promotionAreas(float middleY) {
  std::vector<Node> areas;
  float y = middleY + kAreaPitch;
  for (const char* name : kAreaNames) {
    areas.push_back(promotionArea(name).at(0, y));
    y -= kAreaPitch;
  }
  return areas;
}

// Expects the areas as direct children of "BG" and returns them in the order in which
// promotionAreas made them.
std::vector<Ref<Object>> promotionAreasOf(const Object& dialog) {
  std::vector<Ref<Object>> areas;
  for (const char* name : kAreaNames) areas.push_back(dialog.at("BG")->at(name));
  return areas;
}

// The fade is over at 0.2, before the shrinking ends at 0.3, and the clip lasts 0.5 seconds in
// total. Any dialog passed in needs a child "BG" for the shrinking track.
Node withExitClip(Node dialog) {
  const Clip leave =
      Clip("leave", 0.5f).scale("BG", {{0, 1}, {0.3f, 0.6f, Ease::InBack}}).alpha("", {{0, 1}, {0.2f, 0}});
  return animated(std::move(dialog), {leave}, Playback::OnRequest).adjust<ClipPlayer>([](ClipPlayer& player) {
    player.cues = {{"Exit", true, "leave"}};
  });
}
