/*
 * Runs qualifying and presents the grid. runQualifying seeds race.order with each team's two
 * drivers (team t at entries 2t and 2t+1) and sets up the player's drivers. It times one lap per
 * car into totalTime, builds order keys from those times, sorts them and assigns ranks. Each rank
 * is then shown with its grid position, commentary, board row, car panel and, for the player,
 * position label and radio. Afterwards the grid is recorded and totalTime is replaced by start
 * offsets. A countdown follows, and the order buttons are enabled unless waits are being skipped.
 */
#include "race/Qualifying.h"

#include "Game.h"
#include "data/Basic.h"
#include "race/CarPanel.h"
#include "race/Commentary.h"
#include "race/LapTimeModel.h"
#include "race/RaceCars.h"
#include "race/RaceOrder.h"
#include "race/RaceRecording.h"
#include "race/RadioLines.h"
#include "race/TimingBoard.h"
#include "screens/RaceScreenControls.h"

#include <vector>

namespace velora {
namespace {

// raceDriverNos are updated only when at least one team has raceEntryFlag 1; otherwise they keep
// their earlier values. The pictures and names are set in every case.
void introducePlayerDrivers(Game& game) {
    GameState& st = game.state;
    bool entered = false;
    for (int t = 0; t < kTeams; ++t)
        entered = entered || game.tables.teams.at(t).raceEntryFlag == 1;
    const TeamRecord& team = game.playerTeam();
    if (entered) {
        st.raceDriverNos[0] = game.driver(team.firstDriver).driverNo;
        st.raceDriverNos[1] = game.driver(team.secondDriver).driverNo;
    }
    ScreenModel& s = game.screens.race;
    s.setPicture(race_screen::kDriverPicture[0], game.driverPicture(team.firstDriver));
    s.setPicture(race_screen::kDriverPicture[1], game.driverPicture(team.secondDriver));
    s.setText(race_screen::kDriverName[0], game.driver(team.firstDriver).name);
    s.setText(race_screen::kDriverName[1], game.driver(team.secondDriver).name);
}

// homeFactor and draw1 are shared RaceState fields, so after the loop they hold the last car's
// values. Each lap time is added to whatever totalTime already held.
void timeQualifyingLaps(Game& game) {
    RaceState& race = game.race;
    for (int k = 0; k < kCars; ++k) {
        race.homeFactor = homeFactorFor(game, k);
        const float draw = game.reseededDraw();
        race.draw1 = draw;
        const double T =
            lapTime(lapInputsFor(game, k), qualifyingRandomPart(draw), race.homeFactor);
        race.lapTimeText.at(k) = numberText(T);
        race.totalTime.at(k) += lapMilliseconds(T);
    }
}

// firstDriverSlot and secondDriverSlot are the ranks already reached by the player's seats, -1
// until that seat is presented.
void announceSlot(Game& game, int rank, int firstDriverSlot, int secondDriverSlot) {
    RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    const int car = race.order.at(rank);
    const std::string& driver = driverName(game, car);
    const std::string& team = teamName(game, car);
    // Records move between entries (seat exchanges, the test-driver shuffle): the
    // player's drivers are known by their driver numbers, not by their car numbers.
    const auto& nos = game.state.raceDriverNos;
    const int16_t no = game.tables.drivers.at(car).driverNo;
    // Pole commentary is used only when the pole car is one of the player's drivers. Every other
    // rank, the player's included, gets the grid commentary.
    if (rank == 0 && (no == nos[0] || no == nos[1]))
        s.setText(kCommentary, poleCommentary(team, driver));
    else
        s.setText(kCommentary, gridCommentary(rank, team, driver));

    // Example: the second driver is placed at rank 3 and the first at rank 5. When rank 5 is
    // announced, 3 < 5, so seat 1's radio says he out-qualified his team-mate.
    const int seat = playerSeat(game, car);
    if (seat >= 0)
        s.setText(radioLabel(seat), qualifyingRadio(rank));
    // Once the first driver's slot is known, the second driver may have beaten him.
    if (seat == 0 && secondDriverSlot >= 0 && secondDriverSlot < firstDriverSlot)
        s.setText(radioLabel(1), outQualifiedRadio(driverName(game, playerCar(game, 1))));
}

} // namespace

// Example: a draw of 0.9995 gives 1999, and a draw of 0 gives 0.
double qualifyingRandomPart(float draw) {
    return basicInt(draw * 2000.0f);
}

void runQualifying(Game& game) {
    RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    for (int t = 0; t < kTeams; ++t) {
        race.order.at(2 * t) = game.team(t).firstDriver;
        race.order.at(2 * t + 1) = game.team(t).secondDriver;
    }
    s.setText(kStatusLabel, "予選");
    introducePlayerDrivers(game);
    timeQualifyingLaps(game);

    std::vector<std::string> keys;
    for (int k = 0; k < kCars; ++k)
        keys.push_back(orderKeyFor(race.totalTime.at(k), k));
    sortKeys(keys);

    // The rank reached by each player seat, filled as the loop reaches it and passed to
    // announceSlot.
    int slots[2] = {-1, -1};
    for (int r = 0; r < kCars; ++r) {
        assignRank(race, r, keys.at(r));
        const int car = race.order.at(r);
        // Entry 0 of positionHistory is the grid; the laps fill later entries.
        race.positionHistory.at(0).at(car) = static_cast<int16_t>(r);
        const int seat = playerSeat(game, car);
        if (seat >= 0)
            slots[seat] = r;
        showGapLabel(game, r, true);
        announceSlot(game, r, slots[0], slots[1]);
        showBoardRow(game, r);
        carPanelStep(game, r);
        if (seat >= 0)
            s.setText(positionLabel(seat), numberText(r + 1));
        s.setVisible(kGapLabel, false);
    }

    // The grid is recorded before the qualifying totals are overwritten below.
    recordGrid(game);
    // Qualifying times are discarded here. Example: with startGap 0, pole gets 0, second 300,
    // third 600. startGap is left at 300 per car higher for the first lap's offsets.
    for (int r = 0; r < kCars; ++r) {
        race.totalTime.at(race.order.at(r)) = race.startGap;
        race.startGap += 300;
    }
    // Each countdown line stays for one step wait.
    for (const char* line : kStartCountdown) {
        s.setText(kCommentary, line);
        game.waitMs(race.stepWait);
    }
    // After a skip the race runs to its end untouched: no orders.
    if (game.skippingWaits())
        return;
    // Both seats' order buttons are enabled; presentRank disables a seat's buttons once its car
    // retires.
    for (const auto& seat : kOrderButtons)
        for (ControlName button : seat)
            s.setEnabled(button, true);
}

} // namespace velora
