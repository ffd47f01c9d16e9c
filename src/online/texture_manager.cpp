/*
 * Looks up pictures in tables filled elsewhere, by slot, flag, enum value or name. Slots are read
 * with at(), so one outside its table throws, while the two face lookups return null on a miss.
 */
#include "online/texture_manager.h"

namespace {

using CollectType = GameTypeManage::GameCollectType;

// A colour's position here is its slot in ballChi, so the two orders must change together.
constexpr std::array kFaceOrder = {CollectType::blue, CollectType::green, CollectType::red, CollectType::violet,
    CollectType::yellow, CollectType::stone};

}  // namespace

// Types count from 1 and slots from 0: type 3 reads slot 2, and type 0 becomes slot -1, which
// throws.
Picture TextureManager::GetSprite(BubbleRewardType type) const { return GetSprite(int(type) - 1); }

Picture TextureManager::GetSprite(int slot) const { return PanelTexture.at(slot); }

Picture TextureManager::GetStartSprite(bool Light) const { return StarSource.at(Light ? 1 : 0); }

Picture TextureManager::GetStarSprite(int index) const { return MaplevelStarSprite.at(index); }

Picture TextureManager::GetLevelSprite(bool Light) const { return MapLevelSprite.at(Light ? 0 : 1); }

Picture TextureManager::GetDailySystemItemBGSprite(bool first) const {
  return GetDailySystemItemBGSprite(first ? 0 : 1);
}

Picture TextureManager::GetDailySystemItemBGSprite(int slot) const { return DailySystemItemBG.at(slot); }

Picture TextureManager::GetSpriteByType(CollectType type) const {
  const Picture& picture = GameTypeTexture.at(std::size_t(type));
  // An empty slot is only logged; the caller still receives the empty picture.
  if (!picture) logError("No icon for the collect type {}", int(type));
  return picture;
}

Picture TextureManager::GetBubele_ballchiSprite(CollectType type) const {
  const auto place = std::ranges::find(kFaceOrder, type);
  return place == kFaceOrder.end() ? nullptr : ballChi.at(place - kFaceOrder.begin()).picture;
}

Picture TextureManager::GetBubele_ballchiSprite(std::string_view name) const {
  const auto face = std::ranges::find(ballChi, name, &NamedPicture::name);
  return face == ballChi.end() ? nullptr : face->picture;
}
