#include "standin/route.h"

namespace standin {
namespace {

// The route patterns admit no dots in a folder name, so a path cannot leave the promotion folder.
Reply promotionFile(const Request& request, const Context& context, std::string contentType) {
  return context.file("promotion" + request.path, std::move(contentType));
}

Reply readFeed(const Request& request, const Context& context) { return promotionFile(request, context, "text/xml"); }

Reply readStill(const Request& request, const Context& context) { return promotionFile(request, context, "image/png"); }

Reply readGif(const Request& request, const Context& context) { return promotionFile(request, context, "image/gif"); }

}  // namespace

Routes promotionRoutes() {
  return {
      {"GET", R"(/V2/GameAndroid\.xml)", readFeed},
      {"GET", R"(/\w+/(icon|banner)\.png)", readStill},
      {"GET", R"(/\w+/animation\.gif)", readGif},
  };
}

}  // namespace standin
