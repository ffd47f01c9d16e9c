#pragma once

#include <nlohmann/json.hpp>

namespace bench {

// Each part runs in a process of its own, since the game keeps static state and memory is measured per process.
// It returns its figures, which the parent reads.

// The game on a full field of 770 bubbles: aiming, scrolling, the fall at a win and drawing.
nlohmann::json fullField();
// A whole level played to its won panel, drawn in every frame.
nlohmann::json wholeLevel(int level);
// The same level played without drawing, as fast as it goes.
nlohmann::json levelWithoutDrawing(int level, int seed);
// From here to the start screen's first picture. It tells the parent at once when the picture is shown.
void gameStart();

// The bare libraries doing the same work. A bare window's start and memory are measured with popcomb-bare-window.
nlohmann::json bareBox2dScroll(int bodies, int steps);
nlohmann::json bareBox2dDrop(int bodies, int steps);
nlohmann::json bareSdlDraw(int triangles, double pixels);

// Sends figures to the process that started this one, at once. The file it writes to is open in every part.
void tellParent(const nlohmann::json& figures);
inline constexpr int kFiguresFile = 3;

}  // namespace bench
