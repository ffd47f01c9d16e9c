#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

// A worker that fetches one queued picture per tick, and ends after 101 ticks whether or not it has work.
class ImageThread {
 public:
  struct DownData {
    std::string url;
    std::string useid;
  };

  // Runs on the worker's thread; false for a failure. It should give up once the stop is requested.
  using Fetch = std::function<bool(const DownData&, const std::stop_token&)>;

  // Starts the thread. The destructor stops and joins it.
  explicit ImageThread(Fetch fetch, std::chrono::milliseconds tick = std::chrono::seconds(1));

  // An id is fetched at most once. False when the worker has ended.
  bool AddData(const std::string& url, const std::string& useid);
  bool IsDowned(const std::string& useid) const;

 private:
  void DownLoad(std::stop_token stop, const Fetch& fetch, std::chrono::milliseconds tick);

  mutable std::mutex mutex_;
  std::deque<DownData> List_Down_data;
  std::map<std::string, bool> Dic_useid_bool;  // false while queued, true once the file is written
  bool ended_ = false;
  std::jthread thread;  // last, so that it is joined before the rest goes
};
