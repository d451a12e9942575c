#pragma once
// The season's global scalars.
#include "data/Tables.h"

#include <array>
#include <cstdint>
#include <string>

namespace velora {

// The range of the car set-up slider, whose position is saved.
inline constexpr int kSetupSliderMin = -10;
inline constexpr int kSetupSliderMax = 10;

struct GameState {
    int16_t mainScreenReady = 0;
    int16_t playerTeam = 0;
    std::array<int16_t, 3> raceDriverNos{};
    int16_t season = 0;
    int16_t money = 0;
    int16_t racePoints1 = 0; // 10..1 by place, 0 outside the points, 11 retired
    int16_t racePoints2 = 0;
    int16_t round = 0;
    int16_t dialogueStep = 0;
    double setupBalance = 0;
    int16_t setupSlider = 0;
    int16_t gameSpeed = 0;
    std::string appFolder;
    // Where data.if1 is kept; empty means appFolder. An installed copy that cannot
    // write beside the program points this at the player's data folder.
    std::string saveFolder;
    std::array<std::string, kDriverEntries> retireCause{}; // per driver entry, during a race
    int16_t mainTop = 0;                                   // main window position in twips
    int16_t mainLeft = 0;
};

} // namespace velora
