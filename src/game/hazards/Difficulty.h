#pragma once
// The saved difficulty, as the hazards read it when they start: hard (1) makes saws faster.
namespace hazards {

bool HardDifficulty();

} // namespace hazards
