/*
 * Fills a strip of four ranking slots for the open level. DataUpdate starts a chain of server
 * requests that put rows into the cache of mGameDate. At its end showAroundPlayer reads that
 * cache, picks the first rank to show and has fillSlots go through the slots. ShowAreaSetting
 * looks a slot's row up by rank and leaves the avatar to showAvatar. The strip keeps no rows
 * itself, so it shows what the cache holds at that moment.
 */
#include "online/partial_ranking.h"

#include "board/game_constants.h"
#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/game_date.h"
#include "online/image_manager.h"
#include "online/older_login.h"
#include "online/ranking.h"
#include "online/server_client.h"
#include "progress/game_data.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/switches.h"

namespace {

using Field = mServer::userInfoList;

constexpr int kTestPictureVariants = 9;
constexpr float kTestPicturePollSeconds = 1;

// A row that is not cached and a field that is no number both give 0, so 0 can stand for no rank
// or no points. The key is a user id or a rank as text.
int cachedNumber(const std::string& key, const char* field) {
  return parseInt(mGameDate::GetUserItemInfo(key, field)).value_or(0);
}

void applyTextLook(Text& label, const GameText& look, bool withOutline) {
  label.color = look.TextColor;
  if (withOutline && look.OutLineDistance > 0) label.style.outline = look.OutLineDistance;
}

}  // namespace

void mPartRankingShowPanel::onCreate() {
  _instance = this;
  ButtonExtension::SettingButton(object().at("SkipBtn"), [] {
    playButtonSound();
    spawn("Panel/RankingPanel", findObject("CanvasGlobal"));
  });
  const Ref<Object> login = object().at("LoginFacebook");
  login->active(!mGameDate::GetLocalFacebbookState());
  ButtonExtension::SettingButton(login, [] {
    logInfo("The ranking strip starts the social login");
    linkWithoutReload();
  });
}

void mPartRankingShowPanel::DataUpdate() {
  const int level = GetGameData::GetOpeningLevel();
  logInfo("The ranking strip refreshes level {}", level);
  object().at("LoginFacebook")->active(!mGameDate::GetLocalFacebbookState());
  const Action show = whileAlive([this, level] { showAroundPlayer(level); });
  // Up to three requests run one after the other: this one-row probe, the same probe inside
  // GetUserRankingInfo, and the eight rows around the player if they have a rank. Without a user
  // id the chain ends before `show`, and the slots stay as they were.
  mGameDate::GetRankingData(level, 1, [level, show] { mRanking::GetUserRankingInfo(level, show); });
}

void mPartRankingShowPanel::showAroundPlayer(int level) {
  const std::string userId = mServer::Instance().GetUserID();
  // A missing rank alone does not hide the slots, as others may be ranked. Without a rank the
  // chain ended at the probe, so the flag tells whether the probe found no rows to list.
  if (mGameDate::GetUserItemInfo(userId, Field::rank).empty() && mGameDate::GetRankingDataFaile) {
    logInfo("The player has no rank on level {}", level);
    return IsShowArea(false);
  }

  const int rank = cachedNumber(userId, Field::point) < 1 ? 0 : cachedNumber(userId, Field::rank);
  if (rank <= 0) {
    // The slots are switched on below before this reply arrives and get their contents when it
    // does. They hold ranks 1 to 4, so a player rank of 0 matches none and no slot gets the
    // player's look.
    mGameDate::GetRankingData(level, 0, kSlotCount, whileAlive([this] { fillSlots(1, 0); }));
  } else if (cachedNumber(std::to_string(rank), Field::point) <= 0) {
    fillSlots(rank - (kSlotCount - 1), rank);
  } else {
    // The player comes third where possible: rank 10 gives 10 - 2 = 8 and the slots 8 to 11. Ranks
    // 1 and 2 are held at a start of 1, which gives 1 to 4.
    fillSlots(std::max(rank - kSlotCount / 2, 1), rank);
  }
  IsShowArea(true);
}

void mPartRankingShowPanel::fillSlots(int firstRank, int playerRank) {
  for (int index = 0; index < kSlotCount; ++index) {
    ShowAreaSetting(slotAt(index), firstRank + index, firstRank + index == playerRank);
  }
}

Ref<Object> mPartRankingShowPanel::slotAt(int index) const { return object().at(fmt::format("ShowArea{}", index + 1)); }

void mPartRankingShowPanel::IsShowArea(bool shown) {
  for (int index = 0; index < kSlotCount; ++index) slotAt(index)->active(shown);
}

void mPartRankingShowPanel::ShowAreaSetting(Ref<Object> slot, int rank, bool isPlayer) {
  const std::string key = std::to_string(rank);
  slot->active(true);
  showAvatar(slot->at<Image>("AvatarBG/Avatar"), mGameDate::GetUserItemInfo(key, Field::avatar), isPlayer);

  const Ref<Text> number = slot->at<Text>("AvatarBG/Ranking_number");
  const Ref<Image> medal = slot->at<Image>("AvatarBG/Ranking_image");
  // Ranks 1 to 3 index the medals as 0 to 2, and rank 4 is the first to show its number instead.
  // std::ssize is signed, so a rank below 1 compares correctly and gets neither.
  const bool hasMedal = rank >= 1 && rank <= std::ssize(Texture2Ds);
  number->text = key;
  number->object().active(rank > std::ssize(Texture2Ds));
  medal->picture = hasMedal ? Texture2Ds[rank - 1] : nullptr;
  medal->object().active(hasMedal);

  slot->at<Text>("name")->text = mGameDate::GetUserItemInfo(key, Field::user_name);
  slot->at<Text>("Grade")->text = mGameDate::GetUserItemInfo(key, Field::point);
  applyLook(*slot, isPlayer);
}

void mPartRankingShowPanel::applyLook(Object& slot, bool isPlayer) const {
  applyTextLook(*slot.at<Text>("name"), isPlayer ? PlayerName : OtherName, isPlayer);
  applyTextLook(*slot.at<Text>("Grade"), isPlayer ? PlaeyrGrade : OtherGrade, isPlayer);
  const Ref<Image> background = slot.at<Image>("playBG");
  background->picture = PlayerBGTexture;
  background->enabled(isPlayer);

  const std::size_t whose = isPlayer ? 0 : 1;
  slot.at<Image>("AvatarBG")->picture = PlayerAvatarFrame[whose];
  slot.at<Image>("AvatarBG/AvatarBG2")->picture = PlayerAvatarFrame[2 + whose];
  slot.at<Image>("AvatarBG/GradeBG")->picture = ShowGradeTexture[whose];
}

void mPartRankingShowPanel::showAvatar(Ref<Image> image, const std::string& avatar, bool isPlayer) {
  // The order of the cases matters: the development switch wins even over the player's own row,
  // and the test pictures of the debug setting are for other players only.
  if (mDevelopmentContranl::Instance().GetDevelopmentStatue()) {
    image->picture = mRanking::GetAvatarSprite(avatar, isPlayer);
  } else if (isPlayer) {
    image->picture = mRanking::ownAvatar(avatar);
  } else if (GameConfiguration::Version_Debug) {
    const int variant = visualRandom().below(1, kTestPictureVariants + 1);
    startRoutine(showTestPicture(image, fmt::format("{}_Test{}", avatar, variant)));
  } else {
    mRanking::showAvatar(*this, image, avatar);
  }
}

// The worker thread writes the file, so all that can be done here is to look for it now and then.
Routine mPartRankingShowPanel::showTestPicture(Ref<Image> image, std::string name) {
  // Image and name are taken by value because the coroutine outlives the call that started it, and
  // the caller's name is a temporary.
  ImageManager& pictures = ImageManager::Instance();
  Picture picture = pictures.GetPicFormLocal(name);
  if (!picture) {
    image->picture = mRanking::builtInAvatar(1);
    // The first address is used once; the other two then take turns.
    pictures.PicDownLoad(name, settings().testPictureUrls.at(EampNumber == 0 ? 0 : 2 - EampNumber % 2));
    // Counts of 0, 1, 2, 3 and 4 pick the addresses 0, 1, 2, 1 and 2. Only a picture that is not
    // stored locally moves the count on.
    ++EampNumber;
  }
  while (!picture) {
    co_await seconds(kTestPicturePollSeconds);
    picture = pictures.GetPicFormLocal(name);
  }
  image->picture = picture;
}
