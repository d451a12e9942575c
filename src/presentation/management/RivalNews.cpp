/*
 * Turns each step of the rivals' development stage into a secretary line and shows the lines one
 * after another. rivalNews builds the text from the team, its test driver and, for tyres and
 * engines, the maker's name; rivalDevelopmentNews runs the stage, pausing after each line.
 */
#include "presentation/management/RivalNews.h"

#include "engine/season/RaceAftermath.h"
#include "presentation/Game.h"
#include "presentation/management/PaidAction.h"
#include "presentation/screens/MainScreenControls.h"

#include <string>

namespace velora {
namespace {

std::string rivalNews(const GameWorld& world, int teamIndex, RivalStep step) {
    const TeamRecord& team = world.team(teamIndex);
    const std::string& tn = team.name;
    const std::string& dn = world.driver(team.testDriver).name;
    switch (step.work) {
    case RivalWork::Chassis:
        if (step.improved)
            return tn + "の" + dn + "が" + "シャーシに改良を加えたそうです。";
        return tn + "の" + "シャーシの仕上がりは完璧とのことです。";
    case RivalWork::Tyres: {
        const std::string& maker = world.tables.tyres.at(world.tyreOf(teamIndex)).name;
        if (step.improved)
            return tn + "は" + dn + "が" + maker + "と協力してタイヤに改良を加えたそうです。";
        return tn + "の" + maker + "製タイヤは完璧とのことです。";
    }
    // Engine leaves the switch for the engine text that follows it.
    case RivalWork::Engine:
        break;
    }
    const std::string& maker = world.tables.engines.at(world.engineOf(teamIndex)).name;
    if (step.improved)
        return tn + "は" + dn + "が" + maker + "と協力してエンジンに改良を加えたそうです。";
    return tn + "の" + maker + "エンジンの仕上がりは完璧とのことです。";
}

} // namespace

void rivalDevelopmentNews(Game& game) {
    runAftermathStage(
        game, game, AftermathStage::RivalDevelopment, [&game](int team, RivalStep step) {
            game.screens.main.setText(main_screen::kTestDriverSpeech, rivalNews(game, team, step));
            game.waitMs(kResultShowMs);
        });
    // Cleared once the stage ends, so the last rival's line does not stay on the label.
    game.screens.main.setText(main_screen::kTestDriverSpeech, "");
}

} // namespace velora
