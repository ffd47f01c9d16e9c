#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/render/drawable.h"

namespace engine {

// Plays a GIF, in a loop, on the Image of its object.
class GifPlayer final : public Component {
 public:
  bool autoplay = true;
  Signal<> loaded;  // never inside the call that loads, and not at all when the bytes are no GIF

  void loadFile(const std::filesystem::path& file);
  void loadUrl(const std::string& url);
  void play() { playing_ = true; }
  void pause() { playing_ = false; }

 private:
  void onFrame() override;
  void take(const std::string& bytes);

  std::optional<http::Request> download_;
  std::vector<GifFrame> frames_;
  std::size_t current_ = 0;
  float shownFor_ = 0;
  bool playing_ = false;
};

}  // namespace engine
