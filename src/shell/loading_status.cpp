/*
 * Keeps loading marks in step with the state of the server client. An enabled widget joins a
 * shared list, unless it shows the state just once, and draws the present state straight away;
 * Notify then redraws the widgets on the list, and a failure takes a widget off it.
 */
#include "shell/loading_status.h"

#include "online/server_client.h"

namespace {

constexpr int kSpinner = 0;
constexpr int kFailureMark = 1;

}  // namespace

void LoadingAuto::onEnable() {
  if (!IsDestory) ListenLoadingStatue::Add(*this);
  // Must come first, because the Loading case only turns the spinner on and would leave an old
  // failure mark showing.
  hideMarks();
  ChangeStatue();
}

void LoadingAuto::hideMarks() {
  for (const Ref<Object>& mark : mLoading->children()) mark->active(false);
}

void LoadingAuto::ChangeStatue() {
  const mServer::Loading state = mServer::Instance().mLoading();
  logWarning("{}", enumName(state));
  switch (state) {
    case mServer::Loading::Loading:
      if (mLoading->childCount() > kSpinner) mLoading->child(kSpinner)->active(true);
      break;
    case mServer::Loading::LoadFaild:
      logInfo("Faild");
      mLoading->child(kSpinner)->active(false);
      mLoading->child(kFailureMark)->active(true);
      if (!IsDestory) ListenLoadingStatue::Remove(*this);
      break;
    case mServer::Loading::LoadSuccess: hideMarks(); break;
  }
}

void LoadingAuto::RemoveListen() {
  ListenLoadingStatue::Remove(*this);
  if (const Ref<Object> marks = object().find("Loading(Clone)")) marks->active(false);
}

void ListenLoadingStatue::Add(Ref<LoadingAuto> widget) {
  // Removing first keeps a widget that is enabled again from being listed twice, and also drops
  // entries whose widget is gone.
  Remove(widget);
  loadingAutos.push_back(widget);
}

void ListenLoadingStatue::Remove(Ref<LoadingAuto> widget) {
  std::erase_if(loadingAutos, [&](const Ref<LoadingAuto>& listed) { return !listed || listed == widget; });
}

void ListenLoadingStatue::Notify() {
  // A copy, because a widget that shows a failure signs itself off.
  for (const Ref<LoadingAuto>& widget : std::vector(loadingAutos)) {
    if (widget) widget->ChangeStatue();
  }
}
