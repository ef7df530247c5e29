/*
 * Appends one event, stamped with the game time, for each call it gets, so the list stays in call
 * order.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/core/Time.h"

namespace eng {

// The reference points into the list and holds only until the next Add may move it, so callers
// fill the event at once.
AudioEvent& AudioRecorder::Add(AudioEvent::Kind kind, int voice) {
    AudioEvent& event = events_.emplace_back();
    event.kind = kind;
    event.voice = voice;
    event.time = Time::time();
    return event;
}

void AudioRecorder::Play(const VoiceStart& start) {
    AudioEvent& event = Add(AudioEvent::Kind::Play, start.voice);
    event.clip = start.clip->name;
    event.volume = start.volume;
    event.pitch = start.pitch;
    event.loop = start.loop;
    event.offset = start.offset;
}

std::vector<AudioEvent> AudioRecorder::Plays() const {
    std::vector<AudioEvent> plays;
    for (const AudioEvent& event : events_)
        if (event.kind == AudioEvent::Kind::Play) plays.push_back(event);
    return plays;
}

} // namespace eng
