/*
 * Fetches a URL in one blocking request and writes the body to disk; a failed reply is logged and
 * writes nothing.
 */
#include "online/http_download.h"

#include "common/prelude.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"

bool HttpDownload::HttpDownloader(const DownLoaderEnum& job) {
  const http::Reply reply = http::getBlocking(job.url);
  if (!reply.ok()) {
    logError("{}", reply.error);
    return false;
  }
  return files::write(std::filesystem::path(job.path) / job.url.substr(job.url.rfind('/') + 1), reply.body);
}
