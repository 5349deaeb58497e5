/*
 * Plays clips through OpenAL, each voice owning one source in the playbacks map. Start loads a
 * clip in one of two ways: short ones are decoded once into a buffer that all their voices share,
 * longer ones are streamed through a small ring of buffers owned by the voice. Update refills
 * those rings and drops released voices that have ended. Erasing a map entry is what stops a
 * sound, since the destructor deletes the source.
 */
#include "engine/audio/AudioOutput.h"

#include <array>
#include <cstdlib>
#include <map>
#include <memory>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/base/Content.h"
#include "engine/base/ContentIndex.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kVoices = 200;
// Longer clips are decoded as they play: music would take megabytes and a noticeable moment to decode whole.
constexpr float kLongestKept = 1.5f;
// Six buffers of 4096 frames hold 24576 frames, about 0.56 seconds at 44100 Hz. A longer gap
// between two calls of Update lets a stream run dry.
constexpr int kStreamBuffers = 6;
constexpr int kStreamBufferFrames = 4096;

class Decoder {
public:
    // A file that cannot be opened leaves file_ null. Check the bool operator before calling the
    // other methods, which use the file without a test.
    explicit Decoder(const std::string& clip)
        : file_(stb_vorbis_open_filename(Content::Path("sound/" + clip + ".ogg").c_str(), nullptr, nullptr),
                stb_vorbis_close) {
        if (file_) info_ = stb_vorbis_get_info(file_.get());
    }

    explicit operator bool() const { return file_ != nullptr; }
    int length() const { return int(stb_vorbis_stream_length_in_samples(file_.get())); }
    void Seek(float seconds) { stb_vorbis_seek(file_.get(), unsigned(seconds * float(info_.sample_rate))); }

    // False at the end of a clip that does not loop.
    bool Fill(ALuint buffer, int frames, bool loop) {
        // The vector counts single samples, while the decoder returns frames: 4096 stereo frames
        // need 8192 shorts, and a full read returns 4096.
        std::vector<short> samples(std::size_t(frames) * info_.channels);
        const auto read = [&] {
            return stb_vorbis_get_samples_short_interleaved(file_.get(), info_.channels, samples.data(),
                                                            int(samples.size()));
        };
        int got = read();
        // A looping clip that has reached its end is rewound and read once more, so the next
        // buffer starts with its beginning.
        if (got == 0 && loop && stb_vorbis_seek_start(file_.get())) got = read();
        if (got == 0) return false;
        alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     got * info_.channels * int(sizeof(short)), int(info_.sample_rate));
        return true;
    }

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> file_;
    stb_vorbis_info info_{};
};

// One source of the device, playing either a kept buffer or a stream.
class Playback {
public:
    Playback() { alGenSources(1, &source); }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() {
        // The source goes first, because OpenAL does not delete a buffer that is still attached to
        // a source. Only a stream owns its buffers; a kept one belongs to keptBuffers and outlives
        // the voice.
        alDeleteSources(1, &source);
        if (decoder_) alDeleteBuffers(kStreamBuffers, buffers_.data());
    }

    void Stream(Decoder decoder, bool loop) {
        decoder_ = std::make_unique<Decoder>(std::move(decoder));
        loop_ = loop;
        alGenBuffers(kStreamBuffers, buffers_.data());
        for (const ALuint buffer : buffers_) Queue(buffer);
    }

    void Feed() {
        if (!decoder_) return;
        for (int done = Read(AL_BUFFERS_PROCESSED); done > 0; --done) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            Queue(buffer);
        }
        // A source that has played out its queue stops and does not resume by itself when buffers
        // are added. Buffers still queued after the refill mean that it starved; at the true end
        // of a clip nothing is queued, and it stays stopped.
        const bool ranDry = stopped() && Read(AL_BUFFERS_QUEUED) > 0;
        if (ranDry) alSourcePlay(source);
    }

    bool stopped() const { return Read(AL_SOURCE_STATE) != AL_PLAYING; }

    ALuint source = 0;
    bool released = false;

private:
    void Queue(ALuint buffer) {
        if (decoder_->Fill(buffer, kStreamBufferFrames, loop_)) alSourceQueueBuffers(source, 1, &buffer);
    }

    int Read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    std::unique_ptr<Decoder> decoder_;
    std::array<ALuint, kStreamBuffers> buffers_{};
    bool loop_ = false;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
// One buffer for each short clip, made at its first use and kept until Close.
std::map<std::string, ALuint> keptBuffers;
std::map<AudioOutput::Voice, Playback> playbacks;
AudioOutput::Voice lastVoice = 0;

void Open(ALCdevice* opened, std::vector<ALCint> attributes) {
    // The game uses no effects, and each send would take memory in every voice.
    attributes.insert(attributes.end(),
                      {ALC_MONO_SOURCES, kVoices, ALC_MAX_AUXILIARY_SENDS, 0, ALC_HRTF_SOFT, ALC_FALSE, 0});
    device = opened;
    context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (context && alcMakeContextCurrent(context)) return;
    // The context may exist without having become current, so Close releases whatever was opened
    // and resets both pointers, which later calls test.
    AudioOutput::Close();
    Log::Info("There is no sound device; the game plays silently");
}

bool Load(Playback& playback, const std::string& clip, float startTime, bool loop) {
    if (!keptBuffers.contains(clip)) {
        Decoder decoder(clip);
        if (!decoder) return false;
        // The length comes from the content index, and at() throws for a clip that is not listed
        // there. AudioSource::Play turns such clips away before they get here.
        if (ContentIndex::soundLengths().at(clip) > kLongestKept) {
            if (startTime > 0) decoder.Seek(startTime);
            playback.Stream(std::move(decoder), loop);
            return true;
        }
        alGenBuffers(1, &keptBuffers[clip]);
        decoder.Fill(keptBuffers[clip], decoder.length(), false);
    }
    // Looping and the start offset are left to OpenAL here, whereas a stream has to handle both in
    // its decoder.
    alSourcei(playback.source, AL_BUFFER, ALint(keptBuffers[clip]));
    alSourcei(playback.source, AL_LOOPING, loop);
    alSourcef(playback.source, AL_SEC_OFFSET, startTime);
    return true;
}

}  // namespace

void AudioOutput::OpenDevice() {
    // The last 0 keeps a value that the environment already holds.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    Open(alcOpenDevice(nullptr), {});
}

void AudioOutput::OpenLoopback() {
    Open(alcLoopbackOpenDeviceSOFT(nullptr),
         {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

void AudioOutput::Close() {
    // The order matters: sources let go of the kept buffers before these are deleted, and both
    // need the context, which must itself be gone before the device closes.
    playbacks.clear();
    for (const auto& [clip, buffer] : keptBuffers) alDeleteBuffers(1, &buffer);
    keptBuffers.clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

void AudioOutput::SetSuspended(bool suspended) {
    if (device) suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

AudioOutput::Voice AudioOutput::Start(const std::string& clip, float startTime, bool loop, float gain) {
    if (!device || int(playbacks.size()) >= kVoices) return 0;
    // Voices count up from 1, which leaves 0 to mean none; SetGain, Stop and Release find no entry
    // for 0 and do nothing.
    Playback& playback = playbacks[++lastVoice];
    if (!Load(playback, clip, startTime, loop)) {
        playbacks.erase(lastVoice);
        Log::Error("Unreadable sound: " + clip);
        return 0;
    }
    alSourcef(playback.source, AL_GAIN, gain);
    alSourcePlay(playback.source);
    return lastVoice;
}

void AudioOutput::SetGain(Voice voice, float gain) {
    if (const auto found = playbacks.find(voice); found != playbacks.end())
        alSourcef(found->second.source, AL_GAIN, gain);
}

void AudioOutput::Stop(Voice voice) {
    playbacks.erase(voice);
}

void AudioOutput::Release(Voice voice) {
    if (const auto found = playbacks.find(voice); found != playbacks.end()) found->second.released = true;
}

void AudioOutput::Update() {
    for (auto& [voice, playback] : playbacks) playback.Feed();
    // Feeding comes first, so a released stream that merely ran dry is playing again and is not
    // taken for a finished one.
    std::erase_if(playbacks, [](const auto& entry) { return entry.second.released && entry.second.stopped(); });
}

std::vector<float> AudioOutput::Render(int frames) {
    // The samples start at zero, so without a device the result is silence of the requested
    // length.
    std::vector<float> samples(std::size_t(frames) * 2);
    if (device) alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

}  // namespace engine
