#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include <nlohmann/json.hpp>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "cardtable/GameCore.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Content.h"
#include "meta/store/CoinShop.h"
#include "support/GameTest.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using engine::AudioOutput;
using engine::Content;

constexpr int kRate = AudioOutput::kSampleRate;

// One finished file, as the game decodes it, with a column for each channel.
struct Clip {
    int channels = 0;
    std::vector<float> samples;  // interleaved

    int frames() const { return int(samples.size()) / channels; }
};

const Clip& Decoded(const std::string& name) {
    static std::map<std::string, Clip> clips;
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    stb_vorbis* file = stb_vorbis_open_filename(Content::Path("sound/" + name + ".ogg").c_str(), nullptr, nullptr);
    if (!file) throw std::runtime_error("unreadable sound " + name);
    Clip clip{.channels = stb_vorbis_get_info(file).channels};
    clip.samples.resize(std::size_t(stb_vorbis_stream_length_in_samples(file)) * clip.channels);
    stb_vorbis_get_samples_float_interleaved(file, clip.channels, clip.samples.data(), int(clip.samples.size()));
    stb_vorbis_close(file);
    return clips[name] = std::move(clip);
}

// A second-order filter, from the usual bilinear designs.
class Filter {
public:
    enum Kind { kHighPass, kShelf };
    Filter(Kind kind, double corner, double quality, double gain = 0) {
        const double angle = 2 * M_PI * corner / kRate, level = std::pow(10, gain / 40);
        const double alpha = std::sin(angle) / (2 * quality), cosine = std::cos(angle);
        if (kind == kHighPass) {
            b_ = {(1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2};
            a_ = {1 + alpha, -2 * cosine, 1 - alpha};
        } else {
            const double root = 2 * std::sqrt(level) * alpha;
            b_ = {level * ((level + 1) + (level - 1) * cosine + root),
                  -2 * level * ((level - 1) + (level + 1) * cosine),
                  level * ((level + 1) + (level - 1) * cosine - root)};
            a_ = {(level + 1) - (level - 1) * cosine + root, 2 * ((level - 1) - (level + 1) * cosine),
                  (level + 1) - (level - 1) * cosine - root};
        }
    }

    double operator()(double in) {
        const double out = (b_[0] * in + b_[1] * in1_ + b_[2] * in2_ - a_[1] * out1_ - a_[2] * out2_) / a_[0];
        in2_ = std::exchange(in1_, in);
        out2_ = std::exchange(out1_, out);
        return out;
    }

private:
    std::array<double, 3> b_, a_;
    double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

// How loud a sound seems where it is loudest: the power, in dB below full scale, of its loudest fifth of a second
// (about as long as the ear sums a short sound) through a weighting. Headphones are weighted like the ear, with less
// below 40 Hz and 4 dB more above 1.5 kHz; a phone's speaker adds a steep high-pass at 400 Hz, below which it gives
// next to nothing. The sound build sets each effect's level with the same measure.
enum class Listener { kHeadphones, kPhone };

double LoudestMoment(const Clip& clip, Listener listener) {
    std::vector<double> power(std::size_t(clip.frames() + kRate / 2));  // with room for what rings on
    for (int channel = 0; channel < clip.channels; ++channel) {
        std::vector<Filter> chain{{Filter::kHighPass, 40, 0.5}, {Filter::kShelf, 1500, 0.7071, 4}};
        if (listener == Listener::kPhone)
            chain.insert(chain.end(), {{Filter::kHighPass, 400, 0.5412}, {Filter::kHighPass, 400, 1.3066}});
        for (std::size_t frame = 0; frame < power.size(); ++frame) {
            double sample = int(frame) < clip.frames() ? clip.samples[frame * clip.channels + channel] : 0;
            for (Filter& filter : chain) sample = filter(sample);
            power[frame] += sample * sample;
        }
    }
    constexpr std::size_t kMoment = kRate / 5;
    double sum = 0, loudest = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        sum += power[frame] - (frame >= kMoment ? power[frame - kMoment] : 0);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(loudest / kMoment);
}

// Seconds until the sound is first within 6 dB of its loudest, measured over 5 ms.
double Onset(const Clip& clip) {
    constexpr int kWindow = kRate / 200;
    std::vector<double> energy(std::size_t(clip.frames()) + 1);
    for (int frame = 0; frame < clip.frames(); ++frame) {
        double power = 0;
        for (int channel = 0; channel < clip.channels; ++channel)
            power += std::pow(clip.samples[std::size_t(frame * clip.channels + channel)], 2);
        energy[frame + 1] = energy[frame] + power;
    }
    std::vector<double> window(energy.size() - kWindow);
    for (std::size_t frame = 0; frame < window.size(); ++frame) window[frame] = energy[frame + kWindow] - energy[frame];
    const double loudest = *std::ranges::max_element(window);
    return double(std::ranges::find_if(window, [&](double part) { return part >= loudest / 4; }) - window.begin()) /
           kRate;
}

double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

// Clips played together, each from its moment at its volume.
struct Play {
    std::string_view sound;
    double seconds;
    float volume;
};

// The peak of the sum. The clips have one channel.
float PeakOf(const std::vector<Play>& plays) {
    static std::vector<float> sum;
    sum.assign(std::size_t(4 * kRate), 0);
    for (const Play& play : plays) {
        const Clip& clip = Decoded(std::string(play.sound));
        const auto start = std::size_t(play.seconds * kRate);
        sum.resize(std::max(sum.size(), start + clip.samples.size()));
        float* into = sum.data() + start;
        for (const float* from = clip.samples.data(); from != clip.samples.data() + clip.samples.size(); ++from)
            *into++ += play.volume * *from;
    }
    float peak = 0;
    for (const float* at = sum.data(); at != sum.data() + sum.size(); ++at) peak = std::max(peak, std::abs(*at));
    return peak;
}

// The sound build's own list: every sound with its kind and its level, in dB from the loudness of its kind.
const nlohmann::json& Index() {
    static const nlohmann::json index = nlohmann::json::parse(*Content::Read("sound/index.json"));
    return index;
}

class SoundMix : public EngineTest {};

// Each level in the scores is the balance that is heard, whether the player wears headphones or holds a phone.
TEST_F(SoundMix, EveryEffectIsHeardAtItsLevelOnHeadphonesAndOnAPhone) {
    constexpr double kMostApart = 3;
    for (const Listener listener : {Listener::kHeadphones, Listener::kPhone}) {
        std::map<double, std::string> byLoudness;
        for (const auto& [name, sound] : Index().items()) {
            if (sound.at("kind") == "effect")
                byLoudness[LoudestMoment(Decoded(name), listener) - sound.at("level").get<double>()] = name;
        }
        ASSERT_GT(byLoudness.size(), 60u);
        const auto& [quietest, loudest] = std::pair(*byLoudness.begin(), *byLoudness.rbegin());
        EXPECT_LE(loudest.first - quietest.first, kMostApart)
            << (listener == Listener::kPhone ? "on a phone, " : "on headphones, ") << loudest.second << " is "
            << loudest.first - quietest.first << " LU louder than " << quietest.second;
    }
}

// What a tap sets off is heard with it.
TEST_F(SoundMix, TheSoundOfATapComesAtTheTap) {
    std::vector<std::string_view> taps{
        SoundManager::snd_button1,    SoundManager::snd_deal,     SoundManager::snd_card_solve,
        SoundManager::snd_card_error, SoundManager::snd_bomb,     SoundManager::snd_powerup,
        SoundManager::snd_refill,     SoundManager::snd_sprint_1, SoundManager::snd_sprint_2};
    taps.insert(taps.end(),
                {SoundManager::snd_streak_card1, SoundManager::snd_streak_card2, SoundManager::snd_streak_card3,
                 SoundManager::snd_streak_card4, SoundManager::snd_streak_card5, SoundManager::snd_streak_card6,
                 SoundManager::snd_streak_card7, SoundManager::snd_streak_card8, SoundManager::snd_streak_card9,
                 SoundManager::snd_streak_card10, SoundManager::snd_streak_card11, SoundManager::snd_streak_card12});
    for (const std::string_view tap : taps) EXPECT_LE(Onset(Decoded(std::string(tap))), 0.01) << tap;
}

// Where the game plays one sound many times at random moments, a thousand of its likely sums keep a decibel below
// full scale, for the ones that they do not meet.
TEST_F(SoundMix, ManyCopiesOfOneSoundAtOnceNeverClip) {
    constexpr double kCeiling = -1;
    std::mt19937 chance(1);
    const auto within = [&](double seconds) { return std::uniform_real_distribution(0.0, seconds)(chance); };

    std::vector<CoinShop::Shower> showers;
    for (int amount = 1; amount <= 40; ++amount) {
        const CoinShop::Shower shower = CoinShop::ShowerFor(amount);
        if (showers.empty() || showers.back().clanks != shower.clanks) showers.push_back(shower);
    }
    ASSERT_EQ(showers.back().clanks, 13);
    for (const auto& [clanks, seconds] : showers) {
        float loudest = 0;
        for (int purchase = 0; purchase < 1000; ++purchase) {
            std::vector<Play> plays{{SoundManager::snd_purchaseCompleted, 0, 1}};
            for (int clank = 0; clank < clanks; ++clank)
                plays.push_back(
                    {SoundManager::snd_horseshoe2, within(seconds), SoundManager::VolumeOfEachCopy(clanks)});
            loudest = std::max(loudest, PeakOf(plays));
        }
        EXPECT_LT(Decibels(loudest), kCeiling) << "a shower of " << clanks << " horseshoes";
    }

    for (const int fireworks : {12, 40}) {
        float loudest = 0;
        for (int race = 0; race < 100; ++race) {
            std::vector<Play> plays;
            for (int rocket = 0; rocket < fireworks; ++rocket) {
                plays.push_back({chance() % 2 ? SoundManager::snd_fireworks1 : SoundManager::snd_fireworks2,
                                 double(rocket) / GameCore::kFireworksPerSecond + within(GameCore::kFireworkScatter),
                                 GameCore::FireworkVolume()});
            }
            loudest = std::max(loudest, PeakOf(plays));
        }
        EXPECT_LT(Decibels(loudest), kCeiling) << fireworks << " fireworks";
    }
}

}  // namespace
