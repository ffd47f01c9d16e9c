/*
 * Loads a GIF from a file or a URL and steps its frames on the object's Image. Both ways end in
 * take(), which leaves the current frames alone when decoding yields none.
 */
#include "engine/ui/gif_player.h"

#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"

namespace engine {

void GifPlayer::loadFile(const std::filesystem::path& file) {
  download_.reset();
  cancelDelayedCalls();
  after(0, [this, file] { take(files::read(file).value_or("")); });
}

void GifPlayer::loadUrl(const std::string& url) {
  cancelDelayedCalls();
  download_ = http::get(url);
}

void GifPlayer::take(const std::string& bytes) {
  std::vector<GifFrame> frames = decodeGif(bytes);
  if (frames.empty()) return;
  frames_ = std::move(frames);
  current_ = 0;
  shownFor_ = 0;
  playing_ |= autoplay;
  object().at<Image>("")->picture = frames_.front().picture;
  loaded.emit();
}

void GifPlayer::onFrame() {
  if (download_ && download_->done()) {
    // Taken out first, since a listener to loaded may start another download.
    const http::Request finished = *std::exchange(download_, std::nullopt);
    if (finished.reply().ok()) take(finished.reply().body);
  }
  if (!playing_ || frames_.empty() || (shownFor_ += kTickSeconds) < frames_[current_].seconds) return;
  // The surplus carries over: a 0.04 s frame ends at 0.05 s with 60 ticks a second, leaving 0.01.
  shownFor_ -= frames_[current_].seconds;
  current_ = (current_ + 1) % frames_.size();
  object().at<Image>("")->picture = frames_[current_].picture;
}

}  // namespace engine
