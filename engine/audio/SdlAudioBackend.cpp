/*
 * Plays voices on a fixed pool of mixer channels and remembers in channels_ which source last
 * started each one. Play and PlayOneShot go through Start, which gets the converted sound from
 * ChunkFor and takes a free channel. The other calls find their channels with ChannelsOf. If the
 * constructor cannot open the device, open_ stays false and the playback calls return before
 * touching the mixer.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

// Rounds to the nearest mixer step: with a maximum of 128, a gain of 0.3 gives 38.4 and so 38.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn("no sound device ({}); the game plays silently", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        log::Warn("no sound device ({}); the game plays silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by the count the mixer really allocated, so a channel number it hands out is a valid
    // index.
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    // Voices are halted before their chunks are freed, and the chunks are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip) {
    if (auto it = chunks_.find(clip->id()); it != chunks_.end()) return it->second.chunk;
    // Mix_LoadWAV_RW resamples and converts to the opened device format; the quick loader
    // would take the bytes as they are and play them at the wrong pitch.
    const std::vector<uint8_t> wav = clip->EncodeWav();
    // The final 1 makes the mixer close the stream. wav need only live through this call, as the
    // chunk holds its own converted samples.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) log::Warn("sound '{}' could not be prepared: {}", clip->name(), Mix_GetError());
    chunks_[clip->id()] = {clip, chunk};  // a failure is kept too, so it is reported once
    return chunk;
}

int SdlAudioBackend::Start(int source, const AudioClipPtr& clip, float volume, int loops, bool main) {
    if (!open_ || !clip) return -1;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int ch = Mix_PlayChannel(-1, chunk, loops);
    if (ch < 0) return -1;  // every channel busy: this voice is dropped
    // A channel keeps the volume of its previous voice, so each new voice sets its own.
    Mix_Volume(ch, MixVolume(volume));
    channels_[static_cast<size_t>(ch)] = {source, main};
    return ch;
}

std::vector<int> SdlAudioBackend::ChannelsOf(int source, bool mainOnly) const {
    std::vector<int> out;
    for (size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        // Entries are not cleared when a voice ends, so Mix_Playing filters out stale ones. It
        // also counts paused channels, which lets Resume find them.
        if (c.source == source && (!mainOnly || c.main) && Mix_Playing(static_cast<int>(i))) out.push_back(static_cast<int>(i));
    }
    return out;
}

void SdlAudioBackend::Play(int source, const AudioClipPtr& clip, float volume, bool loop) {
    if (!open_) return;
    // Halting the old main voice first frees its channel for the new clip, even when the pool is
    // full.
    for (int ch : ChannelsOf(source, true)) Mix_HaltChannel(ch);
    Start(source, clip, volume, loop ? -1 : 0, true);
}

void SdlAudioBackend::PlayOneShot(int source, const AudioClipPtr& clip, float volume) {
    Start(source, clip, volume, 0, false);
}

void SdlAudioBackend::Stop(int source) {
    if (!open_) return;
    for (int ch : ChannelsOf(source, false)) Mix_HaltChannel(ch);
}

void SdlAudioBackend::Pause(int source) {
    if (!open_) return;
    for (int ch : ChannelsOf(source, false)) Mix_Pause(ch);
}

void SdlAudioBackend::Resume(int source) {
    if (!open_) return;
    for (int ch : ChannelsOf(source, false)) Mix_Resume(ch);
}

void SdlAudioBackend::SetVolume(int source, float volume) {
    if (!open_) return;
    for (int ch : ChannelsOf(source, true)) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace engine
