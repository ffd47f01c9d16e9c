#include "standin/route.h"

namespace standin {
namespace {

// Everybody on the simulated social network has the same portrait.
Reply readPicture(const Request&, const Context& context) {
  return context.file("art/avatars/social_portrait.png", "image/png");
}

}  // namespace

Routes pictureRoutes() { return {{"GET", R"(/[\w-]+/picture)", readPicture}}; }

}  // namespace standin
