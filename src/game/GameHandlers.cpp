// Every subsystem hands its handlers to the game here.
#include "GameHandlers.h"

#include "Game.h"
#include "management/Condition.h"
#include "management/Development.h"
#include "management/MainScreen.h"
#include "management/Pickers.h"
#include "management/PointsScreen.h"
#include "management/SettingsScreen.h"
#include "management/Standings.h"
#include "management/TitleOddsScreen.h"
#include "race/RaceReportScreen.h"
#include "race/RaceScreen.h"
#include "season/BetweenRaces.h"
#include "season/ConfirmButton.h"
#include "season/NewGame.h"
#include "season/NextSeason.h"
#include "season/RaceResults.h"
#include "season/SeasonEnd.h"
#include "season/SeasonOpening.h"

namespace velora {

// Hands the game to every subsystem in turn: first the screens' control and window handlers, then
// the confirm button and its groups of steps.
void registerGameHandlers(Game& game) {
    registerMainScreenHandlers(game);
    registerPickerHandlers(game);
    registerConditionHandlers(game);
    registerDevelopmentHandlers(game);
    registerStandingsHandlers(game);
    registerTitleOddsHandlers(game);
    registerSettingsHandlers(game);
    registerPointsHandlers(game);
    registerRaceHandlers(game);
    registerRaceReportHandlers(game);

    // The confirm button is registered before the groups of steps it runs; those groups follow
    // from a new game through the season to the next season.
    registerConfirmButton(game);
    registerNewGameSteps(game);
    registerSeasonOpeningSteps(game);
    registerRaceResultSteps(game);
    registerBetweenRaceSteps(game);
    registerSeasonEndSteps(game);
    registerNextSeasonSteps(game);
}

} // namespace velora
