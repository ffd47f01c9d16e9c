/*
 * Runs queued picture downloads one by one on a thread of its own. One mutex guards the queue, the
 * id table and the ended flag.
 */
#include "online/image_thread.h"

#include "engine/core/log.h"

namespace {

constexpr int kLifeInTicks = 101;

}  // namespace

ImageThread::ImageThread(Fetch fetch, std::chrono::milliseconds tick)
    : thread([this, fetch, tick](std::stop_token stop) { DownLoad(stop, fetch, tick); }) {}

bool ImageThread::AddData(const std::string& url, const std::string& useid) {
  engine::logInfo("Queueing {} for {}", url, useid);
  const std::scoped_lock lock(mutex_);
  if (ended_) return false;
  // A known id is not queued again, even after a failed fetch, yet the call still returns true.
  if (Dic_useid_bool.try_emplace(useid, false).second) List_Down_data.push_back({url, useid});
  return true;
}

bool ImageThread::IsDowned(const std::string& useid) const {
  const std::scoped_lock lock(mutex_);
  const auto entry = Dic_useid_bool.find(useid);
  return entry != Dic_useid_bool.end() && entry->second;
}

void ImageThread::DownLoad(std::stop_token stop, const Fetch& fetch, std::chrono::milliseconds tick) {
  std::condition_variable_any sleeper;
  std::unique_lock lock(mutex_);
  for (int AutoCheckThread = 0; AutoCheckThread < kLifeInTicks && !stop.stop_requested(); ++AutoCheckThread) {
    if (!List_Down_data.empty()) {
      const DownData next = std::move(List_Down_data.front());
      List_Down_data.pop_front();
      // The lock is released during the fetch, so that AddData and IsDowned need not wait for the
      // network.
      lock.unlock();
      engine::logInfo("Fetching {} for {}", next.url, next.useid);
      const bool written = fetch(next, stop);
      lock.lock();
      Dic_useid_bool[next.useid] = written;
    }
    // The condition is never true, so this sleeps a full tick unless a stop is requested.
    sleeper.wait_for(lock, stop, tick, [] { return false; });
  }
  ended_ = true;
}
