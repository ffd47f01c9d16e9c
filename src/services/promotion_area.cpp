/*
 * Draws apps for promotion areas and fills each area with one app's texts and pictures. The texts
 * are there at once, while pictures arrive later through the reader. Linking an area to the store
 * is a separate step, as is the switch between GIF and icon.
 */
#include "services/promotion_area.h"

#include "engine/ui/canvas.h"
#include "engine/ui/gif_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/platform_tools.h"
#include "services/promotion_reader.h"
#include "services/sdk_facade.h"
#include "shell/button_extension.h"

namespace promotionArea {
namespace {

constexpr int kAppsDrawn = 3;

}  // namespace

std::vector<std::string> drawPackages(ParseXML& reader, std::size_t areaCount) {
  std::vector<std::string> packages = OurSDKManager::FunctionClass::GetRandom(kAppsDrawn, reader.GetDicXMLList());
  // The minimum means resize only shortens and never pads with empty names: 3 drawn for 2 areas
  // leaves 2, and 3 drawn for 4 areas stays 3.
  packages.resize(std::min(packages.size(), areaCount));
  return packages;
}

void fill(Object& area, ParseXML& reader, const std::string& package, int trailingBlanks) {
  const Ref<Group> icon = area.at<Group>("BoxBG/Image");
  // The reader runs the callback after a failed download too, so the icon becomes visible either
  // way. It is wrapped in whileAlive because the download can outlast the area.
  reader.DownLoadImage(area.at<Image>("BoxBG/Image"), package, ParseXML::GetAttribute(ParseXML::kIcon),
      icon->whileAlive([icon] { icon->opacity = 1; }));
  area.at<Text>("title")->text = reader.GetDataFormDic(package, ParseXML::GetAttribute(ParseXML::kTitle));
  fillSurroundings(area, reader, package, {0, trailingBlanks});
}

void fillSurroundings(Object& area, ParseXML& reader, const std::string& package, Blanks blanks) {
  const Ref<GifPlayer> gif = area.at<GifPlayer>("BoxBG/ShowGif");
  gif->autoplay = true;
  gif->loadUrl(reader.GetAppGifUrl(package));

  const Ref<Text> info = area.at<Text>("InfoBox/Info");
  info->text = std::string(blanks.before, ' ') +
               reader.GetDataFormDic(package, ParseXML::GetAttribute(ParseXML::kInfo)) + std::string(blanks.after, ' ');
  // The text has to be longer than its window, or its roll would never reach an end.
  const Vec2 window = area.at("InfoBox")->size();
  // Measured after the text is set. In a window 300 wide, a text of 180 is given 301, and one of
  // 450 keeps its 450.
  info->object().size({std::max(info->preferredSize().x, window.x + 1), window.y});

  reader.DownLoadImage(area.get<Image>(), package, ParseXML::GetAttribute(ParseXML::kBanner));
}

void linkToStore(Object& area, const std::string& package, Action afterwards) {
  // One action serves both buttons. The store opens before afterwards runs, and an empty
  // afterwards is skipped.
  const Action openStore = [package, afterwards = std::move(afterwards)] {
    OurSDKManager::SDKManager::Application_link(package, kDefaultStoreApp);
    if (afterwards) afterwards();
  };
  ButtonExtension::SettingButton(area.at("InstallBtn"), openStore, true);
  ButtonExtension::SettingButton(area, openStore, true);
}

void showGif(Object& area, bool gif) {
  // Only the opacity changes, so neither object is deactivated.
  area.at<Group>("BoxBG/Image")->opacity = gif ? 0 : 1;
  area.at<Group>("BoxBG/ShowGif")->opacity = gif ? 1 : 0;
}

}  // namespace promotionArea
