/*
 * Plays one piece of music and many short effects through SDL_mixer, and lets the game run
 * silently when no device can be opened. `isOpen` decides which of the two holds: calls made while
 * silent still report absent files and remember whether music was started, but leave the mixer
 * alone. Decoded effects stay in `effects` until `open` or `close` empties it.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <map>
#include <utility>

namespace engine::audio {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 24;
constexpr int ALL_CHANNELS = -1;
constexpr int LOOP_FOR_EVER = -1;

bool isOpen = false;
Mix_Music* music = nullptr;
bool musicStarted = false;
int effectsVolume = MIX_MAX_VOLUME;
std::map<std::string, Mix_Chunk*, std::less<>> effects;

int mixerVolume(float volume) {
    // Values outside 0 to 1 are clamped; 0.5 becomes 64 of SDL_mixer's 128 steps.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

bool isPresent(std::string_view path) {
    const bool present = files::assetExists(path);
    if (!present)
        reportMissing(path);
    return present;
}

/// The file is closed here, since SDL_mixer leaves it open when it does not know the format.
Mix_Chunk* decodeEffect(std::string_view path) {
    SDL_RWops* file = SDL_RWFromFile(files::assetPath(path).c_str(), "rb");
    if (!file)
        return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return chunk;
}

/// Null while the game is silent, and for a file that cannot be played.
Mix_Chunk* loadEffect(std::string_view path) {
    // Failures are kept as null too, so a file that is absent or broken is reported once and not
    // at each attempt to play it.
    if (const auto known = effects.find(path); known != effects.end())
        return known->second;
    Mix_Chunk* chunk = nullptr;
    // Presence is checked first, so that an absent file is reported even while the game is silent.
    if (isPresent(path) && isOpen) {
        chunk = decodeEffect(path);
        if (!chunk)
            reportMissing(path, Mix_GetError());
    }
    return effects.emplace(path, chunk).first->second;
}

void forgetEffects() {
    for (const auto& [path, chunk] : effects)
        Mix_FreeChunk(chunk);
    effects.clear();
}

} // namespace

bool open() {
    if (isOpen)
        return true;
    // While silent, effects were remembered as null; forgetting them lets them load now that there
    // may be a device.
    forgetEffects();
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0;
    if (isOpen)
        Mix_AllocateChannels(EFFECT_CHANNELS);
    else
        logInfo("no sound: %s", SDL_GetError());
    return isOpen;
}

void close() {
    // Music and chunks are released while the mixer is still open, since they belong to it.
    stopMusic();
    forgetEffects();
    // A second close, or one without a successful open, ends here, so the mixer and the subsystem
    // are shut down once for each opening.
    if (!std::exchange(isOpen, false))
        return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(std::string_view path, bool loop) {
    stopMusic();
    // Set even when silent, so that isMusicPlaying can answer as if the piece were heard, until
    // stopMusic is called.
    musicStarted = isPresent(path);
    if (!musicStarted || !isOpen)
        return;
    music = Mix_LoadMUS(files::assetPath(path).c_str());
    if (!music || Mix_PlayMusic(music, loop ? LOOP_FOR_EVER : 0) != 0)
        reportMissing(path, Mix_GetError());
}

void stopMusic() {
    musicStarted = false;
    // The exchange leaves null behind, so stopping twice does not free the music twice.
    if (music)
        Mix_FreeMusic(std::exchange(music, nullptr));
}

bool isMusicPlaying() {
    return isOpen ? Mix_PlayingMusic() != 0 : musicStarted;
}

void setMusicVolume(float volume) {
    if (isOpen)
        Mix_VolumeMusic(mixerVolume(volume));
}

void playEffect(std::string_view path, bool loop) {
    Mix_Chunk* chunk = loadEffect(path);
    // A chunk that is not null also means that the mixer is open, as effects are decoded just then
    // and dropped on closing.
    if (!chunk)
        return;
    int channel = Mix_GroupAvailable(ALL_CHANNELS);
    // With all 24 channels busy, the effect that started longest ago gives way to the new one.
    if (channel < 0)
        channel = Mix_GroupOldest(ALL_CHANNELS);
    // Set for each effect, since a channel keeps the volume of whatever played on it before.
    Mix_Volume(channel, effectsVolume);
    Mix_PlayChannel(channel, chunk, loop ? LOOP_FOR_EVER : 0);
}

void stopAllEffects() {
    if (isOpen)
        Mix_HaltChannel(ALL_CHANNELS);
}

void setEffectsVolume(float volume) {
    // Takes hold with the next effect; those already playing keep their volume. It is remembered
    // even while silent, unlike the music's.
    effectsVolume = mixerVolume(volume);
}

void pauseAll() {
    if (!isOpen)
        return;
    Mix_PauseMusic();
    Mix_Pause(ALL_CHANNELS);
}

void resumeAll() {
    if (!isOpen)
        return;
    Mix_ResumeMusic();
    Mix_Resume(ALL_CHANNELS);
}

} // namespace engine::audio
