/*
 * Carries out the owner's race orders for the two player seats. registerOrderHandlers binds each
 * seat's three buttons to paceStep or pitIn, capturing the seat by value. paceStep moves the
 * driver's pace and speed factors, records the order, steps the seat's order level and shows its
 * radio line; at five steps either way it calls crash, which retires the car and disables that
 * seat's buttons. pitIn records the order and sets a flag, so repeated presses ask for one stop.
 */
#include "presentation/race/Orders.h"

#include "data/Basic.h"
#include "engine/race/EventCodes.h"
#include "engine/race/RaceCars.h"
#include "presentation/Game.h"
#include "presentation/race/RaceControls.h"
#include "presentation/race/RaceRecording.h"
#include "presentation/race/RadioLines.h"

namespace velora {
namespace {

// Pushed past the limit in either direction, the driver loses the car. Its orders
// go dark at once: a crashed car takes no more orders.
void crash(Game& game, int seat, int car, const char* cause) {
    // State 1 with kOffTrackCode is what retireCommentary turns into its off-track line.
    game.race.carState.at(car) = 1;
    game.state.retireCause.at(car) = cause;
    game.race.eventCode.at(car) = kOffTrackCode;
    for (ControlName button : kOrderButtons[seat])
        game.screens.race.setEnabled(button, false);
}

} // namespace

void paceStep(Game& game, int seat, int direction) {
    const int car = playerCar(game, seat);
    DriverRecord& d = game.driver(car);
    d.paceLevel = addInt16(d.paceLevel, direction);
    // Both factors move against the direction: three pace-ups lower each by 0.0015.
    d.straightFactor -= direction * kPaceStepFactor;
    d.cornerFactor -= direction * kPaceStepFactor;
    recordOrder(game, seat, direction > 0 ? "ペースアップ" : "ペースダウン");
    // The seat's order level is kept apart from the driver's paceLevel; it alone decides the crash
    // and is what paceStepText shows.
    int16_t& level = seat == 0 ? game.race.orderLevel1 : game.race.orderLevel2;
    level = addInt16(level, direction);
    const int v = level;
    game.screens.race.setText(radioLabel(seat), paceRadio(v));
    // Example: at -4 a pace-down makes -5 and the car crashes as contact; at +4 a pace-up crashes
    // it off track. Both use the same off-track event code.
    if (v <= -5)
        crash(game, seat, car, "接触");
    else if (v >= 5)
        crash(game, seat, car, "コースアウト");
}

void pitIn(Game& game, int seat) {
    recordOrder(game, seat, "ピットイン");
    game.race.pitRequest.at(playerCar(game, seat)) = true;
}

std::string paceStepText(const RaceState& race, int seat) {
    const int level = seat == 0 ? race.orderLevel1 : race.orderLevel2;
    // Zero shows the plus-minus sign; a negative level shows a minus and its absolute value, so -3
    // reads as minus 3.
    const std::string sign = level > 0 ? "+" : level < 0 ? "-" : "±";
    return "ペース " + sign + numberText(level < 0 ? -level : level);
}

void registerOrderHandlers(Game& game) {
    for (int seat = 0; seat < 2; ++seat) {
        const ControlName* buttons = kOrderButtons[seat];
        game.events.on(kRaceForm, buttons[0], [seat](Game& g) { paceStep(g, seat, +1); });
        game.events.on(kRaceForm, buttons[1], [seat](Game& g) { paceStep(g, seat, -1); });
        game.events.on(kRaceForm, buttons[2], [seat](Game& g) { pitIn(g, seat); });
    }
}

} // namespace velora
