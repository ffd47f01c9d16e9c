#pragma once

#include "engine/core/signal.h"

namespace engine::runtime {

// One frame of the game. It draws nothing.
void tick();

void pause(bool paused);
bool paused();

// While it is held, game time stands still: a tick only runs posted actions and lets the interface answer the pointer.
void holdTime(bool held);

// Asks whoever runs the ticks to close the game after this frame.
void requestQuit();
bool quitRequested();

// Runs the quit, disable and removal callbacks of everything, and the last preferences commit.
void shutDown();

// True when a program, not the clock, decides when ticks run. Nothing may then depend on real time or on a thread.
bool simulated();
void simulated(bool on);

// Runs the action on the main thread at the start of the next tick. Safe from any thread.
void post(Action action);

}  // namespace engine::runtime
