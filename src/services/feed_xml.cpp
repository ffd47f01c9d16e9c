#include "services/feed_xml.h"

#include "engine/core/log.h"

namespace {

// The parser would cut a text short at a reference to NUL, hiding the rest from whoever checks it.
std::string withoutNulReferences(std::string xml) {
  for (std::size_t at = xml.find("&#"); at != xml.npos; at = xml.find("&#", at + 1)) {
    const std::size_t digits = at + (xml.compare(at, 3, "&#x") == 0 ? 3 : 2);
    const std::size_t end = xml.find_first_not_of('0', digits);
    if (end != xml.npos && end > digits && xml[end] == ';') xml.replace(at, end - at, "&#xFFFD");
  }
  return xml;
}

}  // namespace

bool loadFeedXml(pugi::xml_document& document, std::string xml) {
  xml = withoutNulReferences(std::move(xml));
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments);
  if (!result) engine::logError("promotion feed: {}", result.description());
  return result;
}

std::string textOf(pugi::xml_node node) {
  std::string text;
  for (const pugi::xpath_node& piece : node.select_nodes("descendant-or-self::text()")) text += piece.node().value();
  return text;
}
