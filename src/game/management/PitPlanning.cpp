#include "management/PitPlanning.h"

#include "Game.h"
#include "data/Basic.h"
#include "screens/MainScreenControls.h"

namespace velora {

double stintLength(int16_t laps, int16_t stops) {
    if (stops + 1 == 0)
        return 0; // no stint to split; never asked for by the plans
    return basicInt(static_cast<double>(laps) / (stops + 1));
}

void drawPitStopCounts(Game& game, int16_t) {
    for (int i = 0; i < kTeams; ++i) {
        TeamRecord& team = game.team(i);
        if (team.raceEntryFlag == 1)
            continue;
        const float scaled = game.reseededDraw() * 10.0f;
        team.pitPlanCount = static_cast<int16_t>(static_cast<int>(roundHalfEven(scaled)) % 3 + 1);
    }
}

namespace {

// One r per team, shared by all its stops: each stop is pushed back by 0..2 laps.
void planStops(Game& game, TeamRecord& team) {
    const int16_t laps = game.tables.courses.at(game.state.round).laps;
    const int n = team.pitPlanCount;
    const double stint = stintLength(laps, team.pitPlanCount);
    // The product is taken in single precision here, unlike Game::reseededDigit's
    // double: near a whole number the two can differ, so this draw keeps its own form.
    const int r = static_cast<int>(basicInt(game.reseededDraw() * 10.0f)) % 3;
    if (n < 1 || n > 3)
        return;
    // Laps a smaller plan does not use are cleared, so an earlier race's stops never fire.
    team.pitLap1 = toInt16(stint + r);
    team.pitLap2 = n >= 2 ? toInt16(2 * stint + r) : 0;
    team.pitLap3 = n >= 3 ? toInt16(3 * stint + r) : 0;
}

} // namespace

void goToRaceWeekend(Game& game) {
    drawPitStopCounts(game, game.state.playerTeam);
    for (int i = 0; i < kTeams; ++i) {
        if (i == game.state.playerTeam)
            continue;
        planStops(game, game.team(i));
    }
    // The player's cars stop only when the owner calls them in.
    if (game.state.playerTeam >= 0 && game.state.playerTeam < kTeams) {
        TeamRecord& own = game.playerTeam();
        own.pitLap1 = own.pitLap2 = own.pitLap3 = 0;
    }
    game.showForm(kRaceForm);
    game.screens.main.clearItems(main_screen::kStandingsSorter);
    game.unloadForm(kSettingsForm);
    game.unloadForm(kMainForm);
}

} // namespace velora
