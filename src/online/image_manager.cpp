/*
 * Stores and loads players' pictures, one file per user id, and downloads them in two ways. The
 * IE_PicDownLoad routines wait for the reply without a thread, decode it and store it as PNG.
 * PicDownLoad hands the job to an ImageThread, which calls back into HttpDownLoad and stores the
 * reply's bytes as they came. Both ways build the file's path in PathForFile, which refuses
 * unsuitable ids.
 */
#include "online/image_manager.h"

#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "kits/device/device.h"
#include "online/image_thread.h"
#include "online/social_network.h"
#include "online/texture_manager.h"

namespace {

std::filesystem::path avatarFolder() {
  const std::filesystem::path base = files::writableFolder().parent_path();
  return kits::device().platform() == kits::Platform::IPhone ? base / "Documents" / "Avatar" : base / "Avatar";
}

}  // namespace

ImageManager::ImageManager() : pictureFolder(avatarFolder()) {}

ImageManager::~ImageManager() = default;

ImageManager& ImageManager::Instance() {
  static ImageManager instance;
  return instance;
}

std::optional<std::filesystem::path> ImageManager::PathForFile(const std::string& userId) const {
  if (!isSafeUserId(userId)) return {};
  return pictureFolder / userId;
}

Picture ImageManager::GetPicFormLocal(const std::string& userId, bool /*FristUpdate*/) const {
  // A refused id and an unreadable file end the same way, with a null picture.
  if (const auto path = PathForFile(userId)) {
    logInfo("{}", userId);
    if (const auto bytes = files::read(*path)) return decodePicture(*bytes);
  }
  logInfo("本地没有该图片");
  return nullptr;
}

void ImageManager::AddPicToLocal(const Picture& picture, const std::string& userId) const {
  if (picture) AddpicToLocal(encodePng(picture->bitmap()), userId);
}

bool ImageManager::AddpicToLocal(std::string_view bytes, const std::string& userId) const {
  const auto path = PathForFile(userId);
  if (!path) return false;
  logInfo("Storing the picture of {} as {}", userId, path->string());
  return files::write(*path, bytes);
}

Routine ImageManager::IE_PicDownLoad(std::string userId) { return download(std::move(userId), {}); }

Routine ImageManager::IE_PicDownLoad(std::string userId, Ref<Image> image) {
  return download(std::move(userId), [image](const Picture& picture) {
    // The image may be gone by the time the reply arrives, hence the check.
    if (image) image->picture = picture;
  });
}

Routine ImageManager::IE_PicDownLoad(std::string userId, Action action) {
  return download(std::move(userId), [action](const Picture&) {
    if (action) action();
  });
}

// The id is taken by value because the routine outlives the call that started it. The callback
// runs only after a picture was decoded.
Routine ImageManager::download(std::string userId, std::function<void(const Picture&)> stored) {
  if (!isSafeUserId(userId)) co_return;
  const http::Request request = http::get(socialPictureUrl(userId));
  const http::Reply reply = co_await request;
  // A successful reply may still hold something else, such as an error page; decoding first keeps
  // that out of the folder.
  const Picture picture = reply.ok() ? decodePicture(reply.body) : nullptr;
  if (!picture) {
    logWarning("{}", reply.ok() ? "The reply is no picture" : reply.error);
    co_return;
  }
  AddPicToLocal(picture, userId);
  if (stored) stored(picture);
}

void ImageManager::PicDownLoad(const std::string& userId) { PicDownLoad(userId, socialPictureUrl(userId)); }

void ImageManager::PicDownLoad(const std::string& userId, const std::string& url) {
  // AddData gives false once the worker has ended, and only then, or when there is none yet, does
  // a new one start. The new worker knows no ids, so a picture fetched by the last one can be
  // fetched again.
  if (!isSafeUserId(userId) || (mImageThread && mImageThread->AddData(url, userId))) return;
  mImageThread = std::make_unique<ImageThread>([this](const ImageThread::DownData& job, const std::stop_token& stop) {
    return HttpDownLoad(job.url, job.useid, stop);
  });
  mImageThread->AddData(url, userId);
}

// Destroying the worker requests a stop and waits for its thread, so this can block until a
// running fetch gives up.
void ImageManager::CloseThread() { mImageThread.reset(); }

bool ImageManager::HttpDownLoad(const std::string& url, const std::string& userId, const std::stop_token& stop) const {
  if (!isSafeUserId(userId)) return false;
  const http::Reply reply = http::getBlocking(url, stop);
  if (!reply.ok()) logWarning("{}", reply.error);
  return reply.ok() && AddpicToLocal(reply.body, userId);
}

Ref<TextureManager> ImageManager::GetTextureManage() {
  // The lookup is repeated only while the reference is empty.
  if (!textureManager) textureManager = findObject<TextureManager>("UIManage");
  return textureManager;
}

Picture ImageManager::GetGamePropSpite(int slot) { return GetTextureManage()->GetSprite(slot); }
