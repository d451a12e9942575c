// The season roll-over: every history moves one season back and a new season opens.
#include "engine/season/SeasonRollover.h"

#include "data/Basic.h"
#include "presentation/Game.h"
#include "presentation/management/MainScreen.h"
#include "presentation/screens/MainScreenControls.h"

#include <algorithm>

namespace velora {
namespace {

// Entries 0..18 move to 1..19; entry 20 is never written. Entry 0 keeps its value
// unless the caller resets it.
template <typename T> void shiftHistory(std::array<T, kHistoryLen>& history) {
    std::copy_backward(history.begin(), history.begin() + 19, history.begin() + 20);
}

// What a record entry of a season without a record holds.
const std::string kNoRecord = "0";

} // namespace

void startNewSeason(Game& game) {
    GameState& st = game.state;
    ScreenModel& s = game.screens.main;
    st.season = addInt16(st.season, 1);
    s.setText(main_screen::kSeasonHeader, numberText(st.season) + "年目");
    st.money = addInt16(st.money, 100);
    showMoney(game);

    for (int t = 0; t < kTeams; ++t) {
        shiftHistory(game.team(t).pointsHistory);
        game.team(t).pointsHistory[0] = 0;
    }
    for (int d = 0; d < kDrivers; ++d) {
        shiftHistory(game.driver(d).pointsHistory);
        game.driver(d).pointsHistory[0] = 0;
    }
    for (int t = 0; t < kTeams; ++t) {
        shiftHistory(game.team(t).recordHistory);
        game.team(t).recordHistory[0] = kNoRecord;
    }
    for (int t = 0; t < kTeams; ++t)
        shiftHistory(game.team(t).engineHistory); // this season's engine stays in entry 0
    for (int d = 0; d < kDrivers; ++d) {
        shiftHistory(game.driver(d).recordHistory);
        game.driver(d).recordHistory[0] = kNoRecord;
    }
    for (int d = 0; d < kDrivers; ++d)
        shiftHistory(game.driver(d).teamHistory); // this season's team stays in entry 0

    st.round = 0;
    s.setText(main_screen::kRoundTitle,
              "  Rd." + numberText(st.round + 1) + game.tables.courses[0].country + "GP");
    s.setPicture(main_screen::kCoursePicture, game.coursePicture(st.round));
}

} // namespace velora
