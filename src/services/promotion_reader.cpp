/*
 * Fetches a promotion feed and keeps its texts by package and element, and its pictures by the two
 * names joined. Once a feed is read, icons and banners are fetched ahead; other pictures are
 * fetched when first asked for. Everything that wants a picture passes through the same cache, so
 * a picture already held is not downloaded again.
 */
#include "services/promotion_reader.h"

#include "common/helpers.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "services/feed_xml.h"
#include "services/sdk_facade.h"

using DictionaryExtension::TryGet;

namespace {

bool isElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

// An empty body counts as a failure, so the second address gets its turn.
bool carriesText(const http::Reply& reply) { return reply.ok() && !reply.body.empty(); }

}  // namespace

// The names serve both as elements of the feed and as the second half of a picture's key.
std::string ParseXML::GetAttribute(int number) {
  switch (number) {
    case kPackage: return "packagename";
    case kTitle: return "title";
    case kInfo: return "info";
    case kIcon: return "icon_imagePath";
    case kGif: return "icon_gifPath";
    case kBanner: return "icon_bannerPath";
    default: return "";
  }
}

std::string ParseXML::GetDataFormDic(const std::string& package, const std::string& element) const {
  return package.empty() ? "" : TryGet(TryGet(Dic_XML, package), element);
}

std::string ParseXML::GetAppGifUrl(const std::string& package) const {
  return promotionUrl(GetDataFormDic(package, GetAttribute(kGif)));
}

void ParseXML::onStart() {
  Dic_XML.clear();
  startRoutine(GetXML());
}

Routine ParseXML::GetXML() {
  // An address that is already set takes precedence over the manager's.
  if (Url.empty()) Url = OurSDKManager::SDKManager::Instance().XMLUrl;
  const http::Request first = http::get(Url);
  co_await first;
  // Any text ends the search, even if it then fails to parse; the second address is only for a
  // first one that gave nothing.
  if (carriesText(first.reply())) co_return Parsexml(first.reply().body);

  if (Url2.empty()) Url2 = OurSDKManager::SDKManager::Instance().XMLUrl2;
  if (Url2.empty()) co_return;
  const http::Request second = http::get(Url2);
  co_await second;
  if (carriesText(second.reply())) Parsexml(second.reply().body);
}

void ParseXML::Parsexml(const std::string& xml) {
  pugi::xml_document document;
  if (!loadFeedXml(document, xml)) return;
  const pugi::xml_node list = document.child("giftList");
  if (!list) return logError("promotion feed: no giftList");

  for (const pugi::xml_node app : list.children()) {
    // loadFeedXml keeps comments as nodes, so a comment in the list or directly in an app is
    // refused here just like loose text. Apps read before it stay in the dictionary, but the
    // return skips fetching their pictures.
    if (!isElement(app) || !std::all_of(app.begin(), app.end(), isElement)) {
      return logError("promotion feed: only elements may stand in giftList");
    }
    for (const pugi::xml_node packageNode : app.children("packagename")) {
      // A repeated package is listed once, and its later fields overwrite the earlier ones. An app
      // without a packagename never enters this loop and is left out.
      const auto [entry, isNew] = Dic_XML.try_emplace(textOf(packageNode));
      if (isNew) Dic_XML_List.push_back(entry->first);
      for (const pugi::xml_node field : app.children()) entry->second[field.name()] = textOf(field);
    }
  }
  for (const std::string& package : Dic_XML_List) {
    startRoutine(IE_perstrainImage(package, GetAttribute(kIcon)));
    startRoutine(IE_perstrainImage(package, GetAttribute(kBanner)));
  }
}

Picture ParseXML::GetSprite(const std::string& key) const { return TryGet(Dic_Sprite, key); }

void ParseXML::DownLoadImage(
    Ref<Image> image, const std::string& package, const std::string& element, Action completed) {
  startRoutine(IE_DownLoadImage(image, package, element, std::move(completed)));
}

// The parameters are held by value because the routine outlives the call that started it.
Routine ParseXML::IE_DownLoadImage(Ref<Image> image, std::string package, std::string element, Action completed) {
  Routine caching = IE_perstrainImage(package, element);
  co_await caching;
  const Picture picture = GetSprite(package + element);
  // Tested after the wait, during which the image may have gone. A failed download leaves the
  // image as it was.
  if (image && picture) image->picture = picture;
  // Runs with or without a picture.
  if (completed) completed();
}

Routine ParseXML::IE_perstrainImage(std::string package, std::string element) {
  // Only successes are stored, so a failed picture is tried again at the next request.
  if (GetSprite(package + element)) co_return;
  const http::Request request = http::get(promotionUrl(GetDataFormDic(package, element)));
  const http::Reply reply = co_await request;
  if (!reply.ok()) co_return;
  // Another request for the same key may have finished during the wait; try_emplace then keeps the
  // picture already stored.
  if (const Picture picture = decodePicture(reply.body)) Dic_Sprite.try_emplace(package + element, picture);
}
