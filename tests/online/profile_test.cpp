/*
 * Drives the profile panel, and the avatar views that follow the player's choice, by taps on the
 * map, then checks what the server was sent, what the preferences hold and which pictures are
 * drawn. The map has to be open before the panel can be tapped; the logged-in route does both and
 * logs in between. The last test leaves the panel aside and runs the picture downloads themselves,
 * in real time and with real files.
 */
#include <thread>

#include "common/settings.h"
#include "engine/storage/files.h"
#include "online/avatar_items.h"
#include "online/http_download.h"
#include "online/image_manager.h"
#include "online/online_game.h"

namespace {

using namespace testing;

class Profile : public OnlineGame {
 protected:
  static constexpr const char* kMapHead = "Character/BG/Canvas1/Image";

  void openFromTheMap() {
    // Requests made while the map loaded are dropped, so a later check sees only what was sent
    // since the panel was tapped.
    server.forgetRequests();
    game.tap(kMapHead);
    sync();
  }

  // Logs in from the profile panel, which reloads the map, and opens the panel again.
  void openLoggedIn() {
    kits::simulatedSocial().loginAnswer = kits::SimulatedSocial::Answer::Accept;
    openMap();
    openFromTheMap();
    game.tap("Image/Login");
    waitForMap();
    openFromTheMap();
  }

  void typeName(const std::string& name) {
    game.tap("InputField");
    // The number of erase presses comes from the stored name, not from the field, so the field
    // must still show the stored name when this is called.
    for (std::size_t letter = 0; letter < mGameDate::GetPlayerName().size(); ++letter) game.key(kEraseKey);
    game.type(name);
  }

  void choose(const std::string& item) {
    game.tap("Conent/" + item);
    game.wait(0.5f);
  }
};

TEST_F(Profile, SaveStoresNameAndAvatarAndCloseDoesNot) {
  openMap();
  openFromTheMap();
  EXPECT_EQ(game.find("Conent")->childCount(), 5);
  typeName("Bob");
  choose("Item2");
  game.tap("Image/Close");
  sync();
  EXPECT_THAT(server.requests("/userupdate"), IsEmpty());
  EXPECT_FALSE(game.find("Menu_Profile"));

  openFromTheMap();
  typeName("Ann");
  choose("Item3");
  game.tap("Image/Save");
  sync();
  EXPECT_THAT(sent("/userupdate", "user_name"), ElementsAre("Ann"));
  // One number runs through three forms: Item3 is tapped, LocalAvatar3 is sent and
  // avatars/avatar_3 is drawn on the map.
  EXPECT_THAT(sent("/userupdate", "avatar"), ElementsAre("LocalAvatar3"));
  EXPECT_EQ(pictureOf(kMapHead), "avatars/avatar_3");
}

TEST_F(Profile, ItsLoginAddsTheSocialPicture) {
  openLoggedIn();
  EXPECT_FALSE(game.shown("Image/Login"));
  EXPECT_EQ(pictureOf("Conent/Item6/Avatar"), "");
  EXPECT_TRUE(game.shown("Conent/Item6/AvatarBG0"));
}

TEST_F(Profile, AnAvatarThatTheListLacksIsReset) {
  // Item6 is the social picture's item, which the list has only after a login. Opening the panel
  // is enough to replace the stored choice with Item1.
  prefs::setString("PlayerLocalAvatar", "Item6");
  openMap();
  openFromTheMap();
  EXPECT_EQ(mGameDate::GetPlayerAvatar(), "Item1");
}

TEST_F(Profile, AnAvatarViewFollowsThePlayersChoice) {
  openMap();
  open(UIPanelType::RankingPanel);
  sync();
  EXPECT_TRUE(AvatarInfo::IsCheckUserInfoBtn());
  // With an argument this stores the choice; without one it reads it. The view has to change with
  // no tap or sync in between.
  mGameDate::GetPlayerAvatar("Item4");
  EXPECT_EQ(pictureOf("UserInfo/avatar/Avatar"), "avatars/avatar_4");

  // A view taken off the list no longer follows.
  AvatarInfo::Remove(game.find("UserInfo/avatar/Avatar")->get<AvatarAutoCheck>());
  mGameDate::GetPlayerAvatar("Item2");
  EXPECT_EQ(pictureOf("UserInfo/avatar/Avatar"), "avatars/avatar_4");
}

TEST_F(Profile, TheSocialPictureItemFollowsTheAccountUntilItIsTakenOffTheList) {
  openLoggedIn();
  const engine::Ref<UpdateFacebookAvatar> item = game.find("Conent/Item6")->get<UpdateFacebookAvatar>();
  ASSERT_TRUE(item);
  const auto unlocked = [] { return prefs::has("UnlockAvatar:6"); };
  ASSERT_TRUE(unlocked());
  // The id is kept so that it can be put back below. With it restored, an item still on the list
  // would unlock the avatar again, which gives the last check its meaning.
  const std::string id = mGameDate::GetFacebook_ID();
  prefs::erase("FB_ID");
  AvatarInform::Notif();
  EXPECT_FALSE(unlocked()) << "an account without a social id has no social picture";

  AvatarInform::RemoveListen(item);
  mGameDate::GetFacebook_ID(id);
  AvatarInform::Notif();
  EXPECT_FALSE(unlocked()) << "a view taken off the list is no longer told";
}

TEST_F(Profile, TheOlderPanelStaysOpenAndLinksWithoutAReload) {
  kits::simulatedSocial().loginAnswer = kits::SimulatedSocial::Answer::Accept;
  openMap();
  open(UIPanelType::UseInfoPanel);
  sync();
  typeName("Ann");
  game.tap("Panel/Save");
  EXPECT_EQ(mGameDate::GetPlayerName(), "Ann");
  sync();
  game.tap("Panel/Login");
  sync();
  EXPECT_TRUE(mGameDate::GetLocalFacebbookState());
  EXPECT_EQ(game.panels().back(), "UseInfoPanel");

  // Closed, it fades and stays for the next opening.
  const engine::Ref<Object> panel = game.find("UseInfoPanel");
  game.tap("Panel/Close");
  game.wait(1);
  EXPECT_NE(game.panels().back(), "UseInfoPanel");
  // A Ref turns false once its object is destroyed, so this tells a panel that is kept and hidden
  // from one that is gone.
  EXPECT_TRUE(panel);
  EXPECT_FALSE(game.shown("UseInfoPanel/Panel/Save"));
}

TEST_F(Profile, TheWorkerAndTheBlockingDownloaderWriteFiles) {
  ImageManager& pictures = ImageManager::Instance();
  pictures.PicDownLoad("777");
  // The worker runs on wall-clock time, which game waits do not advance. The loop looks every 50
  // ms and gives up after 200 looks, about 10 seconds.
  for (int waited = 0; waited < 200 && !pictures.GetPicFormLocal("777"); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(pictures.GetPicFormLocal("777"));
  pictures.CloseThread();

  // The second value is a folder; the file inside it is expected under the name picture.
  EXPECT_TRUE(HttpDownload::HttpDownloader({settings().testPictureUrls[0], files::writableFolder() / "saved"}));
  EXPECT_TRUE(files::read(files::writableFolder() / "saved/picture"));
  server.fail("*");
  EXPECT_FALSE(pictures.HttpDownLoad(settings().testPictureUrls[0], "888"));
  EXPECT_FALSE(pictures.GetPicFormLocal("888"));
}

}  // namespace
