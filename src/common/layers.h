#pragma once

// What an object can touch, and which camera draws it.
namespace layer {
inline constexpr int kDefault = 0;
inline constexpr int kInterface = 5;  // sprites in panels
inline constexpr int kBackdrop = 8;
inline constexpr int kBall = 9;  // bubbles attached to the field
inline constexpr int kCell = 10;
inline constexpr int kBorder = 11;  // side walls and ceiling
inline constexpr int kCup = 12;
inline constexpr int kFalling = 13;
inline constexpr int kWheelBorder = 14;  // where a turning wheel loses its bubbles
inline constexpr int kBee = 15;
inline constexpr int kShot = 17;      // launcher bubbles and the one in flight
inline constexpr int kTutorial = 25;  // shines through a tutorial's overlay
}  // namespace layer

// Within one camera, back to front.
namespace sorting {
inline constexpr int kScenery = -1;
inline constexpr int kWorld = 0;
inline constexpr int kHud = 1;
inline constexpr int kUiLayer = 2;  // what flies over the top bar

// Orders in kWorld. A bubble's face is drawn one above its body.
inline constexpr int kCeilingOrder = 2;
inline constexpr int kFieldBubbleOrder = 6;
inline constexpr int kLauncherBubbleOrder = 100;
}  // namespace sorting

// The cameras of a level, back to front. Only the two marked glide down when the level opens.
namespace cameras {
inline constexpr const char* kMain = "Main Camera";          // glides; the backdrop
inline constexpr const char* kOut = "Main Camera_Out";       // "Canvas_out"
inline constexpr const char* kWorld = "Main Camera_ball";    // glides; the world's sprites and "Canvas"
inline constexpr const char* kScore = "Main Camera_UI_1";    // "CanvasScore"
inline constexpr const char* kPanels = "Main Camera_UI";     // the panel stack and layer::kInterface
inline constexpr const char* kTutorial = "Camera_BallLead";  // layer::kTutorial
}  // namespace cameras
