#pragma once
// Figures of the running program for --stats: how long ago it was launched, and its peak memory.
namespace eng {

// Milliseconds since the process started (to the kernel's clock tick, 10 ms); 0 if unknown.
double MillisecondsSinceLaunch();
// Peak resident memory so far, in megabytes.
double PeakMegabytes();

} // namespace eng
