/*
 * Fills the main screen's standings list with points tables or with one team's or driver's
 * season-by-season record, and moves the viewed season back and forth. Points tables go through
 * fillTable, which adds every row to the sorter list, reads the sorted rows back and copies them
 * into the shown list in reverse order. Records are built row by row, from one season ago up to
 * the oldest season kept. The viewed season is kept in mainVars.viewedSeason and is shared by the
 * season buttons and both standings buttons. Choosing a team record resets the driver chooser, and
 * choosing a driver record resets the team chooser.
 */
#include "presentation/management/Standings.h"

#include "data/Basic.h"
#include "presentation/Game.h"
#include "presentation/screens/MainScreenControls.h"

#include <algorithm>

namespace velora {
namespace {

// Seasons of history a table keeps (this one and the 19 before it).
constexpr int kSeasonsKept = 20;

// The engine index comes in as a double, as engineHistory holds it, and goes through toInt16
// before the table lookup.
const std::string& engineName(Game& game, double engineIndex) {
    return game.tables.engines.at(toInt16(engineIndex)).name;
}

// A team's engine maker in the season k seasons ago.
const std::string& teamEngineName(Game& game, int teamIndex, int seasonsAgo) {
    // seasonsAgo indexes engineHistory directly, so 0 is this season's engine.
    return engineName(game, game.team(teamIndex).engineHistory.at(seasonsAgo));
}

// List2 sorts the rows ascending; List1 shows them from the last one up.
template <typename Row> void fillTable(Game& game, int rows, Row row) {
    // Both lists are cleared first, so pressing a standings button again replaces the rows instead
    // of adding more.
    ScreenModel& s = game.screens.main;
    s.clearItems(main_screen::kStandingsList);
    s.clearItems(main_screen::kStandingsSorter);
    for (int i = 0; i < rows; ++i)
        s.addItem(main_screen::kStandingsSorter, row(i));
    // The rows are read back only after all of them are in the sorter. Walking them backwards puts
    // the last sorted row at the top of the shown list.
    const std::vector<std::string> sorted = s.get(main_screen::kStandingsSorter).items;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
        s.addItem(main_screen::kStandingsList, *it);
}

// A combo given a text of its own shows no entry as chosen.
void showChooserDefault(Game& game, ControlName combo, const char* text) {
    ScreenModel& s = game.screens.main;
    s.setListIndex(combo, -1);
    s.setText(combo, text);
}

void resetRecordChoosers(Game& game) {
    showChooserDefault(game, main_screen::kTeamRecord, "チーム");
    showChooserDefault(game, main_screen::kDriverRecord, "ドライバー");
}

void showSeasonCaption(Game& game) {
    // A value of 0 gives the this-season caption; any other k gives k followed by the seasons-ago
    // text.
    const int16_t k = game.mainVars.viewedSeason;
    game.screens.main.setText(main_screen::kStandingsFrame,
                              k == 0 ? "今シーズン" : numberText(k) + "シーズン前");
}

void olderSeason(Game& game) {
    int16_t& k = game.mainVars.viewedSeason;
    // The season can go no further back than the seasons played and the 20 kept. With season 5 and
    // k = 3 this gives min(4, 4, 19) = 4, and a further press stays at 4. In season 1 the bound is
    // 0, so nothing older is shown.
    k = static_cast<int16_t>(std::min({k + 1, game.state.season - 1, kSeasonsKept - 1}));
    showSeasonCaption(game);
    listConstructorPoints(game, k);
}

void newerSeason(Game& game) {
    int16_t& k = game.mainVars.viewedSeason;
    // A k of 1 or less goes to this season. Otherwise k steps back by one, capped at 19; for
    // example, 4 becomes 3.
    k = k <= 1 ? 0 : static_cast<int16_t>(std::min(k - 1, kSeasonsKept - 1));
    showSeasonCaption(game);
    listConstructorPoints(game, k);
}

// Seasons before this one that the records can show.
int earlierSeasons(Game& game) {
    // Season 1 gives 0, season 5 gives 4, and season 30 gives 19, because only 20 seasons are
    // kept.
    return std::min<int>(game.state.season, kSeasonsKept) - 1;
}

void showTeamRecord(Game& game) {
    ScreenModel& s = game.screens.main;
    // A list index of -1 means no team is chosen. The list is still cleared, so it is left empty.
    const int team = s.get(main_screen::kTeamRecord).listIndex;
    s.clearItems(main_screen::kStandingsList);
    showChooserDefault(game, main_screen::kDriverRecord, "ドライバー");
    if (team < 0)
        return;
    for (int k = 1; k <= earlierSeasons(game); ++k)
        s.addItem(main_screen::kStandingsList, teamRecordRow(game, team, k));
}

void showDriverRecord(Game& game) {
    ScreenModel& s = game.screens.main;
    const int driver = s.get(main_screen::kDriverRecord).listIndex;
    s.clearItems(main_screen::kStandingsList);
    showChooserDefault(game, main_screen::kTeamRecord, "チーム");
    if (driver < 0)
        return;
    for (int k = 1; k <= earlierSeasons(game); ++k)
        s.addItem(main_screen::kStandingsList, driverRecordRow(game, driver, k));
}

} // namespace

// The row holds the points of season k ago, the team name and the engine the team had in that same
// season.
std::string constructorRow(Game& game, int t, int k) {
    const TeamRecord& team = game.team(t);
    return rightAligned3(team.pointsHistory.at(k)) + "---" + team.name + "・" +
           teamEngineName(game, t, k);
}

std::string driverRow(Game& game, int d, int k) {
    const DriverRecord& driver = game.driver(d);
    // The team is taken from the driver's history for season k, so the team and engine shown are
    // the ones the driver had that season.
    const int t = driver.teamHistory.at(k);
    return rightAligned3(driver.pointsHistory.at(k)) + "---" + driver.name + "  (" +
           game.team(t).name + "・" + teamEngineName(game, t, k) + ")";
}

// A record row starts with how many seasons ago it is, followed by that season's points and
// engine.
std::string teamRecordRow(Game& game, int t, int k) {
    return rightAligned3(k) + "年前" + rightAligned3(game.team(t).pointsHistory.at(k)) +
           "---(エンジン：" + teamEngineName(game, t, k) + ")";
}

std::string driverRecordRow(Game& game, int d, int k) {
    const DriverRecord& driver = game.driver(d);
    const int t = driver.teamHistory.at(k);
    return rightAligned3(k) + "年前" + rightAligned3(driver.pointsHistory.at(k)) + "---(" +
           game.team(t).name + "・" + teamEngineName(game, t, k) + ")";
}

void listConstructorPoints(Game& game, int k) {
    fillTable(game, kTeams, [&](int t) { return constructorRow(game, t, k); });
}

void listDriverPoints(Game& game, int k) {
    fillTable(game, kDrivers, [&](int d) { return driverRow(game, d, k); });
}

void registerStandingsHandlers(Game& game) {
    EventTable& e = game.events;
    // The standings buttons reset both record choosers and show the table for the season chosen
    // with the season buttons. The season buttons themselves always redraw the constructors table.
    e.on(kMainForm, main_screen::kConstructorsStandings, [](Game& g) {
        resetRecordChoosers(g);
        listConstructorPoints(g, g.mainVars.viewedSeason);
    });
    e.on(kMainForm, main_screen::kDriversStandings, [](Game& g) {
        resetRecordChoosers(g);
        listDriverPoints(g, g.mainVars.viewedSeason);
    });
    e.on(kMainForm, main_screen::kOlderSeason, olderSeason);
    e.on(kMainForm, main_screen::kNewerSeason, newerSeason);
    e.on(kMainForm, main_screen::kTeamRecord, showTeamRecord);
    e.on(kMainForm, main_screen::kDriverRecord, showDriverRecord);
}

} // namespace velora
