#pragma once

#include "common/prelude.h"

class ParseXML;

// A promotion area is a banner picture with "BoxBG/Image", "BoxBG/ShowGif", "InfoBox/Info", "title" and "InstallBtn".
namespace promotionArea {

// Different apps for the areas, in random order; fewer when the reader has fewer.
std::vector<std::string> drawPackages(ParseXML& reader, std::size_t areaCount);

// Room around a description, so that its roll runs on past the ends of the text.
struct Blanks {
  int before;
  int after;
};

void fill(Object& area, ParseXML& reader, const std::string& package, int trailingBlanks);
// All but the icon and the title.
void fillSurroundings(Object& area, ParseXML& reader, const std::string& package, Blanks blanks);

// A tap on the area or its install button opens the app's store page and then runs `afterwards`.
void linkToStore(Object& area, const std::string& package, Action afterwards);

// Shows either the area's GIF or its still icon.
void showGif(Object& area, bool gif);

}  // namespace promotionArea
