/*
 * Tests the loaded difficulty for 1; with nothing loaded the answer is false.
 */
#include "game/hazards/Difficulty.h"

#include "game/data/JsonLoad.h"

namespace hazards {

bool HardDifficulty() {
    const data::JsonLoad* load = data::JsonLoad::instance.Get();
    return load && load->valores.dificuty == 1;
}

} // namespace hazards
