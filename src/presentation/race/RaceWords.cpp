/*
 * Turns one presented rank into words. sayWords picks the car at that rank and, by whether it has
 * retired, has just pitted or is running, fills the commentary label. For the player's two cars
 * only, it also fills that seat's radio label. A running car gets a PositionFacts built from
 * race.order and from positionHistory at lapNo, which holds the places of the lap before.
 */
#include "presentation/race/RaceWords.h"

#include "data/Basic.h"
#include "engine/race/EventCodes.h"
#include "engine/race/RaceCars.h"
#include "presentation/Game.h"
#include "presentation/race/Commentary.h"
#include "presentation/race/RaceControls.h"
#include "presentation/race/RadioLines.h"

namespace velora {
namespace {

void retiredWords(Game& game, int car, int seat) {
    const RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    const std::string& name = driverName(game, car);
    // A tyre failure outranks the retirement cause. When retireCommentary returns nothing, the
    // commentary keeps its previous text.
    if (race.pendingTyreEvent.at(car) == kTyreFailureCode)
        s.setText(kCommentary, tyreBurstCommentary(name));
    else if (auto line = retireCommentary(race.carState.at(car), race.eventCode.at(car), name))
        s.setText(kCommentary, *line);
    if (seat < 0)
        return;
    s.setText(radioLabel(seat), race.pendingTyreRadio.at(car) == kTyreFailureCode
                                    ? std::string(kTyreFailureRadio)
                                    : retireRadio(race.radioCode.at(car)));
}

// The driver who led the previous lap, when it was not the present leader.
std::optional<std::string> formerLeader(const Game& game, int leader) {
    // positionHistory at lapNo holds the previous lap's places, with 0 as first. If this leader
    // was already first there, there is no one to name.
    const auto& before = game.race.positionHistory.at(game.race.lapNo);
    if (before.at(leader) == 0)
        return std::nullopt;
    for (int k = 0; k < kCars; ++k)
        if (before.at(k) == 0)
            return driverName(game, k);
    return std::nullopt;
}

void runningWords(Game& game, int rank, int car, int seat) {
    const RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    PositionFacts f;
    f.rank = rank;
    f.previous = race.positionHistory.at(race.lapNo).at(car);
    f.lastLap = race.lapNo + 1 == race.totalLaps;
    f.eventCode = race.eventCode.at(car);
    f.name = driverName(game, car);
    // Only the leader has no car ahead. f.second is read in every case, so race.order needs at
    // least two entries.
    if (rank >= 1)
        f.ahead = driverName(game, race.order.at(rank - 1));
    else
        f.formerLeader = formerLeader(game, car);
    f.second = driverName(game, race.order.at(1));
    s.setText(kCommentary, positionCommentary(f));
    if (seat < 0)
        return;
    // The leader counts as his own car ahead, so raceRadio gets his own name and never the
    // team-mate flag. The position passed is 1-based: rank 2 becomes 3.
    const int ahead = rank >= 1 ? race.order.at(rank - 1) : car;
    std::string line = raceRadio(rank + 1, race.radioCode.at(car), driverName(game, ahead),
                                 rank >= 1 && ahead == playerCar(game, 1 - seat));
    // Worn tyres matter more than anything else the driver could say.
    if (race.pendingTyreRadio.at(car) == kTyreWarningCode)
        line = kTyreWarningRadio;
    s.setText(radioLabel(seat), line);
}

} // namespace

void sayWords(Game& game, int rank, std::optional<int> pitLine) {
    const RaceState& race = game.race;
    const int car = race.order.at(rank);
    const int seat = playerSeat(game, car);
    if (isRetired(game, car)) {
        retiredWords(game, car, seat);
    } else if (race.pittedNow.at(car)) {
        if (seat >= 0 && pitLine)
            game.screens.race.setText(radioLabel(seat), pitRadio(*pitLine));
    } else {
        runningWords(game, rank, car, seat);
    }
}

} // namespace velora
