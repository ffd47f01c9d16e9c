/*
 * Carries the transfers that the endpoint methods of mServer start, one coroutine for each. A POST
 * or GET first has to pass the network switch, then waits for its reply, and on success stores the
 * body in Server_Get_Data before the callback runs. GETs also move the loading state and announce
 * it, while POSTs leave it alone. The text overload of Server_Get stores nothing and hands the
 * body straight to its callback.
 */
#include "online/server_client.h"

#include "board/game_constants.h"
#include "board/game_switches.h"
#include "online/game_date.h"
#include "online/identity_keys.h"
#include "online/image_manager.h"
#include "shell/loading_status.h"
#include "shell/switches.h"

namespace {

constexpr float kSimulatedFailureSeconds = 2.5f;

bool networkAllowed(std::string_view refusalLogLine) {
  if (MGameSwitch::GetOpenNetSwitch) return true;
  logError("{}", refusalLogLine);
  logError("游戏的网络开关状态:False");
  return false;
}

}  // namespace

mServer& mServer::Instance() {
  if (!instance) instance = Object::create("mServerObject")->add<mServer>();
  return *instance;
}

void mServer::onCreate() {
  object().keepAcrossScenes();
  BaseUrl = GameConfiguration::Server_url() + ":80/user";
}

// The picture worker must not outlive the network and the log.
void mServer::onAppQuit() { ImageManager::Instance().CloseThread(); }

// Read from the preferences at each call, so the answer can change while a request is under way.
// Code that needs one id for both the request and its reply must keep a copy.
std::string mServer::GetUserID() const {
  const std::string linked = prefs::getString(kSocialAccountKey);
  return linked.empty() ? mGameDate::GetPhoneIMEI_ID() : linked;
}

void mServer::mLoading(Loading state) {
  // Stored before the notification, so that a listener which asks for the state sees the new one.
  EampLoading = state;
  ListenLoadingStatue::Notify();
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the co_await.
Routine mServer::Server_Post(std::string url, http::Form form, Action callback, Action failed) {
  if (networkAllowed("上传失败")) {
    const http::Request request = http::post(url, form);
    const http::Reply reply = co_await request;
    if (reply.ok()) {
      // Each successful transfer overwrites this one string, so nothing may suspend between the
      // store and the callback.
      Server_Get_Data = reply.body;
      if (callback) callback();
      co_return;
    }
    logError("{}", reply.error);
  }
  if (failed) failed();
}

Routine mServer::Server_Get(std::string url, Action callback, Action failed) {
  logWarning("Server_Get");
  if (beginGet()) {
    const http::Request request = http::get(url);
    const http::Reply reply = co_await request;
    // Set before the callback runs. A callback that starts another GET would otherwise have its
    // Loading state overwritten here.
    mLoading(reply.ok() ? Loading::LoadSuccess : Loading::LoadFaild);
    if (reply.ok()) {
      Server_Get_Data = reply.body;
      if (callback) callback();
      co_return;
    }
  }
  if (failed) failed();
}

Routine mServer::Server_Get(std::string url, TextCallback callback) {
  logError("url:{}", url);
  if (!beginGet()) co_return;
  const http::Request request = http::get(url);
  const http::Reply reply = co_await request;
  mLoading(reply.ok() ? Loading::LoadSuccess : Loading::LoadFaild);
  if (callback) callback(reply.ok() ? reply.body : "false");
}

// False when the request must not be sent. A developer can cut the network to see the loading widgets fail.
bool mServer::beginGet() {
  if (!networkAllowed("下载失败")) return false;
  mLoading(Loading::Loading);
  if (mDevelopmentContranl::Instance().NetStatue) return true;

  const auto fail = [this] {
    logWarning("加载失败");
    mLoading(Loading::LoadFaild);
  };
  // The caller gets false without waiting for this routine, which only moves the loading state.
  startRoutine(mDevelopmentContranl::NetStatueDleyLogic(fail, kSimulatedFailureSeconds));
  return false;
}

void mServer::GetUserAvatar(const std::string& user_id) { startRoutine(DownLoadAvatar(user_id)); }

Routine mServer::DownLoadAvatar(std::string user_id) {
  ImageManager& pictures = ImageManager::Instance();
  // The second lookup is what tells whether the download worked. If it finds nothing, the map
  // keeps what it had for this id.
  if (!pictures.GetPicFormLocal(user_id)) co_await pictures.IE_PicDownLoad(user_id);
  if (const Picture picture = pictures.GetPicFormLocal(user_id)) mGameDate::Dic_User_avatar[user_id] = picture;
}
