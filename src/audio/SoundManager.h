#pragma once
// The level's sound: every sound of play is one named operation here, so gameplay never touches
// audio itself.
#include "engine/core/Component.h"

namespace audio {

class SoundManager : public eng::Component {
public:
    static inline eng::Handle<SoundManager> instance;

    void Awake() override;

    void ShockWall();
    void LoseGame();
    void Colectables();
    void WinAudio(int winSound);
    void WinVolDownMusic();
    void DownVolMusic(bool down);
    void CsheepExit();
};

} // namespace audio
