/*
 * Turns the feed's XML into a list of apps and builds addresses on the promotion host. Reading
 * stops at the first app that lacks an element, whereas an app with an unsuitable package name is
 * merely skipped.
 */
#include "services/promotion_feed.h"

#include <algorithm>
#include <optional>

#include "common/settings.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "services/feed_xml.h"

using TalvernTools::AppData;

namespace {

constexpr std::pair<const char*, std::string AppData::*> kFields[] = {{"title", &AppData::name},
    {"info", &AppData::description}, {"packagename", &AppData::packageName}, {"icon_imagePath", &AppData::iconPath},
    {"icon_gifPath", &AppData::gifPath}, {"icon_bannerPath", &AppData::bannerPath}};

std::optional<AppData> readApp(pugi::xml_node gift) {
  AppData app;
  for (const auto& [element, field] : kFields) {
    // Only a missing element is an error; one that is present but empty gives an empty field.
    const pugi::xml_node child = gift.child(element);
    if (!child) {
      engine::logError("promotion feed: an app has no {}", element);
      return std::nullopt;
    }
    app.*field = textOf(child);
  }
  return app;
}

bool isPlainPackage(std::string_view package) {
  // Slashes and the like are refused because the name becomes part of a file name.
  return !package.empty() && std::ranges::all_of(package, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

}  // namespace

PromotionFeed readPromotionFeed(std::string xml) {
  PromotionFeed feed;
  pugi::xml_document document;
  if (!loadFeedXml(document, std::move(xml))) return feed;

  pugi::xpath_node_set gifts = document.select_nodes("//gift");
  // An XPath result has no promised order; sorting restores that of the document.
  gifts.sort();
  for (const pugi::xpath_node& gift : gifts) {
    std::optional<AppData> app = readApp(gift.node());
    // If the third of five apps lacks a title, the first two are returned and whole stays false.
    if (!app) return feed;
    if (isPlainPackage(app->packageName)) {
      feed.apps.push_back(std::move(*app));
    } else {
      engine::logError("promotion feed: skipped the package \"{}\"", engine::http::percentEncoded(app->packageName));
    }
  }
  feed.whole = true;
  return feed;
}

std::string promotionUrl(std::string_view path) {
  const std::string& base = settings().promotionUrl;
  // Base and path are joined as they are, so a slash between them has to come from one of the two.
  std::string url = engine::contains(base, "://") ? base : "http://" + base;
  for (const char c : path) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // blanks. Thus "a b" becomes "a%20b", while slashes and existing percent signs pass unchanged.
    const bool blankOrControl = static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    url += blankOrControl ? engine::http::percentEncoded({&c, 1}) : std::string(1, c);
  }
  return url;
}
