/*
 * Each development button subtracts the test driver's devSkill from one factor: the player team's
 * chassis, or the record of the engine or of the tyre it uses. The shared steps in develop() first
 * check that a paid action is allowed and affordable, then apply the change, pay, put the message
 * into the test driver's speech box and show the result. A refusal returns before anything is
 * changed or paid for.
 */
#include "presentation/management/Development.h"

#include "presentation/Game.h"
#include "presentation/management/PaidAction.h"
#include "presentation/management/Scouting.h"
#include "presentation/management/TestLap.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora {
namespace {

// The player's test driver's step size, read before any refusal is decided.
double playerDevSkill(Game& game) {
    return game.driver(game.playerTeam().testDriver).devSkill;
}

// Runs one development: refusals first, then `improve`, then the paid result.
template <typename Improve> void develop(Game& game, Improve improve) {
    const double step = playerDevSkill(game);
    if (!paidActionAllowed(game) || !fundsForPaidAction(game, main_screen::kTestDriverSpeech))
        return;
    // Reached only when both checks pass, so the factor is lowered at most once per press; the
    // text the lambda returns becomes the speech box's text.
    const std::string message = improve(step);
    payForAction(game);
    game.screens.main.setText(main_screen::kTestDriverSpeech, message);
    showResultAndClear(game);
}

} // namespace

void developChassis(Game& game) {
    develop(game, [&](double step) {
        game.playerTeam().chassisFactor -= step;
        return std::string("シャーシに改良を加えました。");
    });
}

void developEngine(Game& game) {
    develop(game, [&](double step) {
        // The record lives in the shared engine table, so every team whose engine index is the
        // same sees the lowered devFactor; at() throws std::out_of_range for an index past the
        // table.
        EngineRecord& engine = game.tables.engines.at(game.engineOf(game.state.playerTeam));
        engine.devFactor -= step;
        return engine.name + "の開発チームと協力してエンジンを改良をしました。";
    });
}

void developTyres(Game& game) {
    develop(game, [&](double step) {
        // As with the engine, the change goes to the shared tyre record, not to the team.
        TyreRecord& tyre = game.tables.tyres.at(game.tyreOf(game.state.playerTeam));
        tyre.devFactor -= step;
        return tyre.name + "と協力してタイヤに改良を加えました。";
    });
}

void registerDevelopmentHandlers(Game& game) {
    EventTable& e = game.events;
    e.on(kMainForm, main_screen::kDevelopChassis, developChassis);
    e.on(kMainForm, main_screen::kDevelopEngine, developEngine);
    e.on(kMainForm, main_screen::kDevelopTyres, developTyres);
    // The test lap and the scouting buttons of the same screen are registered here with the
    // developments.
    e.on(kMainForm, main_screen::kTestRun, runTestLap);
    e.on(kMainForm, main_screen::kScout, scoutChosenTeam);
}

} // namespace velora
