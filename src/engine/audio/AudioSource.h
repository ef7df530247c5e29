#pragma once
// A sound source on an object (an object may carry several). Playback runs in game time in the
// AudioSystem: a delay counts down in seconds, the position in the clip advances by the frame time
// times the pitch, and a clip that does not loop ends at its end. Volume is used within 0..1 and
// pitch within 0..3: a pitch of 0 keeps the sound playing without ever advancing it (the sound-off
// setting of the game plays its effects at volume 0 and pitch 0).
//
// Like the platform's sources, a source plays only while it is switched on and its object active:
// switching either off stops it, and a source with playOnAwake starts its clip whenever it comes on.
#include <memory>

#include "engine/audio/AudioClipData.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClipData> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    // Starts the clip from its beginning (again, if it was playing or paused).
    void Play();
    void PlayDelayed(float seconds);
    // Plays a clip once over whatever the source plays, at volume times volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClipData> shot, float volumeScale = 1);
    void Stop(); // every sound of the source
    void Pause();
    void UnPause();

    // A sound of the source is under way (waiting out a delay counts) and not paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;
};

} // namespace eng
