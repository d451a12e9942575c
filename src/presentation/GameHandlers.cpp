// Every subsystem hands its handlers to the game here.
#include "presentation/GameHandlers.h"

#include "engine/team/Condition.h"
#include "presentation/Game.h"
#include "presentation/management/Development.h"
#include "presentation/management/DriverTalk.h"
#include "presentation/management/MainScreen.h"
#include "presentation/management/Pickers.h"
#include "presentation/management/PointsScreen.h"
#include "presentation/management/SettingsScreen.h"
#include "presentation/management/Standings.h"
#include "presentation/management/TitleOddsScreen.h"
#include "presentation/race/RaceReportScreen.h"
#include "presentation/race/RaceScreen.h"
#include "presentation/steps/BetweenRaces.h"
#include "presentation/steps/ConfirmButton.h"
#include "presentation/steps/NewGame.h"
#include "presentation/steps/NextSeason.h"
#include "presentation/steps/RaceResults.h"
#include "presentation/steps/SeasonEnd.h"
#include "presentation/steps/SeasonOpening.h"

namespace velora {

// Called once from the Game constructor. Since EventTable::on replaces any handler already kept
// under the same window and control or window event, a subsystem registered later would win over
// an earlier one for the same key; the window handlers come first, then the confirm button and the
// steps it runs.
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

    // From here on the confirm button and its steps are registered: the new game, the season's
    // opening, race results, between races, the season's end and the next season.
    registerConfirmButton(game);
    registerNewGameSteps(game);
    registerSeasonOpeningSteps(game);
    registerRaceResultSteps(game);
    registerBetweenRaceSteps(game);
    registerSeasonEndSteps(game);
    registerNextSeasonSteps(game);
}

} // namespace velora
