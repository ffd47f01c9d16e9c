/*
 * Turns a good input into a damaged one by applying one to eight random mutations in a row. Each
 * picks one of seven kinds of damage and works on the result of the one before. All choices come
 * from dice_, so the seed and the order of calls fix the outcome.
 */
#include "fuzz/mutator.h"

#include <array>
#include <limits>

namespace {

constexpr int kMostMutations = 8;
constexpr std::size_t kLongestInput = 1 << 20;

// The first six must stay numbers, because the swap of a number draws only from them. The last
// entry gives its length, as a view made from the bare literal would end at the zero byte and be
// empty.
const std::array<std::string_view, 28> kAwkward{"0", "-1", "2147483647", "-2147483648", "99999999999999999999", "1e309",
    "nan", "-0", "\"", "\\", "{", "}", "[", "]", "null", "<", "/>", "&amp;", "<![CDATA[", "../", "%00", "\xff\xfe",
    "\xc3\x28", ":", ",", "\n", " ", std::string_view("\0", 1)};

}  // namespace

std::string Mutator::mutate(std::string text) {
  const int count = dice_.below(1, kMostMutations + 1);
  for (int mutation = 0; mutation < count; ++mutation) mutateOnce(text);
  if (text.size() > kLongestInput) text.resize(kLongestInput);
  return text;
}

void Mutator::mutateOnce(std::string& text) {
  // For "abc" this gives 0 to 3, the end included, where inserting and erasing are still valid.
  const auto anywhere = [&] { return std::size_t(dice_.below(0, int(text.size()) + 1)); };
  // Gives the index of an existing byte, 0 to 2 for "abc". The maximum with 1 keeps the range from
  // being empty.
  const auto somewhere = [&] { return std::size_t(dice_.below(0, std::max(int(text.size()), 1))); };
  switch (dice_.below(0, 7)) {
    case 0:
      if (!text.empty()) text[somewhere()] ^= char(1 << dice_.below(0, 8));
      return;
    case 1:
      if (!text.empty()) text[somewhere()] = char(dice_.below(0, 256));
      return;
    case 2: {  // a stretch dropped
      const std::size_t from = anywhere();
      text.erase(from, std::size_t(dice_.below(1, 64)));
      return;
    }
    case 3: {  // a stretch repeated
      const std::size_t from = anywhere();
      const std::string piece = text.substr(from, std::size_t(dice_.below(1, 256)));
      // The size is tested before each copy, so the last one may overshoot the limit; mutate cuts
      // that off.
      for (int copy = dice_.below(1, 32); copy > 0 && text.size() < kLongestInput; --copy) text.insert(from, piece);
      return;
    }
    case 4: text.resize(anywhere()); return;
    case 5: text.insert(anywhere(), kAwkward[std::size_t(dice_.below(0, int(kAwkward.size())))]); return;
    default: {  // a number swapped for an extreme one
      // Starting inside a number replaces only its rest: limit=10 becomes limit=-1 or, from the
      // second digit, limit=1-1. Without a digit further on, the text stays as it is.
      const std::size_t digit = text.find_first_of("0123456789", anywhere());
      if (digit == std::string::npos) return;
      const std::size_t end = text.find_first_not_of("0123456789", digit);
      text.replace(
          digit, end == std::string::npos ? std::string::npos : end - digit, kAwkward[std::size_t(dice_.below(0, 6))]);
      return;
    }
  }
}
