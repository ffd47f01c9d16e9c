/*
 * Lays out two buying panels as node trees: a stall with two bundles, three coin packs and a row
 * that gives coins for a video, and a starter offer. A pack's index ties its row together, since
 * the row's name, the product id, the price and the contents are looked up with the same number.
 * The gift box that shows what was bought, and in the stall the flight of coins too, stands beside
 * the panel's body and starts inactive.
 */
#include "meta/coin_shop.h"

#include "common/settings.h"
#include "content/meta/gifts.h"
#include "content/meta/pack_contents.h"
#include "content/meta/panels.h"
#include "content/meta/pieces.h"
#include "content/services/pieces.h"
#include "meta/gift_pack_panel.h"

namespace meta {
namespace {

constexpr float kRowWidth = 624;
constexpr Vec2 kPriceSize{180, 90};
constexpr float kPriceX = 198;

// The pack number indexes both settings().shopProducts and kShopPacks, so the two lists need the
// same order, or a button would show one pack's price and sell another.
Node priceButton(int pack) {
  return purchaseButton(
      fmt::format("btn_pur_{}", pack), settings().shopProducts[pack], kShopPacks[pack].price(), kPriceSize);
}

Node treatRow(const std::vector<PackItem>& items, float side, float pitch) {
  Node row = node("Treats");
  for (int index = 0; const PackItem& item : items) {
    // Centres the row on its origin. With a pitch of 60, three items stand at -60, 0 and 60, and
    // four at -90, -30, 30 and 90. For an empty list the loop is not entered, so items.size() - 1
    // is never taken of zero.
    const float x = pitch * (float(index) - float(items.size() - 1) / 2);
    row.add(prize(fmt::format("Treat{}", index++), item.picture, item.amount, side).at(x, 0));
  }
  return row;
}

Node bundleRow(int pack, std::string_view card, std::string_view picture, std::string title, ui::Tone tone) {
  return image(fmt::format("product_{}", pack), card, {kRowWidth, 190})
      .add(image("Picture", picture, {160, 140}).at(-218, 16),
          image("Coins", "meta/plaque", {156, 52})
              .add(ui::icon("Icon", "ui/coin", 46).at(-52, 0),
                  ui::label("Text", std::to_string(kShopPacks[pack].coins), ui::outlined(30), 90).at(18, 0))
              .at(-216, -52),
          ui::label("Title", std::move(title), ui::outlined(32, tone), 400).at(78, 54),
          treatRow(treatsOf(kShopPacks[pack]), 60, 60).at(-14, -8), priceButton(pack).at(kPriceX, -24));
}

// Shared by packRow and videoRow, so that paid and free coins have the same layout. The button
// comes ready-made and gets its place here.
Node coinRow(std::string name, std::string_view picture, int coins, Node button) {
  return image(std::move(name), "meta/card", {kRowWidth, 132})
      .add(image("Picture", picture, {130, 112}).at(-218, 4),
          ui::label("Amount", std::to_string(coins), ui::ink(50), 190).at(-24, 16),
          text("Unit", "coins", ui::softInk(24)).at(-24, -26), button.at(kPriceX, 1));
}

Node packRow(int pack, std::string_view picture) {
  return coinRow(fmt::format("product_{}", pack), picture, kShopPacks[pack].coins, priceButton(pack));
}

Node videoRow() {
  Node button = ui::blankButton("btn_pur_4", ui::Tone::Blue, kPriceSize);
  // The guard takes the button's own size, so the two must change together.
  button.add(ui::icon("ADIcon", "ui/video", 56).at(-46, ui::kButtonFaceY),
      text("Text", "Free", ui::outlined(32)).at(28, ui::kButtonFaceY), videoGuard(kPriceSize),
      ui::badge("TipPointer", "", 48).at(80, 38));
  return coinRow("product_video", "ui/coin", ShopPanel::kCoinsPerVideo, button);
}

Node noAdsNote(std::string name, std::string words) {
  return node(std::move(name), ui::icon("Icon", "meta/no_ads", 60).at(-216, 0),
      ui::label("Text", std::move(words), ui::softInk(27), 420).at(34, 2));
}

Node products() {
  // Coin rows are 132 high but 128 apart, so neighbours overlap by 4, as do the bundles, 190 high
  // and 186 apart. An extra row means shifting those below it by the same step.
  return node("products", bundleRow(0, "meta/card_rose", "meta/basket", "Picnic Basket", ui::Tone::Pink).at(0, 342),
      bundleRow(1, "meta/card_ice", "meta/entry_gift", "Little Treat", ui::Tone::Blue).at(0, 156),
      packRow(2, "meta/coins_pot").at(0, -2), packRow(3, "meta/coins_sack").at(0, -130),
      packRow(4, "meta/coins_small").at(0, -258), videoRow().at(0, -386),
      noAdsNote("img_tip", "Any purchase removes the ads!").at(0, -490));
}

Node awning() {
  // Raised to the height of the coin icon, which puts the close button level with the purse in
  // coinShop.
  return node("img_head", image("Awning", "meta/awning").at(0, -24), image("Beam", "meta/plaque", {780, 56}).at(0, 72),
      plaque("Sign", "Text", "Shop", {210, 92}),
      ui::roundButton("btn_close", ui::Tone::Pink, "ui/close", 92).at(298, 0))
      .at(0, kShopCoinIcon.y);
}

}  // namespace

Node coinShop() {
  const Node stall = node("panelInfo", ui::frame("Board", {708, 1160}).at(0, -10), products(), awning(),
      ui::pill("Purse", {200, 68}).at(kShopCoinIcon + Vec2{82, 0}), ui::icon("Coin", "ui/coin", 76).at(kShopCoinIcon),
      ui::label("txt_myCoins", "", ui::ink(32), 124).at(kShopCoinIcon + Vec2{102, 2}));
  // The flight is a sibling of panelInfo, not a child, so the clips below do not carry it along.
  // Its Counter and the purse's icon both use kShopCoinIcon and coincide once panelInfo rests at
  // 0.
  Node coins = coinFlight(0).inactive();
  // The alpha of 0 leaves the fading to the flight's own Appear clip, which keys Glow.
  coins.child("Glow").size(1100, 1100).tint(rgb(0x3a2280, 0));  // dark, or the coins are lost against the shelves
  // Both clips overshoot: the entry sinks to -24 before it settles at 0, and the exit dips to -30
  // before it leaves upwards. The exit starts at 0, where the entry ends, so there is no jump.
  const std::vector<Clip> clips{
      Clip("ShopEnter", 0.5f).y("panelInfo", {{0, 1400}, {0.35f, -24, Ease::OutCubic}, {0.5f, 0}}),
      Clip("ShopExit", 0.6f).y("panelInfo", {{0, 0}, {0.15f, -30}, {0.55f, 1500, Ease::InCubic}})};
  return animated(ui::modal("ShopPanel", stall, coins, shopBundleGift()), clips, Playback::OnRequest)
      .with<ShopPanel>([](ShopPanel& shop) {
        shop.VideoButton_Sprites = {loadPicture("ui/button_blue"), loadPicture("ui/button_grey")};
      });
}

Node starterPackPanel() {
  std::vector<PackItem> items = treatsOf(kNewbieGift);
  // Coins go in front and so stand leftmost in the tray. With three treats there are four items,
  // at -189, -63, 63 and 189; with a side of 104 they reach 241, inside the tray's half width of
  // 270.
  items.insert(items.begin(), {"ui/coins", fmt::format("x{}", kNewbieGift.coins)});
  Node offer = ui::frame("BG", {630, 900}, ui::rays("Rays", 480).at(0, 200), ui::ribbon("Title", "Starter Pack"),
      ui::breathing(image("Basket", "meta/basket", {330, 285}), 0.03f).at(0, 215),
      ui::twinkles("Twinkles", {420, 260}).at(0, 215), text("Note", "A one-time welcome!", ui::ink(32)).at(0, 52),
      ui::inset("Tray", {540, 180}).at(0, -78).add(treatRow(items, 104, 126).at(0, 16)),
      noAdsNote("NoAds", "...and no more ads, for good!").at(0, -212),
      purchaseButton("BuyBtn", settings().newbieGiftProduct, kNewbieGift.price(), {330, 112}).at(0, -322),
      ui::closeButton("Close"));
  // The entrance fades BG, which works through the Group added to it here.
  return animated(ui::modal("GiftBagePanel", offer.with<Group>(), starterPackGift()), {entrance("Enter", "BG")})
      .with<GiftBagePanel>();
}

}  // namespace meta
