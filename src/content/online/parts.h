#pragma once

#include <array>

#include "common/prelude.h"
#include "engine/build/node.h"
#include "engine/render/picture.h"

// What the online panels share among themselves.
inline constexpr Color kOwnInk = rgb(0x1453b4);

// How much larger an avatar's frame is than the picture whose corners it covers.
inline constexpr float kAvatarFrameShare = 160.0f / 124;

Node avatarPicture(std::string name, float side, std::string_view picture = "avatars/avatar_1");
Node avatarFrame(std::string name, float pictureSide, std::string_view picture = "avatars/frame");

// The pictures "<stem>1", "<stem>2" and so on.
template <std::size_t Count>
std::array<Picture, Count> numberedPictures(std::string_view stem) {
  std::array<Picture, Count> pictures;
  for (int number = 1; Picture & picture : pictures) picture = loadPicture(fmt::format("{}{}", stem, number++));
  return pictures;
}

// A scroll view over "Viewport/Content".
Node scrollingList(std::string name, Vec2 size, Node content, bool horizontal = false);

Node rankingPanel();
Node olderRankingPanel();
Node olderRankingRow();
Node partialRankingStrip();
Node profilePanel();
Node olderProfilePanel();
