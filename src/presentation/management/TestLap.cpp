#include "presentation/management/TestLap.h"

#include "data/Basic.h"
#include "data/TimeFormat.h"
#include "presentation/Game.h"
#include "presentation/management/PaidAction.h"
#include "presentation/screens/MainScreenControls.h"

#include <cmath>
#include <limits>

namespace velora {
namespace {

// 0..99 ms of spread: the draw is scaled in single precision before it is floored.
int lapSpread(Game& game) {
    const float draw = game.reseededDraw();
    return static_cast<int>(std::floor(draw * 100.0f));
}

} // namespace

int32_t testLapTime(Game& game, int extraMs) {
    const CourseRecord& course =
        game.tables.courses.at(game.tables.courses.at(game.state.round).courseNo);
    const DriverRecord& d = game.driver(game.playerTeam().testDriver);
    const int teamIndex = d.teamHistory[0];
    const TeamRecord& t = game.team(teamIndex);
    const EngineRecord& e = game.tables.engines.at(game.engineOf(teamIndex));
    const TyreRecord& y = game.tables.tyres.at(game.tyreOf(teamIndex));
    const double s = game.state.setupBalance;
    // A tyre's cornerFactor works on the straight and its straightFactor on the corners.
    const double straight = course.straightMs * d.straightFactor * (s + t.straightSetup) *
                            e.straightFactor * y.cornerFactor;
    const double corner = course.cornerMs * d.cornerFactor * (t.cornerSetup - 2 * s) *
                          e.cornerFactor * y.straightFactor;
    // The condition counts twice, as it always has for the test lap.
    return toInt32((straight + corner) * t.chassisFactor * d.condition * y.devFactor * e.devFactor *
                       d.condition +
                   extraMs);
}

void runTestLap(Game& game) {
    if (!paidActionAllowed(game) || !fundsForPaidAction(game, main_screen::kSecretarySpeech))
        return;
    GameState& st = game.state;
    st.setupSlider = static_cast<int16_t>(game.screens.main.get(main_screen::kSetupSlider).value);
    st.setupBalance = st.setupSlider * kSetupBalancePerStep;
    const int spread = lapSpread(game);
    game.screens.main.setText(main_screen::kTestLapTime, formatRaceTime(testLapTime(game, spread)));
    payForAction(game);
    showResultAndClear(game);
}

} // namespace velora
