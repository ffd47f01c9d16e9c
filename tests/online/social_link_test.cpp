/*
 * Links a guest to a social account from the level panel, after a win and from the start screen,
 * and checks which account holds the progress afterwards. A link logs in at the simulated kit,
 * reads the records from the server, posts the merged one and empties the guest's. The failure
 * tests break one of these steps and check that nothing was lost or sent. The remaining tests
 * drive the two login managers directly, along with the map rebuilder and the pause under the
 * network's own screen.
 */
#include "common/settings.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "kits/device/simulated_device.h"
#include "online/facebook_manager.h"
#include "online/fb_manager.h"
#include "online/image_manager.h"
#include "online/link_components.h"
#include "online/online_game.h"
#include "online/ranking.h"
#include "online/social_network.h"
#include "progress/journey.h"
#include "shell/function_manager.h"

namespace {

using namespace testing;
using engine::Ref;
using Answer = kits::SimulatedSocial::Answer;
using TalvernTools::FBManager;

class SocialLink : public OnlineGame {
 protected:
  void openPreLevelPanel() {
    openMap();
    tapLevel();
    game.wait(2);
  }

  kits::SimulatedSocial& kit = kits::simulatedSocial();
};

TEST_F(SocialLink, MergesTheGuestIntoTheSocialAccountAndReloadsTheMap) {
  const std::string guest = returningGuest();
  const std::string social = server.account(kit.member.id, {{"coin", "80"}});
  openPreLevelPanel();
  // The guest's progress is put on the server after the game has loaded, so the merge passes only
  // if it reads the record anew.
  server.account("Guest", {{"unlockmusic", "0,900,0,700"}, {"unlockball", "0,3,0,2"}, {"coin", "120"}});
  // Held to show that the map was really rebuilt: the Ref turns false when the old one is
  // destroyed.
  const Ref<Object> oldMap = game.find("LevelsMap");
  game.tap("btn_fb");
  game.wait(0.5f);
  game.tap("SocialLogin/Card/Continue");
  waitForMap();

  std::vector<standin::Request> records = server.requests("/userupdate");
  // Only complete records have eight fields; smaller updates are left out of the count. Two must
  // remain, and the merged record has to be the first.
  std::erase_if(records, [](const standin::Request& request) { return request.fields.size() != 8; });
  ASSERT_EQ(records.size(), 2u);
  // The larger number of coins wins, 120 over 80. Level 2 was never played, so the 700 and the 2
  // behind it are cut to 0.
  EXPECT_THAT(records[0].fields,
      IsSupersetOf(ServerControl::Fields{{"user_id", social}, {"unlockmusic", "0,900,0,0"}, {"unlockball", "0,3,0,0"},
          {"coin", "120"}, {"is_vip", "0"}, {"user_name", kit.member.name}, {"avatar", "LocalAvatar_FB_100200300"}}));
  const mServerDataList emptied = server.record(guest);
  EXPECT_THAT((std::array{emptied.coin, emptied.unlockmusic, emptied.unlockball, emptied.is_vip}), Each("00"));
  EXPECT_THAT(sent("/sign/record", "get_level"), ElementsAre("0"));
  EXPECT_EQ(sent("/song/record", "action").size(), 101u);

  EXPECT_FALSE(oldMap);
  EXPECT_EQ(MGameDataInfo::GetGem(), 120);
  EXPECT_EQ(pictureOf("Character/BG/Canvas1/Image"), "");
  tapLevel();
  game.wait(2);
  EXPECT_FALSE(game.find("btn_fb"));
  EXPECT_THAT(sent("/song/record", "user_id"), AllOf(Not(IsEmpty()), Each(social)));
}

TEST_F(SocialLink, AFailedMergeLosesNothing) {
  const std::string guest = returningGuest({{"coin", "120"}});
  kit.loginAnswer = Answer::Accept;
  openPreLevelPanel();
  // The login itself still succeeds and only the posts fail, so the game must stay on the guest's
  // id with its coins untouched.
  server.fail("/userupdate");
  game.tap("btn_fb");
  waitForMap();
  EXPECT_FALSE(prefs::has("LogonFacebook"));
  EXPECT_EQ(mServer::Instance().GetUserID(), guest);
  EXPECT_EQ(server.record(guest).coin, "120");

  // These coins never reach the guest account, and are more than the merged account has.
  MGameDataInfo::GetGem(150);
  tapLevel();
  game.wait(2);
  server.up();
  silenceSignIn();
  game.tap("btn_fb");
  waitForMap();
  EXPECT_TRUE(mGameDate::GetLocalFacebbookState());
  // The guest's record on the server still says 120, so 150 shows that the coins held by the game
  // take part in the merge.
  EXPECT_EQ(server.record(server.account(kit.member.id)).coin, "150");
}

TEST(SocialLinkAfterAWin, LeavesTheLevelEvenWhenItFailsAndASecondPressCompletesIt) {
  Journey game(3);
  ServerControl server(game);
  kits::simulatedSocial().loginAnswer = Answer::Accept;
  game.start();
  game.win(12000);
  game.wait(5);
  EXPECT_EQ(game.text("Item1/txt_name"), "YOU");

  server.fail("/userupdate");
  game.tap("btn_fb");
  // The failed link must still lead from the won level to the next panel on the map, where the
  // button can be pressed again.
  ASSERT_TRUE(game.awaitTop("GameStarPanel", 10));
  EXPECT_EQ(game.scene(), "map");
  EXPECT_FALSE(prefs::has("LogonFacebook"));

  game.wait(2);
  server.up();
  game.tap("btn_fb");
  game.wait(1);
  EXPECT_TRUE(mGameDate::GetLocalFacebbookState());
  EXPECT_THAT(server.record(mServer::Instance().GetUserID()).unlockball, StartsWith("0,1,1,1,0"));
}

TEST_F(SocialLink, AnUnreadableGuestRecordStopsTheMergeBeforeAnyPost) {
  returningGuest();
  sync();
  mGameDate::GetFacebook_ID("77");
  // This reply cannot be parsed as a record. Going on without it could post a merge that lacks the
  // guest's progress, so the link has to report failure and send no update.
  server.reply("/user/msg", "<html>");
  server.forgetRequests();
  bool failed = false;
  mGameDate::LoginFacebook_UpdateServer([] { ADD_FAILURE(); }, [&] { failed = true; });
  sync();
  EXPECT_TRUE(failed);
  EXPECT_THAT(server.requests("/userupdate"), IsEmpty());
}

TEST_F(SocialLink, ASecondLinkWhileOneIsUnderWayIsTurnedAway) {
  returningGuest();
  const std::string social = server.account("77");
  sync();
  mGameDate::GetFacebook_ID("77");
  server.forgetRequests();
  int linked = 0, turnedAway = 0;
  // Both calls are made before the sync, so the second finds the first still waiting for the
  // server. It gets its failure callback at once or later, but the first must complete unharmed.
  for (int press = 0; press < 2; ++press) {
    mGameDate::LoginFacebook_UpdateServer([&] { ++linked; }, [&] { ++turnedAway; });
  }
  sync();
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(turnedAway, 1);
  EXPECT_THAT(sent("/user", "imei"), ElementsAre("77"));
  EXPECT_EQ(mGameDate::GetServerID_Facebook(), social);
}

TEST_F(SocialLink, OnTheStartScreenACancelChangesNothingAndALoginPressesPlay) {
  sync();
  game.tap("btn_loginFB");
  game.key(kBackKey);
  sync();
  EXPECT_FALSE(game.find("SocialLogin"));
  EXPECT_FALSE(prefs::has("FB_ID"));

  kit.loginAnswer = Answer::Accept;
  game.tap("btn_loginFB");
  // Nothing taps Play here; the login itself has to lead to the map.
  waitForMap();
  EXPECT_EQ(mGameDate::GetPlayerName(), kit.member.name);
  EXPECT_TRUE(FBManager::GetInstance()->GetAvatarSp());

  // Logging out keeps the record and its picture for the next login.
  FBManager::GetInstance()->Logout();
  EXPECT_FALSE(FBManager::IsLoggedIn());
  EXPECT_EQ(prefs::getString("TalvernTools_facebookID"), kit.member.id);
  EXPECT_TRUE(FBManager::GetInstance()->GetAvatarSp());
}

TEST_F(SocialLink, OffAndroidItMergesIntoTheTestAccount) {
  returningGuest({{"coin", "120"}});
  settings().testSocialAccountId = server.account("Tester");
  sync();
  kits::simulatedDevice().reportedPlatform = kits::Platform::Desktop;
  game.tap("btn_loginFB");
  waitForMap();
  // The kit is never asked on this platform, as the account id comes from the settings.
  EXPECT_THAT(kit.logins, IsEmpty());
  EXPECT_EQ(server.record(settings().testSocialAccountId).coin, "120");
}

// A scene object that rebuilds the map from scratch, for a scene that needs the shared objects made anew.
TEST_F(SocialLink, TheMapRebuilderLoadsTheMapAfterASecond) {
  openMap();
  const Ref<Object> ui = game.find("UIManage");
  const Ref<Object> rebuilder = Object::create("Rebuilder");
  rebuilder->add<FBLoading>();
  game.tick();
  // The shared objects must be gone after a single tick, well before the new map is loaded.
  EXPECT_FALSE(ui);
  // The checks stand on either side of one second: at 0.9 the rebuilder still waits, at 1.1 it has
  // gone.
  game.wait(0.9f);
  EXPECT_TRUE(rebuilder);
  game.wait(0.2f);
  EXPECT_FALSE(rebuilder);
  waitForMap();
  EXPECT_TRUE(game.find("UIManage"));
}

TEST_F(SocialLink, AnUnsafeSocialIdGetsNoPicture) {
  kit.loginAnswer = Answer::Accept;
  // This id would change the path of a request or a file. The login is still accepted, and only
  // the picture is given up: no request is made and no picture path is recorded.
  kit.member.id = "../escape";
  sync();
  server.forgetRequests();
  bool loggedIn = false;
  FBManager::GetInstance()->Login([&](bool result) { loggedIn = result; });
  sync();
  EXPECT_TRUE(loggedIn);
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_EQ(FBManager::GetInstance()->GetUserInfo().avatarPatch, "");
}

TEST_F(SocialLink, ALoginWhoseProfileNeverCameIsCompletedAtTheNextStart) {
  // The stored state says logged in but has no name, as if the profile had never arrived. It is
  // written before the first sync so that the start finds it.
  prefs::setString("TalvernTools_facebookIsLoggedIn", "true");
  prefs::setString("SimulatedSocial_user", "42");
  sync();
  EXPECT_EQ(prefs::getString("TalvernTools_facebookName"), kit.member.name);
  EXPECT_TRUE(std::filesystem::exists(files::writableFolder() / "avatar/42.bytes"));
}

TEST_F(SocialLink, TheOlderLoginRunsOnlyTheLatestContinuation) {
  sync();
  mFacebookManager& manager = mFacebookManager::Instance();
  int continued = 0;
  kit.loginAnswer = Answer::Cancel;
  // A continuation given to a cancelled login must not run, not even when a later login succeeds.
  manager.Facebook_Login([] { ADD_FAILURE(); });
  sync();
  kit.loginAnswer = Answer::Accept;
  for (int attempt = 0; attempt < 2; ++attempt) {
    manager.Facebook_Login([&] { ++continued; });
    sync();
  }

  // Of the three calls, two reach the kit and just one continuation runs, so the repeated accepted
  // login does not continue a second time.
  EXPECT_EQ(continued, 1);
  EXPECT_THAT(kit.logins, AllOf(SizeIs(2), Each(ElementsAre("public_profile", "email"))));
  EXPECT_EQ(mGameDate::GetPlayerName(), kit.member.name);
  manager.checkPicture();
  sync();
  EXPECT_THAT(prefs::getString("FBPhotoUrl"), EndsWith("/100200300/picture?type=large"));

  manager.Facebook_LogOut();
  EXPECT_FALSE(manager.GetLoginStatue());
  // Logging out leaves the choice on the social picture's item.
  EXPECT_EQ(mGameDate::GetPlayerAvatar(), "Item6");
}

// What the older manager keeps of the player's picture when a kit hands it over.
TEST_F(SocialLink, TheOlderManagerKeepsAndShowsTheGivenPicture) {
  sync();
  mFacebookManager& manager = mFacebookManager::Instance();
  manager.notePictureUrl({.text = R"({"data":{"url":"http://pictures.example/p.png"}})"});
  // The first address noted is kept; a later one does not replace it.
  manager.notePictureUrl({.text = R"({"data":{"url":"http://pictures.example/later.png"}})"});
  EXPECT_EQ(manager.GetUserinfo().at("user_avatarUrl"), "http://pictures.example/p.png");

  const Ref<Object> canvas = Object::create("Canvas2");
  // The manager is handed only a picture, so it has to find the place to show it by these object
  // names.
  const Ref<Image> shown = Object::create("FB_AVATAR", canvas)->add<Image>();
  const Picture picture = mRanking::builtInAvatar(2);
  manager.showPictureOnCanvas(picture);
  EXPECT_EQ(shown->picture, picture);

  // The stored address differs from the p.png noted above, which is what counts as a change.
  prefs::setString("FBPhotoUrl", "http://pictures.example/old.png");
  EXPECT_TRUE(manager.pictureChanged());

  // A picture handed over has the player's own fetched and stored.
  mGameDate::GetFacebook_ID("100200300");
  server.forgetRequests();
  manager.holdPicture(picture);
  sync();
  EXPECT_TRUE(ImageManager::Instance().GetPicFormLocal("100200300"));
  mFunctionManager::Instance().startRoutine(mFacebookManager::probeUrl(socialPictureUrl("100200300")));
  sync();
  // One request comes from the picture handed over and one from the probe.
  EXPECT_THAT(server.requests("/100200300/picture"), SizeIs(2));
}

// A screen of the network over the game, such as its login page, stops the clock until the game is back.
TEST_F(SocialLink, TheNetworksOwnScreenPausesTheGameUntilItIsBack) {
  openMap();
  kit.showGame(false);
  EXPECT_TRUE(runtime::paused());
  kit.showGame(true);
  EXPECT_FALSE(runtime::paused());
}

}  // namespace
