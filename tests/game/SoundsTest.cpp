/*
 * Checks the static Sounds interface against an audio host that records what is played, with its
 * volume and whether it was stopped. Effects, keyed loops and music are started by name, frames
 * are stepped, and the recorded sounds are inspected. The music switch in GameMechanics is shared
 * state that the effects, loops and music all depend on.
 */
#include "game/general/sounds/Sounds.h"
#include "desktop/files/AssetsFolder.h"
#include "game/general/GameMechanics.h"
#include "game/general/sounds/SoundTable.h"
#include "runtime/tween/Tweens.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SoundsTest : public tests::GameTest {
protected:
    // The list holds pointers to the sounds, so a reference taken here stays good when later
    // sounds make the list grow.
    const tools::RecordedSound& lastPlayed() const { return *host.audio.played.back(); }
    const tools::RecordedSound& startLoop(std::string_view key) {
        Sounds::playLoop("SndConveyor", 0.7, key);
        return lastPlayed();
    }
    static void flipSwitch() { GameMechanics::changeSoundState("music"); }
};

TEST_F(SoundsTest, EveryNameHasItsFileAndAnUnknownOneIsOnlyTraced) {
    const SoundTable table = makeSoundTable();
    // Pins the size of the table; adding or removing a sound means changing this number.
    EXPECT_EQ(table.size(), 69U);
    for (const auto& [name, sound] : table) {
        EXPECT_TRUE(exists(desktop::assetsFolder() / "sounds" / (sound.symbol + ".ogg"))) << name;
    }
    EXPECT_FALSE(Sounds::playSound("SndAirCushion"));
    EXPECT_TRUE(host.traceLog.contains("Ошибка!!!  SndAirCushion  звук отсутствует!"));
}

TEST_F(SoundsTest, TheSettingCountsWhenAnEffectIsAskedForAndNotWhenItsDelayEnds) {
    // The delay of 0.5 s is 20 frames at 40 a second, so the sound is due after 19 + 1 steps. It
    // still plays although the switch goes off meanwhile, because the setting was read on request.
    EXPECT_FALSE(Sounds::playSound("SndSpring", 1, 0.5));
    flipSwitch();
    EXPECT_FALSE(Sounds::playSound("SndSpring"));
    step(19);
    EXPECT_EQ(timesPlayed("SndSpring"), 0);
    step();
    EXPECT_EQ(timesPlayed("SndSpring"), 1);
}

TEST_F(SoundsTest, LoopsStopByKeyFadeOutAndNeverOutliveTheLevel) {
    const auto& rope = startLoop("sndRope");
    // The next loop takes over the key but does not stop this one. Fading "alarm" therefore leaves
    // it running until all loops are stopped.
    const auto& replacedAlarm = startLoop("alarm");
    const auto& alarm = startLoop("alarm");

    Sounds::stopLoopSound("sndRope");
    EXPECT_TRUE(rope.isStopped);

    Sounds::fadeAndStopLoopSound("alarm", 0.01);
    step(15);
    EXPECT_LT(alarm.volume(), 0.1);
    EXPECT_FALSE(alarm.isStopped);
    step();
    EXPECT_TRUE(alarm.isStopped);

    EXPECT_FALSE(replacedAlarm.isStopped);
    Sounds::stopAllLoopSounds();
    EXPECT_TRUE(replacedAlarm.isStopped);
}

TEST_F(SoundsTest, TheSwitchSilencesRunningLoopsAndBringsThemBack) {
    const auto& loop = startLoop("conveyour");
    flipSwitch();
    EXPECT_EQ(loop.volume(), 0);
    flipSwitch();
    // A silenced loop keeps running at volume 0 and remembers the volume it was started with.
    EXPECT_EQ(loop.volume(), 0.7);
}

TEST_F(SoundsTest, MusicFollowsTheSwitchEvenWhenAllTweensAreRemoved) {
    Sounds::playMusic("MusicFinal");
    const auto& track = lastPlayed();
    flipSwitch();
    step(5);
    // Removes the tweens 5 frames into the fade. The music must still reach silence and not hang
    // at a volume in between.
    engine.tweens().removeAll();
    step(55);
    EXPECT_EQ(track.volume(), 0);

    Sounds::playMusic("MusicGame", Sounds::musicLoops, true);
    const auto& next = lastPlayed();
    step(10);
    EXPECT_TRUE(track.isStopped);
    EXPECT_EQ(next.volume(), 0) << "a track that starts while the music is off";
    flipSwitch();
    step(120);
    EXPECT_DOUBLE_EQ(next.volume(), 0.8);
}

TEST_F(SoundsTest, TheCurrentTrackIsNotStartedAgainEvenAfterAFade) {
    Sounds::playMusic("MusicIntro", 1);
    Sounds::fadeMusic(0.8);
    step(32);
    // The name stays current after the fade, so asking for the same track again starts nothing.
    Sounds::playMusic("MusicIntro", 1);
    EXPECT_EQ(timesPlayed("MusicIntro"), 1);
}

} // namespace
} // namespace game
