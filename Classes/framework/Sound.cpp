/*
 * Plays music and effects for the screens, and starts nothing while the sound is off. The name of
 * the current track is remembered, so that asking for it again does not restart it.
 */
#include "engine/audio/Audio.h"
#include "framework/CBaseLayer.h"
#include "state/LCommon.h"

using namespace engine;

namespace {

constexpr float SCREEN_MUSIC_VOLUME = 0.1f;
constexpr float SOLO_EFFECT_VOLUME = 0.2f;

} // namespace

void CBaseLayer::playScreenMusic() const {
    if (!bgmName.empty())
        playBGM(bgmName, SCREEN_MUSIC_VOLUME, true);
}

void CBaseLayer::playBGM(const std::string& name, float volume, bool loop) {
    if (!gameState().isSoundOn || (name == curBGMName && audio::isMusicPlaying()))
        return;
    audio::setMusicVolume(volume);
    audio::stopMusic();
    audio::playMusic(name, loop);
    curBGMName = name;
}

void CBaseLayer::stopBgm() {
    curBGMName.clear();
    audio::stopMusic();
}

// The second argument's type picks the overload. A bool silences the other effects first; a float,
// such as 0.4f, sets the volume and lets them sound on.
void CBaseLayer::playEffect(const std::string& file, bool loop) {
    if (!gameState().isSoundOn)
        return;
    audio::stopAllEffects();
    audio::setEffectsVolume(SOLO_EFFECT_VOLUME);
    audio::playEffect(file, loop);
}

void CBaseLayer::playEffect(const std::string& file, float volume) {
    if (!gameState().isSoundOn)
        return;
    audio::setEffectsVolume(volume);
    audio::playEffect(file);
}
