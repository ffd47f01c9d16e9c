#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/render/picture.h"

namespace engine {

// Reads pictures of the art on a thread of its own, ahead of their first drawing, so that no frame waits for a file
// to be decoded. It runs below the game's own priority, and what it has read waits here until it is taken.
class PictureLoader {
 public:
  // With `premultiplied`, the pixels come with their colours multiplied by their alpha.
  explicit PictureLoader(bool premultiplied);
  ~PictureLoader();

  // Asks for the picture's file of that density. What is already asked for is not asked again, and nothing more is
  // read while what waits to be taken fills the budget.
  void expect(const Picture& picture, float density);
  // The pixels, if they were read already. What is still to be read, or being read, is no longer asked for.
  std::optional<Bitmap> take(const PictureData& picture, float density);
  // Forgets what was read or asked for of the pictures for which the test is true.
  void forgetIf(const std::function<bool(const PictureData&)>& test);

  std::size_t waitingBytes() const;
  // Whether anything asked for is not read yet.
  bool busy() const;

 private:
  using Key = std::pair<const PictureData*, float>;

  struct Job {
    Picture picture;
    float density;
  };

  struct Read {
    Picture picture;  // held, so that its address is not used again
    Bitmap pixels;
  };

  void run(const std::stop_token& stop);

  const bool premultiplied_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> queue_;
  std::optional<Key> reading_;
  bool abandoned_ = false;  // what is being read was taken meanwhile
  std::map<Key, Read> read_;
  std::size_t readBytes_ = 0;
  std::jthread thread_;
};

// Multiplies each colour by its alpha.
void premultiply(Bitmap& bitmap);

}  // namespace engine
