/*
 * Runs the benchmark in one of two roles. Without --part it is the parent: it keeps to one core,
 * starts itself again for each part of the game, runs the Box2D comparisons in its own process and
 * prints the ratios as a last line of JSON. With --part it does that one piece of work and sends
 * the figures on file 3. Exceptions end in main's handler, which returns 1, and in a child that
 * status makes runChild throw in the parent.
 */
#include <sched.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "child_process.h"
#include "parts.h"
#include "timing.h"

namespace {

using nlohmann::json;
using namespace bench;

constexpr int kPlayedLevel = 50;
constexpr int kStarts = 5;
constexpr int kPlays = 5;
constexpr int kBarePictures = 60;
constexpr int kScrollSteps = 120;

// The link names the running binary whatever argv[0] or the working directory is. It exists on
// Linux only.
std::filesystem::path thisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

// The last core that this process may use, unless one is given. Its children inherit it.
void keepToOneCore(int core) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  // A negative core means that none was given. The loop does not stop at a match, so the highest
  // allowed core wins: of 0, 2 and 5 it picks 5.
  if (core < 0) {
    for (int each = 0; each < CPU_SETSIZE; ++each) {
      if (CPU_ISSET(each, &allowed)) core = each;
    }
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(core, &one);
  if (sched_setaffinity(0, sizeof one, &one) != 0) throw std::runtime_error(fmt::format("cannot run on core {}", core));
}

// The words follow --part on the child's command line, as in "--part play 50 1", and arrive in its
// partWords.
ChildRun part(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{"--part"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return runChild(thisProgram(), words);
}

// The window program has to lie in the same folder as this one.
ChildRun bareWindow(int pictures) {
  return runChild(thisProgram().parent_path() / "popcomb-bare-window", {std::to_string(pictures)});
}

// Figures without a "faults" entry count as having none.
void requireNoFaults(const json& figures, std::string_view what) {
  if (figures.value("faults", 0) != 0) throw std::runtime_error(fmt::format("{} ended with faults", what));
}

// Each start is a new process, so the time includes loading the program. Of five times the median
// is the third smallest.
double medianStart(const std::function<ChildRun()>& start) {
  std::vector<double> seconds;
  for (int run = 0; run < kStarts; ++run) seconds.push_back(start().secondsToFigures);
  return median(seconds);
}

json measureEverything() {
  const json field = part({"field"}).figures;
  requireNoFaults(field, "the full field");
  // The bare runs take their load from the game's own figures, so the field has to be measured
  // first.
  const int bubbles = field["bubbles"];
  const json scroll = bareBox2dScroll(bubbles, kScrollSteps);
  const json drop = bareBox2dDrop(bubbles, field["drop_ticks"]);
  // The numbers travel as text: the child reads the triangles with stoi and the pixels with stod.
  const json draw = part({"sdl-draw", std::to_string(int(field["triangles"])), field["pixels"].dump()}).figures;
  fmt::print("full field of {} bubbles: {}\n", bubbles, field.dump());
  fmt::print("bare: {} {} {}\n", scroll.dump(), drop.dump(), draw.dump());

  const double gameStart = medianStart([] { return part({"start"}); });
  const double bareStart = medianStart([] { return bareWindow(0); });
  fmt::print("first picture: the game {:.3f} s, a bare window {:.3f} s\n", gameStart, bareStart);

  const ChildRun level = part({"level", std::to_string(kPlayedLevel)});
  requireNoFaults(level.figures, "the whole level");
  const ChildRun window = bareWindow(kBarePictures);
  fmt::print("level {} drawn: {}, peak {:.1f} MB; a bare window's {:.1f} MB\n", kPlayedLevel, level.figures.dump(),
      level.peakMegabytes, window.peakMegabytes);

  // The factor comes from the two sums, so longer plays weigh more: 300 game seconds in 10 s of
  // real time give 30.
  double gameSeconds = 0;
  double wallSeconds = 0;
  for (int seed = 1; seed <= kPlays; ++seed) {
    const json play = part({"play", std::to_string(kPlayedLevel), std::to_string(seed)}).figures;
    requireNoFaults(play, "the undrawn level");
    gameSeconds += play["game_seconds"].get<double>();
    wallSeconds += play["wall_seconds"].get<double>();
  }
  fmt::print(
      "level {} played {} times: {:.1f} game seconds in {:.2f} s\n", kPlayedLevel, kPlays, gameSeconds, wallSeconds);

  // For the "_vs_" figures, above 1 means that the game is slower than the bare library.
  // realtime_factor runs the other way, where higher is faster, and rss_over_sdl_mb is a
  // difference in megabytes.
  return {{"aim_tick_ms", field["aim_tick_ms"]},
      {"scroll_vs_box2d", field["scroll_tick_ms"].get<double>() / scroll["box2d_scroll_ms"].get<double>()},
      {"drop_vs_box2d", field["drop_tick_ms"].get<double>() / drop["box2d_drop_ms"].get<double>()},
      {"draw_vs_sdl", field["draw_ms"].get<double>() / draw["sdl_draw_ms"].get<double>()},
      {"start_vs_sdl", gameStart / bareStart}, {"worst_frame_ms", level.figures["worst_frame_ms"]},
      {"rss_over_sdl_mb", level.peakMegabytes - window.peakMegabytes}, {"realtime_factor", gameSeconds / wallSeconds}};
}

json runPart(const std::vector<std::string>& words) {
  const std::string& name = words.at(0);
  // A missing word makes at() throw, and a word that is no number makes stoi throw; main reports
  // both.
  const auto number = [&](std::size_t index) { return std::stoi(words.at(index)); };
  if (name == "field") return fullField();
  if (name == "sdl-draw") return bareSdlDraw(number(1), std::stod(words.at(2)));
  if (name == "level") return wholeLevel(number(1));
  if (name == "play") return levelWithoutDrawing(number(1), number(2));
  if (name == "start") {
    // gameStart sends its own figures the moment the picture is shown. The empty result is a null
    // value, which main does not send, so no second line follows.
    gameStart();
    return {};
  }
  throw std::runtime_error("no part is called " + name);
}

}  // namespace

namespace bench {

// The newline matters, because runChild stops its clock at the first one. A write that takes only
// part of the line counts as a failure.
void tellParent(const json& figures) {
  const std::string line = figures.dump() + "\n";
  if (write(kFiguresFile, line.data(), line.size()) != ssize_t(line.size()))
    throw std::runtime_error("cannot send the figures");
}

}  // namespace bench

int main(int argc, char** argv) try {
  std::vector<std::string> partWords;
  int core = -1;
  CLI::App parser(
      "Measures the game against the bare libraries doing the same work, on one core, and ends with a "
      "line of JSON.",
      "popcomb-bench");
  parser.add_option("--core", core, "The core to run on; the last one allowed unless given");
  // The empty group keeps this option out of the help text.
  parser.add_option("--part", partWords, "Runs one part and sends its figures on file 3")->group("");
  CLI11_PARSE(parser, argc, argv);

  if (!partWords.empty()) {
    const json figures = runPart(partWords);
    if (!figures.is_null()) tellParent(figures);
    return 0;
  }
  // Only the parent picks a core, and it does so before starting any child, since a child takes
  // over the setting at its creation.
  keepToOneCore(core);
  fmt::print("{}\n", measureEverything().dump());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "popcomb-bench: {}\n", error.what());
  return 1;
}
