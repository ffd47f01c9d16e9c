/*
 * Builds the screens on which a gift box bursts and its items leap out, and the heap of coins that
 * goes with them. giftBox makes its parts hidden, at scale 0 or inactive, and the clip from unwrap
 * brings them on by path, so node names and clip paths must agree. For a pack, unwrapPack works
 * out the places and adds an event that fills the slots before they show. The pack screens pass
 * kBurstTime to coinFlight, so the coins appear as the lid flies off.
 */
#include "content/meta/gifts.h"

#include "content/meta/pack_contents.h"
#include "content/meta/pieces.h"
#include "engine/ui/image.h"
#include "meta/coin_flight.h"
#include "meta/extra_gift.h"

namespace meta {
namespace {

// Seconds from the start of the clip until the lid comes off. The rattle in unwrap ends at a fixed
// 0.68 s, so a much smaller value would burst the box in the middle of it.
constexpr float kBurstTime = 0.85f;
constexpr float kSecondsOnShow = goldAction::kSecondsOnShow;
constexpr float kBoxY = -230;

std::string slotName(int index) { return fmt::format("Capacity{}", index + 1); }

// Scale 0 hides the slot until a clip has a track for it, so slots that a pack does not need stay
// unseen. With an opacity of 0, as in extraGift, the scale alone does not show it either.
Node slot(int index, float opacity) {
  return node(slotName(index), image("Glow", "fx/glow", {230, 230}).tint(ui::kGold.withAlpha(0.6f)), sparkTrail(true),
      prize("Prop", "ui/gift", "", 136))
      .scale(0)
      .with<Group>([opacity](Group& group) { group.opacity = opacity; });
}

Node giftBox(int slots, float slotOpacity) {
  Node gift = node("Gift", node("Light", prizeRays(1300)).at(0, kBoxY + 60).scale(0),
      node("Box", image("Base", "meta/gift_box").at(0, 75), image("Lid", "meta/gift_lid").at(0, 192))
          .at(0, kBoxY - 90)
          .scale(0),
      ui::starBurst("Burst", 340).at(0, kBoxY + 80).inactive());
  for (int index = 0; index < slots; ++index) gift.add(slot(index, slotOpacity));
  return gift;
}

// The box swells and rattles, throws off its lid, and the items leap to their places.
Clip unwrap(std::string name, const std::vector<Vec2>& places) {
  constexpr float t = kBurstTime;
  Clip clip(std::move(name), t + 0.8f);
  // At t the box is squashed to 1.4 by 0.95, and 0.1 s later stretched to 1.1 by 1.35, before both
  // scales return to 1.2. The lid's first height, 192, is the one giftBox gives it, so it leaves
  // without a jump.
  clip.scaleX("Gift/Box",
          {{0, 0}, {0.3f, 1.2f, Ease::OutBack}, {t - 0.15f, 1.2f}, {t, 1.4f}, {t + 0.1f, 1.1f}, {t + 0.3f, 1.2f}})
      .scaleY("Gift/Box",
          {{0, 0}, {0.3f, 1.2f, Ease::OutBack}, {t - 0.15f, 1.2f}, {t, 0.95f}, {t + 0.1f, 1.35f}, {t + 0.3f, 1.2f}})
      .rotation("Gift/Box", {{0.3f, 0}, {0.38f, 7}, {0.48f, -7}, {0.58f, 6}, {0.68f, 0}})
      .x("Gift/Box/Lid", {{t, 0}, {t + 0.6f, 160, Ease::OutQuad}})
      .y("Gift/Box/Lid", {{t, 192}, {t + 0.22f, 330, Ease::OutQuad}, {t + 0.6f, 80, Ease::InQuad}})
      .rotation("Gift/Box/Lid", {{t, 0}, {t + 0.6f, -58}})
      .active("Gift/Burst", {{0, 0}, {t, 1, Ease::Step}})
      .scale("Gift/Light", {{t, 0}, {t + 0.4f, 1, Ease::OutQuad}});
  for (int index = 0; const Vec2& place : places) {
    const std::string path = "Gift/" + slotName(index);
    // Items start 0.08 s apart and take 0.45 s. The fourth runs from 1.09 to 1.54 s, within the
    // clip's 1.65 s; a sixth would need until 1.70 s and be cut short.
    const float start = t + 0.08f * float(index++), end = start + 0.45f;
    clip.x(path, {{start, 0}, {end, place.x, Ease::OutQuad}})
        .y(path, {{start, kBoxY + 60}, {end, place.y, Ease::OutBack}})
        .scale(path, {{start, 0}, {end, 1, Ease::OutBack}});
  }
  return clip;
}

Clip unwrapPack(std::string name, const ShopPack& pack) {
  const std::vector<PackItem> items = treatsOf(pack);
  std::vector<Vec2> places;
  for (int index = 0; index < std::ssize(items); ++index) {
    const float fromMiddle = float(index) - float(items.size() - 1) / 2;
    // The items form an arch. Three stand at x -200, 0 and 200 with y 256, 290 and 256. Four move
    // closer together: the inner two at 82.5 to either side with y 281.5, the outer two at 247.5
    // with y 213.5.
    places.emplace_back(fromMiddle * (items.size() > 3 ? 165 : 200), 290 - 34 * fromMiddle * fromMiddle);
  }
  // Clips of different packs share the same slots, so each writes its own pictures and amounts. At
  // 0.425 s the slots still have scale 0, and the change is not seen. The lambda keeps its own
  // copy of the items because it runs after this function has returned.
  return unwrap(std::move(name), places).event(kBurstTime / 2, [items](Object& panel) {
    for (int index = 0; const PackItem& item : items) {
      const Ref<Object> prop = panel.at("Gift/" + slotName(index++) + "/Prop");
      prop->get<Image>()->picture = loadPicture(item.picture);
      prop->at<Text>("Text")->text = item.amount;
    }
  });
}

Node packGift(std::vector<Clip> clips, Node coins) {
  // The most that treatsOf can return: three boosters and the unlimited lives. The event in
  // unwrapPack finds slots by name, so a fifth kind of treat needs a fifth slot.
  constexpr int kMostTreats = 4;
  return prizeScreen("ExtraGiftAni")
      .inactive()
      .add(animated(node("Panel", giftBox(kMostTreats, 1).add(std::move(coins))), std::move(clips)));
}

Node collectButton() { return ui::button("CloseBtn", ui::Tone::Go, "Collect").at(0, -450).with<Group>(); }

}  // namespace

Node coinFlight(float appearsAfter) {
  constexpr Vec2 kHeap[] = {{0, 78}, {-34, 40}, {36, 42}, {-68, 0}, {70, 2}, {0, 8}, {-36, -28}, {38, -26}};
  Node flight = node("coinsAction", node("Bend").at(260, 260), node("Counter").at(kShopCoinIcon),
      image("Glow", "fx/glow", {420, 420}).at(0, 20).tint(ui::kGold.withAlpha(0)), sparkTrail(true));
  Clip appear("Appear", kSecondsOnShow + 0.4f);
  // The glow's keys stay in order as long as the delay plus 0.2 s is below kSecondsOnShow. The
  // extra 0.01 s keeps the second particle key behind the first when the delay is 0, as in the
  // shop.
  appear
      .alpha(
          "Glow", {{appearsAfter, 0}, {appearsAfter + 0.2f, 0.9f}, {kSecondsOnShow, 0.9f}, {kSecondsOnShow + 0.4f, 0}})
      .active("Trailing particle", {{0, 0}, {appearsAfter + 0.01f, 1, Ease::Step}});
  for (int index = 0; const Vec2& place : kHeap) {
    const std::string name = fmt::format("Coin{}", index);
    const float start = appearsAfter + 0.03f * float(index++);
    // The clip scales the Face, while goldAction is handed the node around it, so the two do not
    // work on the same object.
    flight.add(node(name, ui::icon("Face", "ui/coin", 92).scale(0)).at(place).tag("Coin"));
    appear.scale(name + "/Face", {{start, 0}, {start + 0.3f, 1, Ease::OutBack}});
  }
  return animated(flight, {appear}).with<Group>().with<goldAction>([](goldAction& action) {
    action.midTransform = action.object().at("Bend");
    action.targetTransform = action.object().at("Counter");
    // The tag picks out the coins; Bend, Counter, Glow and the particles are children too.
    for (const Ref<Object>& child : action.object().children()) {
      if (child->tag() == "Coin") action.coinsTrans.push_back(child);
    }
  });
}

Node extraGift() {
  const Clip opening = unwrap("Daily_ExtraGift_Ani2", {{-215, 160}, {0, 230}, {215, 160}});
  const Node panel = node("Panel", giftBox(3, 0), image("ShowText", "meta/title_bonus").at(0, 440));
  // Fading the button needs the Group that collectButton gives it.
  const Clip buttonWakes = Clip("Wake", 3).alpha("CloseBtn", {{2.8f, 0.25f}, {3, 1}});
  return animated(prizeScreen("ExtraGiftAni"), {buttonWakes})
      .add(animated(panel, {opening}, Playback::OnRequest), collectButton())
      .with<ExtraGifAni>();
}

Node shopBundleGift() {
  Node gift =
      packGift({unwrapPack("pack0", kShopPacks[0]), unwrapPack("pack1", kShopPacks[1])}, coinFlight(kBurstTime));
  gift.child("Panel").adjust<ClipPlayer>([](ClipPlayer& player) {
    // The values 0 and 1 are the two packs that the shop shows as bundles, and the clip names must
    // match those given to unwrapPack above.
    player.cues = {{"pack", 0, "pack0"}, {"pack", 1, "pack1"}};
  });
  return gift;
}

Node starterPackGift() {
  Node coins = coinFlight(kBurstTime);
  // Coin7 is the last of the eight places in kHeap, so a shorter heap would break this path. As a
  // child of Face, the amount pops up with the coin.
  coins.child("Coin7/Face").add(text("Text", fmt::format("x{}", kNewbieGift.coins), ui::outlined(42)).at(-38, -62));
  return packGift({unwrapPack("pack0", kNewbieGift)}, std::move(coins)).add(collectButton());
}

}  // namespace meta
