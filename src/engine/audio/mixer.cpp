/*
 * Plays sounds through SDL_mixer along two paths. Effects are decoded whole, cached by file and
 * pitch, and mixed on channels; a source's own long clip is streamed, and only the last of the
 * started pieces is heard. The limiter then works on the summed output in the post-mix callback.
 * When no device opens, device_ stays empty and open() gives null; the other methods use device_
 * unchecked, so callers must reach them through open().
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/limiter.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr std::uintmax_t kLargestEffectFile = 150'000;
// Streamed music sits this far under its file's level, 5 dB, so that the effects that the game plays at half
// volume, the shot among them, still stand well out of the tune.
constexpr float kMusicBed = 0.56f;

using Chunk = std::shared_ptr<Mix_Chunk>;
using Frame = std::array<float, 2>;  // the mix is summed in floating point, so that the limiter sees past full scale

Mixer* openMixer = nullptr;

int level(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
// Full volume gives 0.56 * 128 = 71.68, so 72.
int musicLevel(float volume) { return level(volume * kMusicBed); }

// Goes by size on disk, not by duration. When the size can't be read, file_size gives its largest
// value, so the file counts as music.
bool isMusicFile(const fs::path& file) {
  std::error_code error;
  return fs::file_size(file, error) > kLargestEffectFile;
}

// Resamples by stepping through the original at the given pitch and blending neighbouring frames:
// pitch 2 leaves half the frames and sounds an octave higher. The pitch must be above zero, or the
// loop would not advance. The samples must already be stereo floats, the format that the device is
// opened with.
Chunk repitched(const Mix_Chunk& original, float pitch) {
  const auto* from = reinterpret_cast<const Frame*>(original.abuf);
  const std::size_t available = original.alen / sizeof(Frame);
  const auto frames = std::make_shared<std::vector<Frame>>();
  for (double at = 0; at + 1 < double(available); at += pitch) {
    const auto index = std::size_t(at);
    const auto blend = [&](int side) {
      return float(std::lerp(from[index][side], from[index + 1][side], at - double(index)));
    };
    frames->push_back({blend(0), blend(1)});
  }
  Mix_Chunk* chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(frames->data()), Uint32(frames->size() * sizeof(Frame)));
  // The chunk only points at the samples, so its deleter holds them for as long as the chunk
  // lives.
  return {chunk, [frames](Mix_Chunk* done) { Mix_FreeChunk(done); }};
}

}  // namespace

struct Mixer::Device {
  struct Piece {
    Voice voice;
    float volume;
  };

  std::mutex chunksMutex;
  std::map<std::pair<fs::path, float>, Chunk> chunks;
  std::array<Voice, kChannels> channels{};
  std::vector<Piece> pieces;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
  // Declared after the cache and its mutex, so that on destruction the thread is stopped and
  // joined before they go.
  std::jthread preloader;
  Limiter limiter{kSampleRate};

  // Called by the game and by the preloader, so the lock is held through decoding too. At pitch 1
  // both lookups find the same entry. A file that fails to load leaves its entry empty and is
  // tried again next time. Entries are not dropped while the device is open, so a playing channel
  // can use the bare pointer.
  Chunk chunk(const fs::path& file, float pitch) {
    const std::scoped_lock lock(chunksMutex);
    Chunk& plain = chunks[{file, 1.0f}];
    if (!plain) plain.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    Chunk& pitched = chunks[{file, pitch}];
    if (!pitched && plain) pitched = repitched(*plain, pitch);
    return pitched;
  }

  // Ahead of time, so that no frame waits for an effect to be decoded.
  void preload(const std::stop_token& stop) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(resources::folder() / "Sounds", error)) {
      if (!stop.stop_requested() && entry.path().extension() == ".ogg" && !isMusicFile(entry)) chunk(entry, 1);
    }
  }

  // Replaces the stream with the piece started last, from its beginning, or with silence when none
  // is left. Mix_PlayMusic takes 1 for a single play, where Mix_PlayChannel takes 0 repeats.
  void streamLastPiece() {
    stream.reset(pieces.empty() ? nullptr : Mix_LoadMUS(fileOf(*pieces.back().voice.sound).c_str()));
    if (!stream) return;
    Mix_VolumeMusic(musicLevel(pieces.back().volume));
    Mix_PlayMusic(stream.get(), pieces.back().voice.loop ? -1 : 1);
  }
};

Mixer::Mixer() {
  // The final 0 allows no change of format, so the callback and the resampling can rely on stereo
  // floats.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    logWarning("no audio device, so the game is silent: {}", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  device_ = std::make_unique<Device>();
  device_->preloader = std::jthread([device = device_.get()](const std::stop_token& stop) { device->preload(stop); });
  Mix_SetPostMix(
      [](void* device, Uint8* stream, int bytes) {
        const std::span samples(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float));
        static_cast<Device*>(device)->limiter.process(samples, std::tuple_size_v<Frame>);
      },
      device_.get());
  openMixer = this;
}

Mixer::~Mixer() {
  if (!device_) return;
  openMixer = nullptr;
  // The callback is removed first because it uses the limiter inside the device; the channels are
  // halted before their chunks are freed.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  device_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer* Mixer::open() { return openMixer; }

bool isMusic(const SoundData& sound) { return isMusicFile(fileOf(sound)); }

void Mixer::play(const Voice& voice, float sourceVolume) {
  const fs::path file = fileOf(*voice.sound);
  if (voice.main && isMusicFile(file)) {
    device_->pieces.push_back({voice, sourceVolume});
    return device_->streamLastPiece();
  }
  constexpr float kLowestPitch = 0.25f;
  const Chunk chunk = device_->chunk(file, std::max(voice.pitch, kLowestPitch));
  const int vacant = Mix_GroupAvailable(-1);
  // When all 32 channels are busy, the sound that has played longest gives way.
  const int channel = vacant >= 0 ? vacant : Mix_GroupOldest(-1);
  if (!chunk || channel < 0) return;
  device_->channels.at(channel) = voice;
  Mix_Volume(channel, level(sourceVolume * voice.gain));
  Mix_PlayChannel(channel, chunk.get(), voice.loop ? -1 : 0);
}

void Mixer::setVolume(std::uint64_t source, float volume) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (device_->channels[channel].source == source)
      Mix_Volume(channel, level(volume * device_->channels[channel].gain));
  }
  for (Device::Piece& piece : device_->pieces) {
    if (piece.voice.source == source) piece.volume = volume;
  }
  if (!device_->pieces.empty()) Mix_VolumeMusic(musicLevel(device_->pieces.back().volume));
}

void Mixer::stop(std::uint64_t source, bool oneShotsToo) {
  for (int channel = 0; channel < kChannels; ++channel) {
    const Voice& voice = device_->channels[channel];
    if (voice.source == source && (voice.main || oneShotsToo)) Mix_HaltChannel(channel);
  }
  // Must be read before the erasure. Removing a piece that is covered by a later one leaves the
  // music undisturbed.
  const bool wasHeard = !device_->pieces.empty() && device_->pieces.back().voice.source == source;
  std::erase_if(device_->pieces, [source](const Device::Piece& piece) { return piece.voice.source == source; });
  if (wasHeard) device_->streamLastPiece();
}

bool Mixer::playing(std::uint64_t source) const {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (device_->channels[channel].source == source && Mix_Playing(channel)) return true;
  }
  return !device_->pieces.empty() && device_->pieces.back().voice.source == source && Mix_PlayingMusic();
}

void Mixer::pause(bool paused) {
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace engine
