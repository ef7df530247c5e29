/*
 * Relays the animal's trail and the wake-up call to a list of hunters. Each new point is stored in
 * nextPosBores, then offered to each hunter's NextPosAdd.
 */
#include "game/hazards/FatherBoresHunter.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/SoundManager.h"
#include "game/hazards/BoresHunter.h"

namespace hazards {

MUD_COMPONENT(FatherBoresHunter) {
    t.Field("boresHunter", &FatherBoresHunter::boresHunter)
        .Field("timeActiveBoris", &FatherBoresHunter::timeActiveBoris)
        .Op("ActiveAllBoris", &FatherBoresHunter::ActiveAllBoris)
        .Op("AddNextPosInBores", &FatherBoresHunter::AddNextPosInBores);
}

void FatherBoresHunter::Start() {
    // The first pack to start takes each handle; a later one leaves a handle that is still set.
    if (!instance) instance = this;
    if (!current) current = this;
}

void FatherBoresHunter::AddPosBoresList(const eng::Vec3& nextPos) {
    nextPosBores = nextPos;
    AddNextPosInBores();
}

void FatherBoresHunter::AddNextPosInBores() {
    for (const eng::Handle<BoresHunter>& hunter : boresHunter)
        if (BoresHunter* h = hunter.Get()) h->NextPosAdd(nextPosBores);
}

void FatherBoresHunter::ActiveAllBoris() { StartCoroutine(ActiveAllBorisEnum()); }

eng::Seq FatherBoresHunter::ActiveAllBorisEnum() {
    if (audio::SoundManager* sound = audio::Sound()) sound->WolfHowl();
    // Points that arrive during this wait still reach the hunters, as NextPosAdd does not need
    // them awake.
    co_await eng::Wait(timeActiveBoris);
    for (const eng::Handle<BoresHunter>& hunter : boresHunter)
        if (BoresHunter* h = hunter.Get()) h->ActiveBoris();
}

} // namespace hazards
