/*
 * Lays out promoted apps in three columns under the content of a scroll view. The number of apps
 * known to the promotion reader decides the layout: a short list gets a fixed grid whose items are
 * filled from the reader, while a long one gets a taller content, separators and vertical
 * scrolling. AutoFit looks up the reader and the scene objects first, and the other steps depend
 * on them.
 */
#include "services/more_game_panel.h"

#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "services/platform_tools.h"
#include "services/promotion_reader.h"
#include "services/sdk_facade.h"

namespace {

constexpr const char* kItemTemplate = "Prefabs/Prefab_AppInfo";
constexpr const char* kSeparatorTemplate = "Prefabs/Icon_Line";
constexpr int kColumns = 3;
constexpr Vec2 kPitch{200, -200};

constexpr int kManyApps = 9;
constexpr int kManyItems = 15;
constexpr int kRowsInView = 2;
constexpr Vec2 kManyPitch{327, -430};
constexpr float kHeightPerExtraRow = 425;

// Column and row, counted from 0: number 5 gives (2, 1), which kPitch turns into an offset of
// (400, -200). The negative pitch makes rows run downwards.
Vec2 cellOf(int number) { return Vec2(number % kColumns, number / kColumns); }

}  // namespace

void MoreGamePanel::onStart() {
  AutoFit();
  // The button has to be set before the component starts.
  mReturnBtn->clicked.connect(*this, [this] { object().remove(); });
}

void MoreGamePanel::AutoFit() {
  if (!mScrollView_content) {
    mScrollView_content = object().at("Scroll View/Viewport/Content");
    mScrollVie_ScrollRect = object().at<ScrollView>("Scroll View");
  }
  mParseXML = OurSDKManager::SDKManager::Instance().mParseXML;
  // Without a reader the count is 0, which leaves an empty grid that does not scroll.
  const int count = mParseXML ? mParseXML->GetDicXMLCount() : 0;
  mScrollVie_ScrollRect->vertical = count >= kManyApps;
  if (count >= kManyApps) return layOutMany(count);
  layOutFew(count);
}

void MoreGamePanel::layOutFew(int count) {
  for (int number = 0; number < count; ++number) {
    const Ref<Object> item = place(kItemTemplate, cellOf(number) * kPitch);
    logInfo("{}", item->name());
    SetMoreGamePanelAppInfo(*item, number);
  }
}

void MoreGamePanel::layOutMany(int count) {
  // The view holds two rows, and only the rows beyond them add height: 9 apps give 9 / 3 - 2 = 1,
  // so the content grows by 425 and one separator is placed.
  const int extraRows = count / kColumns - kRowsInView;
  mScrollView_content->size(mScrollView_content->size() + Vec2(0, float(extraRows) * kHeightPerExtraRow));
  for (int row = 1; row <= extraRows; ++row) place(kSeparatorTemplate, Vec2(0, row) * kManyPitch);
  for (int number = 0; number < kManyItems; ++number) place(kItemTemplate, cellOf(number) * kManyPitch);
}

Ref<Object> MoreGamePanel::place(std::string_view templatePath, Vec2 offset) {
  const Ref<Object> made = spawn(templatePath, mScrollView_content);
  // The offset is added to the template's own position, which is therefore the place of cell 0.
  made->anchoredPosition(made->anchoredPosition() + offset);
  return made;
}

void MoreGamePanel::SetMoreGamePanelAppInfo(Object& item, int number) {
  // The number has to be below the reader's count, since at() throws beyond the end.
  const std::string package = mParseXML->GetDicXMLList().at(number);
  mParseXML->DownLoadImage(item.get<Image>(), package, "icon_imagePath");
  item.at<Text>("Text")->text = mParseXML->GetDataFormDic(package, "title");
  AddOnclickForButton(item, mParseXML->GetDataFormDic(package, "packagename"), kDefaultStoreApp);
}

void MoreGamePanel::AddOnclickForButton(Object& item, const std::string& package, const std::string& storeApp) {
  item.get<Button>()->clicked.connect(*this, [this, package, storeApp] { OnClick(package, storeApp); });
}

void MoreGamePanel::OnClick(const std::string& package, const std::string& storeApp) {
  logInfo("点击成功：{}/{}", package, storeApp.empty() ? kDefaultStoreApp : storeApp);
}
