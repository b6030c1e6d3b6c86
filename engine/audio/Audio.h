#pragma once

#include <string_view>

/// One music track and any number of effects. Until `open` succeeds everything is silent, but files are
/// still looked for and `isMusicPlaying` still answers. Volumes run from 0 to 1.
namespace engine::audio {

/// False when there is no sound device.
bool open();
void close();

void playMusic(std::string_view path, bool loop);
void stopMusic();
bool isMusicPlaying();
void setMusicVolume(float volume);

void playEffect(std::string_view path, bool loop = false);
void stopAllEffects();
/// For the effects that start from now on.
void setEffectsVolume(float volume);

void pauseAll();
void resumeAll();

} // namespace engine::audio
