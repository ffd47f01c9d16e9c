// The two panels that top something up: boosters and lives.

#include "content/meta/panels.h"
#include "content/meta/pieces.h"
#include "content/services/pieces.h"
#include "meta/booster_shop.h"
#include "meta/lives_panel.h"

namespace meta {
namespace {

constexpr Vec2 kOfferSize{530, 132};
constexpr Vec2 kBuySize{220, 92};
// From the card's middle, the picture spans -236 to -144, the amount -136 to 4 and the button 22
// to 242, with the card's edge at 265. Widening one part means moving its neighbours.
constexpr Vec2 kBuyPlace{132, 1};

Node offerRow(std::string name, std::string_view picture, std::string amount) {
  return image(std::move(name), "meta/card", kOfferSize)
      .add(ui::icon("Image", picture, 92).at(-190, 3),
          ui::label("Text", std::move(amount), ui::ink(46), 140).at(-66, 3));
}

Node freeButton() { return ui::buttonWithIcon("Btn", ui::Tone::Blue, "ui/video", "Free", kBuySize).at(kBuyPlace); }

Node boosterOffers() {
  Node free = freeButton();
  // After this the path to the free button's picture ends in Btn/Image, not Btn/Icon.
  free.child("Icon").named("Image");
  free.add(ui::badge("Top", "1").at(100, 38).inactive());

  // Item1 costs a video, Item2 and Item3 cost coins. Amounts and prices start empty. The guard in
  // Item1 lies beside the button, not inside it, so it repeats the button's size and place and
  // must move with it.
  return ui::frame("Main", {620, 900},
      ui::ribbon("Image", "", ui::Tone::Pink, 580).add(image("img_title", "meta/title_fire").at(0, 12)),
      node("PropOut", ui::rays("Rays", 360), ui::breathing(ui::icon("Image", "ui/booster_fire", 190))).at(0, 250),
      ui::label("Text_tip", "", ui::caption(ui::ink(30)), 520).at(0, 108),
      offerRow("Item1", "ui/booster_fire", "").at(0, -14).add(free, videoGuard(kBuySize).at(kBuyPlace)),
      offerRow("Item2", "ui/booster_fire", "").at(0, -152).add(coinButton("Btn", kBuySize).at(kBuyPlace)),
      offerRow("Item3", "ui/booster_fire", "").at(0, -290).add(coinButton("Btn", kBuySize).at(kBuyPlace)),
      ui::closeButton("CloseBtn"));
}

}  // namespace

Node boosterShop() {
  const Node purse = node("ShowCoin", node("CoinArea", ui::counter("area", "ui/coin", "", 240))).at(10, 540);
  // The pop-up stands beside Panel, so hiding or moving Panel does not affect it.
  return ui::modal("PropShopPanel", node("Panel", boosterOffers().at(0, -50), purse), rewardPopUp())
      .with<PropShopPanel>([](PropShopPanel& shop) {
        // Both lists run fire, rainbow, moves. An index must mean the same booster in the two, or
        // the title would not match the picture.
        shop.PropSource = {
            loadPicture("ui/booster_fire"), loadPicture("ui/booster_rainbow"), loadPicture("ui/booster_moves")};
        shop.TitlePic = {
            loadPicture("meta/title_fire"), loadPicture("meta/title_rainbow"), loadPicture("meta/title_moves")};
      });
}

Node livesPanel() {
  Node price = coinButton("Btn", kBuySize).at(kBuyPlace);
  // The price's text is called Number here, while the coin buttons of boosterShop keep the name
  // Text, so a lookup for one panel does not fit the other.
  price.child("Text").named("Number");
  // Here the guard is a child of the free button and moves with it, so it needs no place of its
  // own.
  Node panel = ui::frame("Panel", {620, 640}, ui::rays("Rays", 300).at(0, 138), ui::ribbon("Title", "Lives"),
      ui::swaying(ui::icon("Left", "ui/heart", 96), 8).at(-150, 118),
      ui::swaying(ui::icon("Right", "ui/heart", 96), -8).at(150, 118),
      ui::breathing(ui::icon("Heart", "ui/heart", 180), 0.07f).at(0, 134),
      offerRow("Free", "ui/heart", "+1")
          .at(1.55f, -38)
          .add(freeButton().add(videoGuard(kBuySize), ui::badge("dot", "").at(100, 38))),
      offerRow("Coin", "ui/heart", "Refill").add(price),
      ui::button("PlayBtn", ui::Tone::Go, "Play", {330, 112})
          .at(0, -160)
          .add(text("Note", "Your lives are full!", ui::ink(38)).at(0, 136)),
      ui::closeButton("CloseBtn"));
  return ui::modal("LivePanel", panel).with<LivePanel>();
}

}  // namespace meta
