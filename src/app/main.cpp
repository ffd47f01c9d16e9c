/*
 * Reads the command line and, unless that ends the program, plays one game until its window is
 * done. Exceptions from either step end here as one line and status 1, while a bad option gives 2.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/application.h"
#include "common/prelude.h"
#include "engine/audio/mixer.h"
#include "engine/render/window.h"

namespace {

void play(const Options& options) {
  seedRandom(std::random_device()());
  Application game(options);
  Window window(Window::Kind::OnDesktop, "Popcomb", findPicture("start/app_icon"));
  const Mixer mixer;
  game.start();
  window.run();
  // Closed by hand while the window and the mixer still exist; left to the destructors, both would
  // be gone before the quit callbacks ran.
  game.close();
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App parser("Popcomb, a bubble puzzle game.", "popcomb");
  addGameOptions(parser, options);
  int status = 0;
  if (parseOptions(parser, argc, argv, status)) play(options);
  return status;
} catch (const std::exception& error) {
  fmt::print(stderr, "popcomb: {}\n", error.what());
  return 1;
}
