#pragma once

#include <filesystem>
#include <stop_token>

#include "common/prelude.h"
#include "engine/render/picture.h"

class ImageThread;
class TextureManager;

// Keeps the players' social pictures as files named by user id. Ids come from other players, so one that is not safe
// in a path counts as having no picture and is never fetched.
class ImageManager {
 public:
  static ImageManager& Instance();
  ~ImageManager();

  // Reads the file at every call.
  Picture GetPicFormLocal(const std::string& userId, bool FristUpdate = false) const;
  void AddPicToLocal(const Picture& picture, const std::string& userId) const;
  bool AddpicToLocal(std::string_view bytes, const std::string& userId) const;  // safe from any thread
  void UpdatePicOnLocal(const std::string& /*userId*/) const {}

  // Download and store; after a success, show the picture on the image or run the action.
  Routine IE_PicDownLoad(std::string userId);
  Routine IE_PicDownLoad(std::string userId, Ref<Image> image);
  Routine IE_PicDownLoad(std::string userId, Action action);

  // Queue a download on the worker thread.
  void PicDownLoad(const std::string& userId);
  void PicDownLoad(const std::string& userId, const std::string& url);
  void CloseThread();
  // Blocks, so it is for worker threads.
  bool HttpDownLoad(const std::string& url, const std::string& userId, const std::stop_token& stop = {}) const;

  // The sprite tables on the interface root.
  Ref<TextureManager> GetTextureManage();
  Picture GetGamePropSpite(int slot);

 private:
  ImageManager();

  std::optional<std::filesystem::path> PathForFile(const std::string& userId) const;
  Routine download(std::string userId, std::function<void(const Picture&)> stored);

  std::filesystem::path pictureFolder;
  std::unique_ptr<ImageThread> mImageThread;
  Ref<TextureManager> textureManager;
};
