#include "audio/SoundManager.h"

#include "engine/core/TypeRegistry.h"

namespace audio {

MUD_COMPONENT(SoundManager) {
    t.Op("ShockWall", &SoundManager::ShockWall)
        .Op("LoseGame", &SoundManager::LoseGame)
        .Op("Colectables", &SoundManager::Colectables)
        .Op("WinAudio", &SoundManager::WinAudio)
        .Op("WinVolDownMusic", &SoundManager::WinVolDownMusic)
        .Op("DownVolMusic", &SoundManager::DownVolMusic)
        .Op("CsheepExit", &SoundManager::CsheepExit);
}

void SoundManager::Awake() {
    if (!instance) instance = this;
}

// The sources and clips come with the level audio; until then the calls are heard by nothing.
void SoundManager::ShockWall() {}
void SoundManager::LoseGame() {}
void SoundManager::Colectables() {}
void SoundManager::WinAudio(int) {}
void SoundManager::WinVolDownMusic() {}
void SoundManager::DownVolMusic(bool) {}
void SoundManager::CsheepExit() {}

} // namespace audio
