/*
 * Opens the race report window and fills its title and result list from the race record.
 * refreshRaceReport does nothing unless the window is loaded, so it can be called whatever the
 * window's state; the load event calls it to fill the window on opening.
 */
#include "presentation/race/RaceReportScreen.h"

#include "data/Basic.h"
#include "presentation/Game.h"
#include "presentation/race/RaceReport.h"
#include "presentation/screens/RaceReportControls.h"

namespace velora {

void openRaceReport(Game& game) {
    game.showForm(kRaceReportForm);
}

void refreshRaceReport(Game& game) {
    if (!game.isLoaded(kRaceReportForm))
        return;
    const RaceRecord& record = game.raceRecord;
    ScreenModel& s = game.screens.raceReport;
    // The round is 0-based, so round 0 reads Rd.1; until the record is finished the title ends
    // with laps completed over total.
    std::string title = "Rd." + numberText(record.round() + 1) + " " +
                        game.tables.courses.at(record.round()).country + "GP  ";
    title += record.finished()
                 ? "決勝結果"
                 : numberText(record.completeLaps()) + "/" + numberText(record.totalLaps()) + "周";
    s.setText(race_report::kTitle, title);
    // The charts are drawn from the record whenever the list is filled anew.
    s.clearItems(race_report::kResultList);
    for (const ResultRow& row : buildRaceReport(record).classification)
        s.addItem(race_report::kResultList, row.line());
}

void registerRaceReportHandlers(Game& game) {
    game.events.on(kRaceReportForm, WindowEvent::Load, refreshRaceReport);
}

} // namespace velora
