#pragma once

#include <string>

struct DownLoaderEnum {
  std::string url;
  std::string path;  // a folder
};

class HttpDownload {
 public:
  // Saves the URL's body in the job's folder, under the URL's last segment. It blocks, so it is for worker threads.
  static bool HttpDownloader(const DownLoaderEnum& job);
};
