/*
 * Builds the catalogue that translates the names used by the game into symbols of the sound
 * library. Names that differ from their symbol, or that need a track volume, are written out as
 * pairs; the rest come from a plain list in which name and symbol are the same. A sound has to be
 * in one of the two places before Sounds can play it.
 */
#include "game/general/sounds/SoundTable.h"

namespace game {
namespace {

/// The effects that the game asks for by their names in the library.
// clang-format off
constexpr const char* effects[] = {
    "SndElectroShock", "SndSpring", "SndSpeedStandard", "SndSpeedFast", "SndLeverDouble", "SndConveyor", "SndButton",
    "SndButtonGroundOn", "SndButtonGroundOff", "SndTurnAround", "SndSpace_star1", "SndSpace_star2", "SndSpace_star3",
    "SndSpace_CorrectButton", "SndSpace_GoodPop", "SndSpace_Battery", "SndSpace_PanelOpen", "SndSpace_smert_ot_lucha",
    "SndSpace_platforma_podnimaetsa2", "SndSpace_verevka_lopaetsa", "SndSpace_verevki_hvataut_tarelku",
    "SndSpace_UFOFliesAway", "SndSpace_alarm_krasnaya_linia", "SndDoorLeft", "SndDoorRight",
    "SndSpace_Ch3_L5_GenieHides", "SndSpace_zapusk_rakety_new", "SndSpace_krushenie_rakety",
    "SndSpace_zorvo_burning2", "SndSpace_LeafDrop", "SndSpace_L3_S3_Laser_rock", "SndSpace_L8_S1_laser_out",
    "SndSpace_RockFalling", "SndSpace_RotateSomething3", "SndSpace_vspomogatelny_shar_poyavlenie", "SndSpace_scanner",
    "SndCrane", "SndSpace_DoorOpeningShort", "SndSpace_L8_S2_laser_in", "SndSpace_cosmicheskoe_dtp",
    "SndSpace_elektro_zamikanie_6", "SndSpace_Loud_Crash_1", "SndSpace_ognenny_meteorit",
    "SndSpace_elektro_zamikanie_7", "SndSpace_Whoosh3", "SndSpace_Whoosh3Revers", "SndSpace_SouvenirTouch",
    "SndSpace_monstr_est_zorvoa", "SndSpace_caterpillar_eatzorvo", "SndSpace_magnitnoe_pole_vkl2",
    "SndSpace_magnitnoe_pole_vykl2", "SndSpace_zorvo_levelfinish", "SndSpace_zorvo_completejump",
    "SndSpace_zorvo_yahoo", "SndSpace_inoplanetyanskaya_tarelka1", "SndSpace_Space_boss_appears",
    "SndSpace_Space_boss_appears2", "SndSpace_Counter", "ZorvoDieRadiation", "SndFall", "SndBurn", "SndZorvoGrowl",
    "SndOops", "SndOuch",
};
// clang-format on

} // namespace

SoundTable makeSoundTable() {
    // Asking for "SndLevelComplete" plays the symbol "SndLevelCompleted". The second number is
    // read for music only: "MusicGame" is played at 0.8, while an entry without a number keeps 1.
    SoundTable table{
        {"SndLevelComplete", {"SndLevelCompleted"}}, {"SndZorvoFlatten", {"SndSpace_ZorvoFlatten"}},
        {"MusicGame", {"MusicGame", 0.8}},           {"MusicIntro", {"MusicIntro", 1}},
        {"MusicFinal", {"MusicFinal", 0.8}},
    };
    // The name serves as key and as symbol, so "SndFall" maps to "SndFall" with track volume 1. A
    // name listed twice merely writes the same entry again, but one that is also in the pairs
    // above would replace its pair.
    for (const char* effect : effects) table[effect] = {effect};
    return table;
}

} // namespace game
