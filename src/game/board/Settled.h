#pragma once
// Whether the game has come to rest, for whoever plays it by script (the simulator, the window's
// scripted runs, tests): the next swipe waits for it.
namespace board {

// Standing still and ready for a swipe: the stop has settled, the sensors have reported, and nothing
// carries the animal on: no cube is about to turn it, no sticky box is taking it to the box's next
// stop (also true when there is no animal).
bool Standing();
// The level is over, or a scene change is on its way.
bool Ended();
// Ready for the next swipe of a script: standing, or the level is over.
bool Settled();

} // namespace board
