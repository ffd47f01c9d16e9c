/*
 * Builds the current profile panel and the older one from a common frame that holds the name field
 * and the buttons. The current panel is taller and fills the extra room with a scrolling avatar
 * picker. Components find their parts by child name once attached, so the names in the tree and in
 * the lookups have to change together.
 */
#include "online/profile_panel.h"

#include "content/online/parts.h"
#include "content/ui/kit.h"
#include "online/avatar_items.h"
#include "online/social_network.h"
#include "shell/scroll_page.h"

namespace {

constexpr Vec2 kPickerSize{548, 220};
constexpr float kHeadSide = 84;
constexpr Vec2 kItemSize{kHeadSide * kAvatarFrameShare};
constexpr Vec2 kActionSize{260, 112};
constexpr float kActionX = 140;
constexpr int kLongestName = 16;

Node nameField() {
  // Placeholder and typed text share size and position, so the one replaces the other without a
  // shift.
  const Vec2 textSize{400, 70};
  const TextStyle faded{.size = 40, .color = ui::kSoftInk.withAlpha(0.45f), .align = Align::Left};
  return image("InputField", "avatars/name_field", {520, 96})
      .takesInput()
      .add(text("Placeholder", "", faded).size(textSize).at(-30, 0),
          text("Text", "", ui::leftAligned(ui::ink(40))).size(textSize).at(-30, 0),
          image("Pencil", "avatars/pencil").at(214, 0))
      .with<InputField>([](InputField& field) {
        field.label = field.object().at<Text>("Text");
        field.placeholder = field.object().at("Placeholder");
        field.characterLimit = kLongestName;
      });
}

// The frame lies under the picture, so that the check mark can overlap it; a thin rim rounds the picture's corners.
Node avatarItem(int number) {
  const bool social = number == kSocialAvatarNumber;
  const std::string picture = social ? "avatars/me_icon_orange_normal" : fmt::format("avatars/avatar_{}", number);
  // The highlight and the lock start inactive, but the check mark does not, so every item shows as
  // checked until something hides it. Being children of the picture, rim, lock and check mark are
  // drawn over the frame.
  Node item = sheet(fmt::format("Item{}", number))
                  .size(kItemSize)
                  .add(ui::breathing(image("AvatarBG0", "avatars/highlight", kItemSize * 1.3f)).inactive(),
                      avatarFrame("AvatarBG", kHeadSide),
                      avatarPicture("Avatar", kHeadSide, picture)
                          .add(avatarFrame("Rim", kHeadSide, "avatars/rim"),
                              ui::icon("AvatarUnlockImage", "ui/lock", 56).inactive(),
                              ui::icon("Image", "ui/check", 48).at(36, -40)));
  if (social) item.with<UpdateFacebookAvatar>();
  return item.with<FScrollItem>();
}

// The social picture comes first; for a guest it is taken out.
Node avatarPicker() {
  Node items = node("Conent", avatarItem(kSocialAvatarNumber));
  // The social number also ends the loop, so the numbered avatars have to run from 1 up to just
  // below it without a gap.
  for (int number = 1; number < kSocialAvatarNumber; ++number) items.add(avatarItem(number));
  // Eight units less than the inset leaves a margin of 4 on each side.
  return sheet("Avatar_FScroll")
      .size(kPickerSize - Vec2{8})
      .add(std::move(items))
      .with<Mask>()
      .with<FScrollPage>([](FScrollPage& page) {
        page.Content = page.object().at("Conent");
        // The page is told the item size that avatarItem uses; a change to one without the other
        // would put the paging out of step.
        page.ScrollSize = kItemSize;
        page.Margin = {24, 0};
        page.PicthScale = 0.34f;
      });
}

Node heading(std::string name, std::string words) {
  return ui::label(std::move(name), std::move(words), ui::softInk(32), 480);
}

Node profileFrame(std::string name, Vec2 size) {
  // Heights are measured from the frame's edges. At 770 the top is 385, which puts the name field
  // at 187 and the buttons at -257; at 470 they lie at 37 and -107. The 300 units between the two
  // sizes thus open up in the middle, where the picker goes.
  const float top = size.y / 2;
  return ui::frame(std::move(name), size, ui::ribbon("Title", "Profile"),
      heading("NameLabel", "Your name").at(0, top - 122), nameField().at(0, top - 198),
      ui::buttonWithIcon("Login", ui::Tone::Blue, "ui/social", "Connect", kActionSize).at(-kActionX, 128 - top),
      ui::button("Save", ui::Tone::Go, "Save", kActionSize).at(kActionX, 128 - top), ui::closeButton("Close"));
}

}  // namespace

Node profilePanel() {
  Node body = profileFrame("Image", {640, 770})
                  .add(heading("AvatarLabel", "Your picture").at(0, 89),
                      ui::inset("Panel", kPickerSize).at(0, -54).add(avatarPicker()));
  return ui::modal("Menu_Profile", std::move(body)).with<mMenu_Profile>([](mMenu_Profile& panel) {
    // Order matters: the plain frame comes first, the chosen one second.
    panel.Frames_Sprite = {loadPicture("avatars/frame"), loadPicture("avatars/frame_chosen")};
  });
}

Node olderProfilePanel() { return ui::modal("UseInfoPanel", profileFrame("Panel", {640, 470})).with<UseInfoPanel>(); }
