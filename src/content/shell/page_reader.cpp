/*
 * Shows the terms and the privacy policy inside the game. It listens for links that the simulated
 * device opens, maps those on the policy host to a text resource and puts a page with that text on
 * its own canvas. Other links are ignored.
 */
#include "common/settings.h"
#include "content/shell/pieces.h"
#include "content/ui/kit.h"
#include "engine/build/spawn.h"
#include "engine/storage/resources.h"
#include "engine/ui/widgets.h"
#include "kits/device/simulated_device.h"

namespace {

constexpr int kOverTheStartScreen = 30;

// A page's first line is its title.
Node page(std::string_view content) {
  // Without a line break find() gives npos, and the minimum turns that into the text's length: the
  // whole text becomes the title and the body stays empty.
  const std::size_t titleEnd = std::min(content.find('\n'), content.size());
  TextStyle body = ui::leftAligned(ui::paragraph(27));
  body.top = true;
  Node back = ui::button("Back", ui::Tone::Go, "OK").adjust<Button>([](Button& button) {
    // Two levels up from the button, past the panel, is taken to be the whole page, so another
    // node in between would change what gets removed.
    button.clicked.connect([shown = button.object().parent()->parent()] { shown->remove(); });
  });
  return ui::modal(
      "Page", ui::frame("Panel", {680, 1060},
                  ui::ribbon("Title", std::string(content.substr(0, titleEnd)), ui::Tone::Blue, 600),
                  text("Text", std::string(trimmed(content.substr(titleEnd))), body).size(560, 750).at(0, 50),
                  back.at(0, -410)));
}

// The text that ships for a link to the policy host.
std::optional<std::string> shippedPage(std::string_view link) {
  constexpr std::string_view kEnding = ".txt";
  const std::size_t path = link.find("protocol/");
  if (!link.starts_with(settings().policyUrl) || path == link.npos || !link.ends_with(kEnding)) return std::nullopt;
  // Only the end is cut, so the position found above still holds. A link ending in
  // "protocol/terms.txt" reads the resource "protocol/terms".
  link.remove_suffix(kEnding.size());
  return resources::text(link.substr(path));
}

}  // namespace

Node pageReader() {
  return canvas("PageReader", "", kOverTheStartScreen).setUpObject([](Object& reader) {
    kits::simulatedDevice().linkOpened.connect(reader, [&reader](const std::string& link) {
      if (const std::optional<std::string> content = shippedPage(link)) assemble(page(*content), reader);
    });
  });
}
