/*
 * Tests sound from the bottom up: mixing of samples, streaming of music, decoding of effects, and
 * the mixer that joins them. The mix tests use tiny handmade recordings, so their sums can be
 * checked by hand. The others read real files and wait in short sleeps, as decoding goes on in the
 * background.
 */
#include "desktop/audio/Mixer.h"

#include "desktop/files/AssetsFolder.h"
#include "runtime/core/Error.h"
#include "support/TemporaryFolder.h"
#include "tools/headless/HeadlessHost.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <chrono>

namespace desktop {
namespace {

using Samples = std::vector<std::int16_t>;
using testing::ElementsAre;

// The recording is ready from the start, so the mix can be tested without a decoder.
std::shared_ptr<Recording> recordingOf(Samples samples) {
    auto recording = std::make_shared<Recording>();
    recording->samples = std::move(samples);
    recording->state = Recording::State::ready;
    return recording;
}

/// The left channel of the next block, under which the music has that constant level.
Samples render(Mix& mix, std::size_t length, std::int16_t music = 0) {
    // The music is already in the buffer when the mix gets it. The mix scales it there and adds
    // the effects on top.
    Samples stereo(2 * length, music);
    mix.render(stereo);
    Samples left;
    for (std::size_t index = 0; index < length; ++index) left.push_back(stereo[2 * index]);
    return left;
}

TEST(Mix, PlaysFromTheStartPositionAsOftenAsAskedOnceDecoded) {
    Mix mix;
    const auto recording = recordingOf({10, 20, 30});
    recording->state = Recording::State::decoding;
    // The start lies 1.5 samples in and is rounded down to index 1, the 20. A volume of 1.5 is
    // full strength and leaves the samples as they are.
    mix.addEffect(recording, {.volume = 1.5, .startMilliseconds = 1500.0 / sampleRate, .loops = 2});
    // While the recording is being decoded the effect is silent, but it does not lose its place.
    EXPECT_THAT(render(mix, 2), ElementsAre(0, 0));

    recording->state = Recording::State::ready;
    // The start position applies to the first pass alone: 20 and 30, then the whole 10, 20, 30,
    // then silence.
    EXPECT_THAT(render(mix, 7), ElementsAre(20, 30, 10, 20, 30, 0, 0));
}

TEST(Mix, FadesChangesInAndOutOverABlock) {
    Mix mix;
    const auto loop = mix.addEffect(recordingOf({400}), {.volume = 1.5, .loops = 1'000'000});
    loop->stop();
    // The gain falls from 1 to 0 in four equal steps, so 400 becomes 300, 200, 100 and 0. An
    // abrupt stop could be heard as a click.
    EXPECT_THAT(render(mix, 4), ElementsAre(300, 200, 100, 0));

    const auto music = mix.beginMusic(0);
    EXPECT_THAT(render(mix, 2, 400), ElementsAre(0, 0));
    music->setVolume(0.75);
    // A volume of 0.75 is half of the full 1.5. Over two samples the gain rises to 0.25 and 0.5,
    // which turns 400 into 100 and 200.
    EXPECT_THAT(render(mix, 2, 400), ElementsAre(100, 200));
}

TEST(Mix, NeverClipsHoweverManyEffectsPlay) {
    Mix mix;
    // The quiet samples add up exactly, 50 times 100 being 5000. The loud ones would reach
    // 1,000,000, far beyond 16 bits, and have to be bent to just below the limit.
    for (int count = 0; count < 50; ++count) mix.addEffect(recordingOf({100, 20'000, -20'000}), {.volume = 1.5});
    EXPECT_THAT(render(mix, 3),
                ElementsAre(5000, testing::AllOf(testing::Gt(30'000), testing::Lt(32'767)), testing::Lt(-30'000)));
}

/// Samples that came from the music, read as fast as the stream gives them until it has given none for a while.
std::size_t readToTheEnd(MusicStream& stream) {
    using Clock = std::chrono::steady_clock;
    Samples block(2048);
    std::size_t total = 0;
    for (auto lastHeard = Clock::now(); Clock::now() - lastHeard < std::chrono::milliseconds(500);) {
        // A count of 0 may mean only that the decoder has not caught up, so the loop waits for
        // half a second without samples before it calls this the end.
        const std::size_t count = stream.read(block);
        total += count;
        if (count > 0)
            lastHeard = Clock::now();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return total;
}

TEST(MusicStream, PlaysFromTheStartPositionAsOftenAsAskedThenFallsSilent) {
    const auto file = assetsFolder() / "sounds" / "MusicIntro.ogg";
    OggVorbis_File vorbis;
    ASSERT_EQ(ov_fopen(file.c_str(), &vorbis), 0);
    // This counts frames, each with one sample per channel, while read counts single samples.
    // Hence the factor 2 in the expectations below.
    const auto frames = static_cast<std::size_t>(ov_pcm_total(&vorbis, -1));
    ov_clear(&vorbis);
    constexpr std::size_t tail = sampleRate / 4;
    const double start = 1000.0 * static_cast<double>(frames - tail) / sampleRate;

    MusicStream once(file, {.startMilliseconds = start}, sampleRate);
    // The start passes through milliseconds, so the tolerance of 4 samples allows for two stereo
    // frames of rounding.
    EXPECT_NEAR(readToTheEnd(once), 2 * tail, 4);
    MusicStream twice(file, {.startMilliseconds = start, .loops = 2}, sampleRate);
    // The second pass begins at the start of the file, not at the start position, so it adds all
    // the frames to the tail.
    EXPECT_NEAR(readToTheEnd(twice), 2 * (tail + frames), 4);

    // The block is filled with 7 to show that read overwrites it with silence even when it has
    // nothing to give.
    Samples block(8, 7);
    EXPECT_EQ(twice.read(block), 0);
    EXPECT_THAT(block, testing::Each(0));
}

TEST(MusicStream, TakesOnlyStereoAtTheDevicesRate) {
    const auto sounds = assetsFolder() / "sounds";
    // The effect is refused for being mono, and the music below for a rate that is not its own.
    EXPECT_THROW(MusicStream(sounds / "SndButton.ogg", {}, sampleRate), rt::Error);
    EXPECT_THROW(MusicStream(sounds / "MusicIntro.ogg", {}, 48000), rt::Error);
}

/// Waits for the decoder to finish with it.
std::shared_ptr<const Recording> decoded(std::shared_ptr<const Recording> recording) {
    while (recording->state == Recording::State::decoding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return recording;
}

TEST(EffectDecoder, DecodesAMonoEffectWholeAndRefusesStereo) {
    const auto sounds = assetsFolder() / "sounds";
    OggVorbis_File vorbis;
    ASSERT_EQ(ov_fopen((sounds / "SndButton.ogg").c_str(), &vorbis), 0);
    const auto frames = static_cast<std::size_t>(ov_pcm_total(&vorbis, -1));
    ov_clear(&vorbis);
    tools::RecordingTraceLog log;
    EffectDecoder decoder(log);

    const auto effect = decoded(decoder.decode(sounds / "SndButton.ogg"));
    EXPECT_EQ(effect->state, Recording::State::ready);
    // In mono a frame is one sample, so equal numbers mean that nothing was cut off. The peak
    // checked next shows that the samples are not mere silence.
    EXPECT_EQ(effect->samples.size(), frames);
    EXPECT_GT(std::ranges::max(effect->samples), 1000);
    EXPECT_EQ(decoded(decoder.decode(sounds / "MusicIntro.ogg"))->state, Recording::State::failed);
    EXPECT_TRUE(log.contains("not in mono"));
}

TEST(Mixer, AMissingOrDamagedFileCostsOnlyThatSound) {
    // The dummy driver accepts sound without any hardware. It has to be set before the mixer is
    // made.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const tests::TemporaryFolder folder;
    folder.write("SndDamaged.ogg", "OggS and then nonsense");
    folder.write("MusicDamaged.ogg", "OggS and then nonsense");
    for (const char* good : {"SndButton.ogg", "MusicIntro.ogg"}) copy(assetsFolder() / "sounds" / good, folder.path);
    tools::RecordingTraceLog log;
    Mixer mixer(folder.path, log);

    // Damage may come to light only after play has accepted the sound, so each name is played
    // again until it is refused.
    for (const char* bad : {"SndDamaged", "SndMissing", "MusicMissing", "MusicDamaged"}) {
        while (mixer.play(bad, {})) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(log.contains(bad));
    }
    EXPECT_TRUE(mixer.play("SndButton", {}));
    EXPECT_TRUE(mixer.play("MusicIntro", {}));
    // Four lines for four bad names: repeated plays do not repeat the message, and the good sounds
    // add none.
    EXPECT_THAT(log.lines, testing::SizeIs(4));
}

TEST(Mixer, IsSilentWithoutADevice) {
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    tools::RecordingTraceLog log;
    Mixer mixer(assetsFolder() / "sounds", log);
    // The file exists and plays in the test above, so the refusal comes from the lack of a device.
    EXPECT_FALSE(mixer.play("SndButton", {}));
    EXPECT_FALSE(mixer.play("MusicGame", {}));
}

} // namespace
} // namespace desktop
