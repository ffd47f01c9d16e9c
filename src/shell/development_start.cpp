/*
 * Rewrites stored progress in debug builds, makes the SDK and date calls, then plays one jingle
 * and later loops another. The object is kept across scenes, so the delayed change of music checks
 * which scene is active.
 */
#include "shell/development_start.h"

#include "board/game_constants.h"
#include "engine/build/spawn.h"
#include "online/game_date.h"
#include "online/server_client.h"
#include "progress/game_data.h"
#include "services/sdk_facade.h"
#include "shell/sound_base.h"

namespace {

constexpr int kLevelsReset = 100;
constexpr int kAllStars = 3;
constexpr float kFirstJingleSeconds = 9;

void resetProgress() {
  mServer::Instance().SetTaskSystem_level(mServer::Instance().GetUserID(), "0");
  for (int level = 1; level <= kLevelsReset; ++level) {
    // With a test number of 11, levels 1 to 10 get three stars and 11 to 100 get none.
    MGameDataInfo::SetStarForLvel(level, level < GameConfiguration::Test_Version2_levelNumber ? kAllStars : 0);
  }
}

}  // namespace

void Development_shoedebug::onCreate() {
  if (GameConfiguration::Version_Debug) resetProgress();
  OurSDKManager::SDKManager::Instance().BeforeUseCall();
  mGameDate::UpdateGameData();
  object().keepAcrossScenes();
}

void Development_shoedebug::onStart() {
  const Ref<SoundSource> source = SoundBase::Instance->mAudioSource;
  const bool audible = prefs::getInt("Music") > 0 || prefs::getInt("Lauched") == 0;
  // Muting by volume lets the clip run silently, and the second jingle does not set the volume
  // anew.
  source->volume(audible ? 1 : 0);
  source->playOnce(firstJingle);
  after(kFirstJingleSeconds, [this] {
    if (scenes::activeName() != "main") return;
    // Fetched again, since the source may have been replaced during the wait.
    const Ref<SoundSource> current = SoundBase::Instance->mAudioSource;
    current->clip = secondJingle;
    current->loop = true;
    current->play();
  });
}

void Development_shoedebug::DelegatInstanceLogic(const std::string& path) { placed_ = spawn(path, object()); }

void Development_shoedebug::DelegateDestory() {
  if (placed_) placed_->remove();
}
