#include "online/image_thread.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;

TEST(ImageThread, FetchesEachIdOnceSkipsFailuresAndEnds) {
  std::vector<std::string> fetched;
  ImageThread worker(
      [&](const ImageThread::DownData& job) {
        fetched.push_back(job.useid);
        return job.url == "good";
      },
      5ms);
  worker.AddData("bad", "a");
  worker.AddData("good", "b");
  while (worker.AddData("good", "b")) std::this_thread::sleep_for(5ms);

  EXPECT_THAT(fetched, testing::ElementsAre("a", "b"));
  EXPECT_FALSE(worker.IsDowned("a"));
  EXPECT_TRUE(worker.IsDowned("b"));
}

TEST(ImageThread, StopsWithoutSleepingItsTickOut) {
  const auto start = std::chrono::steady_clock::now();
  {
    const ImageThread worker([](const ImageThread::DownData&) { return true; }, 60s);
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
