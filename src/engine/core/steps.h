#pragma once

// The share of each part of the engine in a tick, a pause or closing down. runtime.cpp calls them in their order.
namespace engine::steps {

void advanceClock();
void deliverReplies();
void readInput();
void dispatchPointer();
void simulatePhysics();
void advanceTweens();  // those that have not moved yet in this tick
void fitCanvases();
void checkVisibility();
void loadRequestedScene();

void pauseSound(bool paused);
void stopRequests();

}  // namespace engine::steps
