#pragma once

#include "common/prelude.h"

class ParseXML;

// A promotion area is a banner picture with "BoxBG/Image", "BoxBG/ShowGif", "InfoBox/Info", "title" and "InstallBtn".
namespace promotionArea {

// Different apps for the areas, in random order; fewer when the reader has fewer.
std::vector<std::string> drawPackages(ParseXML& reader, std::size_t areaCount);

// The blanks follow the description, so that its roll runs on past the end of the text.
void fill(Object& area, ParseXML& reader, const std::string& package, int trailingBlanks);
void setDescription(Object& area, std::string description);

// A tap on the area or its install button opens the app's store page and then runs `afterwards`.
void linkToStore(Object& area, const std::string& package, Action afterwards);

// Shows either the area's GIF or its still icon.
void showGif(Object& area, bool gif);

}  // namespace promotionArea
