#pragma once

#include <map>

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "services/promotion_feed.h"

// Reads the promotion feed straight from the host and keeps it, with its pictures, in memory only.
// The dialogs find it through the SDK facade's mParseXML.
class ParseXML : public Component {
 public:
  // The numbers that GetAttribute takes.
  enum Element { kPackage = 1, kTitle, kInfo, kIcon, kGif, kBanner };

  std::string Url = promotionUrl(kPromotionFeedPath);
  std::string Url2;  // tried when the first gives nothing

  int GetDicXMLCount() const { return int(Dic_XML.size()); }
  std::vector<std::string>& GetDicXMLList() { return Dic_XML_List; }

  // These two give "" for what does not exist.
  static std::string GetAttribute(int number);
  std::string GetDataFormDic(const std::string& package, const std::string& element) const;
  std::string GetAppGifUrl(const std::string& package) const;

  // `completed` runs after a failure too, which leaves the image as it was.
  void DownLoadImage(Ref<Image> image, const std::string& package, const std::string& element, Action completed = {});

 private:
  void onStart() override;
  Routine GetXML();
  void Parsexml(const std::string& xml);
  Picture GetSprite(const std::string& key) const;
  Routine IE_DownLoadImage(Ref<Image> image, std::string package, std::string element, Action completed);
  Routine IE_perstrainImage(std::string package, std::string element);

  std::map<std::string, std::map<std::string, std::string>> Dic_XML;  // by package, then by element
  std::vector<std::string> Dic_XML_List;
  std::map<std::string, Picture> Dic_Sprite;  // by package followed by element
};
