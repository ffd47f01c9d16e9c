#pragma once

#include <pugixml.hpp>
#include <string>

// What the two readers of the promotion feed share.

// Comments are kept as nodes. A document that cannot be parsed is logged and gives false.
bool loadFeedXml(pugi::xml_document& document, std::string xml);

// All the text at or below a node, in order.
std::string textOf(pugi::xml_node node);
