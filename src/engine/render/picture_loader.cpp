#include "engine/render/picture_loader.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <mutex>
#include <utility>

#include "engine/render/bitmap_codec.h"

namespace engine {
namespace {

// Pictures read for parts of a scene that are not shown yet, such as the panels of a level's end.
constexpr std::size_t kMostWaitingBytes = std::size_t{16} << 20;
constexpr int kHandedBackFrom = 256 << 10;
// Below the game's frames: on a single core, a frame goes first.
constexpr int kNiceness = 10;

}  // namespace

void premultiply(Bitmap& bitmap) {
  for (std::uint8_t *pixel = bitmap.bytes.data(), *end = pixel + bitmap.bytes.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
  }
}

PictureLoader::PictureLoader(bool premultiplied)
    : premultiplied_(premultiplied), thread_([this](const std::stop_token& stop) { run(stop); }) {
  // Pixels come in large blocks that live briefly, here and wherever a picture is read. Each is handed back to the
  // system when it is freed, rather than left in a pool that only grows.
  static std::once_flag handedBack;
  std::call_once(handedBack, [] { mallopt(M_MMAP_THRESHOLD, kHandedBackFrom); });
}

PictureLoader::~PictureLoader() {
  thread_.request_stop();
  thread_.join();
}

void PictureLoader::expect(const Picture& picture, float density) {
  if (!picture || picture->path.empty()) return;
  const Key key(picture.get(), density);
  const std::scoped_lock lock(mutex_);
  if (readBytes_ >= kMostWaitingBytes || reading_ == key || read_.contains(key)) return;
  if (std::ranges::any_of(queue_, [&](const Job& job) { return Key(job.picture.get(), job.density) == key; })) return;
  queue_.push_back({picture, density});
  changed_.notify_all();
}

std::optional<Bitmap> PictureLoader::take(const PictureData& picture, float density) {
  const Key key(&picture, density);
  const std::scoped_lock lock(mutex_);
  // Not waited for: below the game's priority, on a busy core, the loader may take far longer than reading it here.
  if (reading_ == key) abandoned_ = true;
  std::erase_if(queue_, [&](const Job& job) { return Key(job.picture.get(), job.density) == key; });
  const auto found = read_.find(key);
  if (found == read_.end()) return std::nullopt;
  Bitmap pixels = std::move(found->second.pixels);
  readBytes_ -= pixels.bytes.size();
  read_.erase(found);
  return pixels;
}

void PictureLoader::forgetIf(const std::function<bool(const PictureData&)>& test) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(queue_, [&](const Job& job) { return test(*job.picture); });
  std::erase_if(read_, [&](const auto& entry) {
    const bool forgotten = test(*entry.second.picture);
    if (forgotten) readBytes_ -= entry.second.pixels.bytes.size();
    return forgotten;
  });
}

std::size_t PictureLoader::waitingBytes() const {
  const std::scoped_lock lock(mutex_);
  return readBytes_;
}

bool PictureLoader::busy() const {
  const std::scoped_lock lock(mutex_);
  return reading_ || !queue_.empty();
}

void PictureLoader::run(const std::stop_token& stop) {
  // Linux gives each thread a niceness of its own; where it cannot be lowered, the loader still works.
  setpriority(PRIO_PROCESS, id_t(gettid()), kNiceness);
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    const Job job = std::move(queue_.front());
    queue_.pop_front();
    if (readBytes_ >= kMostWaitingBytes) continue;
    const Key key(job.picture.get(), job.density);
    reading_ = key;
    lock.unlock();
    // One that cannot be read is left to the drawing, which reports it.
    std::optional<Bitmap> pixels = tryReadBitmap(*job.picture, job.density);
    if (pixels && premultiplied_) premultiply(*pixels);
    lock.lock();
    reading_.reset();
    const bool stillWanted = !std::exchange(abandoned_, false);
    if (pixels && stillWanted) {
      readBytes_ += pixels->bytes.size();
      read_.insert_or_assign(key, Read{job.picture, std::move(*pixels)});
    }
    changed_.notify_all();
  }
}

}  // namespace engine
