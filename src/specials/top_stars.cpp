/*
 * Keeps the stars of the top row in step with its cells, and flies each new star to the goal icon.
 * Dic_TopIsHaveStart holds the cells to watch and whether each has a star; Dic_TopStar holds the
 * star objects. SmoothMove raises TargetCounter1 when a star starts and takeStarBack lowers it, so
 * the two must stay paired.
 */
#include "specials/top_stars.h"

#include "board/grid.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "common/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/render/drawable.h"
#include "play/mainscript.h"
#include "shell/switches.h"
#include "specials/base_ball.h"

namespace {

constexpr char kGoalIcon[] = "Canvas/Target_Icon";
constexpr float kStartHeight = 6;  // in the field, just above its top row
constexpr float kDip = 4;

bool goalIsTheTop() { return LevelData::Mode == ModeGame::Vertical; }

}  // namespace

GameTopStarManager& GameTopStarManager::Instance() {
  static GameTopStarManager instance;
  return instance;
}

void GameTopStarManager::SetDicTopIsHaveStart(Ref<Grid> cell, bool hasStar) {
  if (goalIsTheTop()) Dic_TopIsHaveStart[cell] = hasStar;
}

void GameTopStarManager::UpdateToStarStatue(Ref<Object> mesh, bool IsCreat) {
  if (goalIsTheTop() && IsCreat && !Dic_TopStar.contains(mesh)) giveStar(mesh->get<Grid>());
}

void GameTopStarManager::CheckTopStarStatue() {
  if (!goalIsTheTop()) return;
  const auto ofEarlierLevel = [](const auto& entry) { return !entry.first; };
  // Entries whose cell no longer exists must go before the loop, which calls into every cell.
  std::erase_if(Dic_TopStar, ofEarlierLevel);
  std::erase_if(Dic_TopIsHaveStart, ofEarlierLevel);

  // giveStar and takeStarBack write to this map while it is being walked. They only assign to a
  // key already present, which leaves the iterators valid.
  for (const auto& [cell, hasStar] : Dic_TopIsHaveStart) {
    // A popped or falling bubble is still in its cell for a while, but no longer fills it.
    const bool filled = isLiveBubble(cell->Busy());
    if (filled && hasStar) {
      takeStarBack(cell);
    } else if (!filled && !hasStar) {
      giveStar(cell);
    }
  }
}

void GameTopStarManager::giveStar(Ref<Grid> cell) {
  cell->IsTopBox = true;
  Dic_TopStar[cell->object()] = cell->CreatTopStar();
  SetDicTopIsHaveStart(cell, true);
}

void GameTopStarManager::takeStarBack(Ref<Grid> cell) {
  // The star removes itself after its flight, so the reference may be empty while the entry still
  // marks the cell as rewarded.
  if (const Ref<Object> star = Dic_TopStar[cell->object()]) star->remove();
  Dic_TopStar.erase(cell->object());
  SetDicTopIsHaveStart(cell, false);
  --mainscript::Instance->TargetCounter1;
  PlayAni_TopStartSub();
}

void GameTopStarManager::PlayAni_TopStartSub() {
  if (!VersionUpdateSwitch::AddTopStarSubAnimation) return;
  const Ref<ClipPlayer> loss = findObject(kGoalIcon)->at<ClipPlayer>("Ani");
  loss->object().active(true);
  logWarning("{}", loss->current());
  // The same player serves every loss, so old handlers are cleared or they would pile up.
  loss->completed.clear();
  loss->completed.connect([loss](const std::string&) { loss->object().active(false); });
  loss->play("animation");
}

void SmoothMove::onStart() {
  targetPos = findObject(kGoalIcon)->position();
  const Ref<Object> root = object().parent();
  root->parent(findObject("-Meshes"));
  root->localPosition({root->localPosition().x, kStartHeight});

  // Counted in any game state; outside Playing only the flight is skipped.
  ++mainscript::Instance->TargetCounter1;
  if (GamePlay::Instance->GameStatus() == GameState::Playing) {
    startRoutine(StartMove());
  } else {
    object().remove();
  }
}

// It swoops down and up to the icon in the first half of its way, and rests there for the second.
Routine SmoothMove::StartMove() {
  object().get<Sprite>()->sortingLayer = sorting::kUiLayer;
  const Vec2 start = object().position();
  const Curve x{{0, start.x}, {0.5f, targetPos.x}};
  const Curve y{{0, start.y}, {0.2f, start.y - kDip, Ease::Smooth}, {0.5f, targetPos.y, Ease::Smooth}};
  // The share of the way covered per second: at 0.5 the star reaches the icon after 1 second, when
  // distCovered is 0.5, and is removed after 2.
  const float speed = visualRandom().between(0.4f, 0.6f);

  for (float distCovered = 0; distCovered < 1; distCovered += speed * kTickSeconds) {
    object().position({x.at(distCovered), y.at(distCovered)});
    co_await endOfFrame();
  }
  object().remove();
}
