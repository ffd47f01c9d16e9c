/*
 * Stored data and picture bytes are damaged, cut short or refused here, and must either come back
 * whole or be given up cleanly as an empty result. The preference tests reopen one prefs.db after
 * a kill, over rubbish and after a full disk, and compare what it then holds. The picture tests
 * encode a bitmap or unpack hex with fromHex, then spoil single bytes or cut the end off before
 * decoding.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/render/bitmap_codec.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

namespace {

std::string fromHex(std::string_view hex) {
  std::string bytes;
  // Two digits make a byte, and an odd digit at the end is dropped: "abc" gives the single byte
  // 0xab.
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
    bytes += char(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
  return bytes;
}

// A child process keeps boosters and coins adding up to kTotal at the end of every tick until it
// is killed. Were only one of two writes saved, the sum would tell: boosters 5 beside coins still
// at 999,996 makes 1,000,001.
TEST(Preferences, AreWholeAfterAKill) {
  constexpr int kTotal = 1'000'000;
  const TemporaryFolder folder;
  for (int round = 0; round < 10; ++round) {
    // The pipe only tells the parent when to begin: no byte is ever sent, the closing is the
    // signal.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    if (child == 0) {
      prefs::open(folder / "prefs.db");
      // The close stands in the loop's step, so it first happens after a full tick has run. The
      // loop has no end, which keeps the child out of the parent's checks below.
      for (;; close(started[1])) {
        prefs::setInt("boosters", prefs::getInt("boosters") + 1);
        prefs::setInt("coins", kTotal - prefs::getInt("boosters"));
        runTicks();
      }
    }
    // The parent's own copy of the writing end must go too, or the read below would never see the
    // end of the pipe.
    close(started[1]);
    char nothing = 0;
    ASSERT_EQ(read(started[0], &nothing, 1), 0);
    // From 0 to 6.3 milliseconds, so that the kill lands at a different point of the child's work
    // each round.
    usleep(700 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    ASSERT_FALSE(prefs::open(folder / "prefs.db")) << "not damaged";
    // Each child finishes at least one tick before it is killed, so the count grows every round:
    // after round 3 it is at least 4.
    EXPECT_GT(prefs::getInt("boosters"), round);
    EXPECT_EQ(prefs::getInt("boosters") + prefs::getInt("coins"), kTotal);
    // Closed before the next fork, which would otherwise hand the child an open database.
    prefs::close();
  }
}

TEST(Preferences, ADamagedFileIsSetAsideUntouched) {
  const TemporaryFolder folder;
  const std::string rubbish(5000, 'x');
  files::write(folder / "prefs.db", rubbish);
  const auto aside = prefs::open(folder / "prefs.db");
  ASSERT_TRUE(aside);
  EXPECT_EQ(files::read(*aside), rubbish);

  // Both values could pass for whole numbers, so the reopened file has to remember their types and
  // not just their digits.
  prefs::setString("name", "12");
  prefs::setFloat("timer", 3);
  prefs::close();
  EXPECT_FALSE(prefs::open(folder / "prefs.db"));
  EXPECT_EQ(prefs::value("name"), prefs::Value("12"));
  EXPECT_EQ(prefs::value("timer"), prefs::Value(3.0f));
}

TEST(Preferences, WhatAFullDiskRefusesIsCommittedLater) {
  const TemporaryFolder folder;
  prefs::open(folder / "prefs.db");
  // A write beyond the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // leaves the write to fail with an error, much as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is zero. The hard one stays unlimited, since an ordinary process could not
  // raise it again.
  rlimit limit{0, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
  prefs::setInt("coins", 7);
  runTicks(3);
  limit.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &limit);
  // Three ticks went by with the disk refusing, yet a single line is logged.
  EXPECT_THAT(recentLogLines(), testing::ElementsAre(testing::HasSubstr("could not be saved")));

  runTicks(kTicksPerSecond);
  prefs::open(folder / "prefs.db");
  EXPECT_EQ(prefs::getInt("coins"), 7);
}

TEST(Dates, OnlyTheStoredFormIsRead) {
  // In this zone the clock jumps from 02:00 to 03:00 on the last Sunday of March, so an hour after
  // 01:30 reads 03:30.
  wallClock::setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const auto moment = DateTime::parse("2026-03-29T01:30:00");
  ASSERT_TRUE(moment);
  EXPECT_EQ(moment->plusSeconds(3600).text(), "2026-03-29T03:30:00");
  for (const char* text :
      {"", "2026-02-30T12:00:00", "2026-03-10T24:00:00", "3/10/2026 12:00:00", "2026-03-10T12:00:00Z"}) {
    // The refused texts are an empty one, a day that February lacks, an hour of 24, another order
    // of fields and a trailing zone letter.
    EXPECT_FALSE(DateTime::parse(text)) << text;
  }
}

// An 8 by 8 blue square, as a photo site might send it.
constexpr std::string_view kSmallJpeg =
    "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c"
    "3933383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffdb0043011112121815182f1a1a2f634238426363"
    "636363636363636363636363636363636363636363636363636363636363636363636363636363636363636363636363ffc00011080008"
    "000803012200021101031101ffc4001500010100000000000000000000000000000004ffc4001410010000000000000000000000000000"
    "0000ffc40014010100000000000000000000000000000005ffc40014110100000000000000000000000000000000ffda000c0301000211"
    "0311003f008c03831fffd9";
// Where the high byte of the width sits in the decoded kSmallJpeg, with the low byte after it. It
// fits this picture only: another JPEG needs its own offset.
constexpr std::size_t kFrameWidthAt = 0xa5;

// Two frames: a red 4 by 4 square that gives way to the background, then a blue 2 by 2 patch in the top left corner.
constexpr std::string_view kClearedGif =
    "47494638396104000400f00000ff000000000021f904080000000021ff0b4e45545343415045322e3003010000002c000000000400040000"
    "0204848f09050021f90408000000002c0000000002000200800000ff00000002028451003b";

TEST(Pictures, BytesThatAreNoPictureGiveNone) {
  const std::string png = encodePng({2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});
  ASSERT_TRUE(decodePicture(png));
  EXPECT_EQ(decodePicture(png)->colorAt({0, 0.5f}), rgb(0xff0000));

  std::string enormous = png;
  // A PNG keeps its width in bytes 16 to 19, highest first, so this turns 2 into 8,323,074 pixels.
  enormous[17] = '\x7f';
  // Cut off inside a long chunk that may be skipped, which once had the decoder read past the end for ever.
  const std::string cutShort = fromHex(
      "89504e470d0a1a0a0000000d4948445200000090000000a808060000000f6f677800002006624b474400ff00ff00ffa0bda7930000184649"
      "44"
      "4154789ced9d79901c577dc73f3d337b697776b5da4b92b592e5032c6482c10ac2a67c");
  for (const std::string& bytes : {std::string(), std::string("<html>404</html>"), png.substr(0, 40), enormous,
           cutShort, std::string("GIF89a\xff\xff\xff\xff")}) {
    EXPECT_FALSE(decodePicture(bytes));
    EXPECT_TRUE(decodeGif(bytes).empty());
  }
}

// Noise and smooth shades make the encoder pick every kind of row filter.
TEST(Pictures, ComeBackAsTheyWereWrittenWhateverTheRowFilters) {
  Random dice(7);
  for (const bool noise : {true, false}) {
    Bitmap written{37, 23, {}};
    for (int y = 0; y < written.height; ++y) {
      for (int x = 0; x < written.width; ++x) {
        for (int channel = 0; channel < 4; ++channel) {
          // The shades run past 255 and wrap when narrowed: the highest, 180 + 308 = 488, is
          // stored as 232. Alpha falls from 255 to 147, so pixels that are partly clear make the
          // round trip too.
          const int shade = channel == 3 ? 255 - x * 3 : x * 5 + y * 7 * channel;
          written.bytes.push_back(std::uint8_t(noise ? dice.below(0, 256) : shade));
        }
      }
    }
    const std::optional<Bitmap> read = decodeBitmap(encodePng(written));
    ASSERT_TRUE(read) << noise;
    EXPECT_EQ(read->width, written.width);
    EXPECT_EQ(read->bytes, written.bytes) << noise;
  }
}

TEST(Pictures, TheLeastDensityThatIsStillSharpEnoughIsRead) {
  const PictureData picture{.path = "meadow", .density = 1.5f, .smallerDensities = {1, 0.5f}};
  const std::vector<std::pair<float, float>> wantedAndRead{
      {0.3f, 0.5f}, {0.5f, 0.5f}, {0.7f, 1}, {0.9999f, 1}, {1, 1}, {1.2f, 1.5f}, {3, 1.5f}};
  // The least density not below the wanted one is taken, so 0.7 reads 1. Beyond the sharpest file,
  // as with 3, the sharpest has to do.
  for (const auto& [wanted, read] : wantedAndRead) EXPECT_EQ(picture.densityFor(wanted), read) << wanted;
  EXPECT_EQ(PictureData{.density = 1.5f}.densityFor(0.5f), 1.5f);
}

TEST(Pictures, AJpegIsReadUnlessItsFrameClaimsMoreThanTheLongestSide) {
  const std::string jpeg = fromHex(kSmallJpeg);
  const Picture square = decodePicture(jpeg);
  ASSERT_TRUE(square);
  EXPECT_EQ(square->size, Vec2(8, 8));
  // JPEG loses a little colour, so blue only has to outweigh red by a clear margin.
  EXPECT_GT(square->colorAt({0.5f, 0.5f}).b, square->colorAt({0.5f, 0.5f}).r + 0.3f) << "blue";

  std::string wide = jpeg;
  wide[kFrameWidthAt] = char((kLongestSide + 1) >> 8);
  wide[kFrameWidthAt + 1] = char((kLongestSide + 1) & 0xff);
  EXPECT_FALSE(decodePicture(wide)) << "refused before the decoder sets aside room for it";
  // 0x90 lies before kFrameWidthAt, so no width can be read at all.
  EXPECT_FALSE(decodePicture(jpeg.substr(0, 0x90))) << "cut off before its frame";
  EXPECT_FALSE(decodePicture("\xff\xd8\xff")) << "no segment at all";
}

TEST(Pictures, AGifFrameThatGivesWayToTheBackgroundLeavesNothingBehind) {
  const std::vector<GifFrame> frames = decodeGif(fromHex(kClearedGif));
  ASSERT_EQ(frames.size(), 2u);
  const auto pixel = [](const GifFrame& frame, int row, int column) {
    const Bitmap& bitmap = frame.picture->bitmap();
    const std::size_t first = std::size_t(row * bitmap.width + column) * 4;
    return std::vector<int>(
        bitmap.bytes.begin() + std::ptrdiff_t(first), bitmap.bytes.begin() + std::ptrdiff_t(first) + 4);
  };
  EXPECT_EQ(pixel(frames[0], 3, 3), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(frames[1], 0, 0), (std::vector<int>{0, 0, 255, 255}));
  // The second frame's patch covers only the top left, so this pixel shows what the first frame
  // left behind: nothing, hence an alpha of 0.
  EXPECT_EQ(pixel(frames[1], 3, 3)[3], 0) << "the red square is gone";
}

}  // namespace
