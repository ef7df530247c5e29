/*
 * Awake keeps one surviving overlay and starts its clock by coroutine, Update adds to the clock
 * while activeTime is true, and each change of a count is written to its text at once.
 */
#include "game/ui/TimeCompeticao.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/HudFormat.h"

namespace ui {

MUD_COMPONENT(TimeCompeticao) {
    t.Field("activeTime", &TimeCompeticao::activeTime)
        .Field("seconds", &TimeCompeticao::seconds)
        .Field("minute", &TimeCompeticao::minute)
        .Field("death", &TimeCompeticao::death)
        .Field("txTime", &TimeCompeticao::txTime)
        .Field("txDeath", &TimeCompeticao::txDeath)
        .Op("ActiveTime", &TimeCompeticao::ActiveTime)
        .Op("DeathPlusPlus", &TimeCompeticao::DeathPlusPlus);
}

// A second overlay would count the same run again on top of the first.
void TimeCompeticao::Awake() {
    if (instance && instance.Get() != this) {
        eng::Destroy(&gameObject());
        // Returning here keeps the rejected copy from taking over the instance or starting a clock
        // of its own.
        return;
    }
    instance = this;
    eng::Engine::Get().DontDestroyOnLoad(gameObject());
    StartCoroutine(StartClockAfter(StartDelay));
    ShowDeath();
    ShowTime();
}

eng::Seq TimeCompeticao::StartClockAfter(float delay) {
    co_await eng::Wait(delay);
    activeTime = true;
}

void TimeCompeticao::Update() {
    if (!activeTime) return;
    seconds += eng::Time::fixedDeltaTime();
    // Exactly 59 still belongs to the running minute; at 59.02 the minute goes up by one and the
    // seconds start again from 0, dropping the 0.02.
    if (seconds > SecondsInAMinute) {
        minute += 1;
        seconds = 0;
    }
    ShowTime();
}

void TimeCompeticao::ActiveTime(bool active) { activeTime = active; }

void TimeCompeticao::DeathPlusPlus() {
    ++death;
    ShowDeath();
}

void TimeCompeticao::ShowTime() {
    // Without a text assigned the count still runs, unseen.
    if (eng::Text* text = txTime.Get()) text->text = HudFormat::CompetitionClock(minute, seconds);
}

void TimeCompeticao::ShowDeath() {
    if (eng::Text* text = txDeath.Get()) text->text = DeathLabel + std::to_string(death);
}

} // namespace ui
