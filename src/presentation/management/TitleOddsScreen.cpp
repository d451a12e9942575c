/*
 * Runs the title odds window, where championship odds are worked out in the background by
 * oddsCache.computation and shown in a driver list and a team list. refreshTitleOdds uses a key of
 * the world from oddsWorldKey to choose one of three paths: keep a run for the same world, show
 * cached odds for it, or start a new run. pollTitleOdds moves the progress bar on. When the run
 * ends, it stores the result under the run's key and shows it if the window is open. The fields
 * computing, computingKey, odds and oddsKey of the cache are shared by all of these. stopComputing
 * cancels a run when the window unloads or no odds can be worked out.
 */
#include "presentation/management/TitleOddsScreen.h"

#include "data/Basic.h"
#include "engine/season/SeasonCalendar.h"
#include "odds/RestOfSeason.h"
#include "presentation/Game.h"
#include "presentation/management/OddsLines.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/TitleOddsControls.h"

#include <algorithm>

namespace velora {
namespace {

// The heading text and lines are replaced as a whole. The player's lines are marked afterwards, by
// their index into table.lines, once the items exist.
void showTable(ScreenModel& s, ControlName columns, ControlName list, const OddsTable& table) {
    s.setText(columns, table.columns);
    s.clearItems(list);
    for (const std::string& line : table.lines)
        s.addItem(list, line);
    for (int index : table.playersLines)
        s.markItem(list, index);
}

std::string basisText(int rounds, int simulations, bool running) {
    // When no rounds remain, the simulation count and the running flag are ignored.
    if (rounds == 0)
        return "全戦終了：シーズンの最終結果です";
    return "残り" + numberText(rounds) + "戦を" + numberText(simulations) + "通りシミュレーション" +
           (running ? "中…" : "した結果です");
}

void showOdds(Game& game, const TitleOdds& odds) {
    ScreenModel& s = game.screens.titleOdds;
    // The progress bar is set to full because these odds are final for their world.
    s.setValue(title_odds::kProgress, 100);
    s.setText(title_odds::kStatus, basisText(odds.remainingRounds, odds.simulations, false));
    showTable(s, title_odds::kDriverColumns, title_odds::kDriverList,
              oddsTable(odds.drivers, "ドライバー"));
    showTable(s, title_odds::kTeamColumns, title_odds::kTeamList, oddsTable(odds.teams, "チーム"));
}

void startComputing(Game& game, uint64_t key) {
    OddsCache& cache = game.oddsCache;
    // computingKey records which world this run belongs to. This lets refresh tell a run for the
    // current world from a stale one.
    cache.computation.start(game, cache.settings);
    cache.computing = true;
    cache.computingKey = key;
    ScreenModel& s = game.screens.titleOdds;
    s.setValue(title_odds::kProgress, 0);
    // The status uses the current rounds remaining and the count the run wants, since no result
    // exists yet.
    s.setText(title_odds::kStatus,
              basisText(remainingRounds(game), cache.computation.simulationsWanted(), true));
    // Odds of another world must not stand beside the progress of this one.
    s.clearItems(title_odds::kDriverList);
    s.clearItems(title_odds::kTeamList);
}

void loadTitleOdds(Game& game) {
    ScreenModel& s = game.screens.titleOdds;
    // The 0..100 range matches the percentage that pollTitleOdds sets.
    s.setRange(title_odds::kProgress, 0, 100);
    // The headings stand from the start, over lists still empty while odds are worked out.
    s.setText(title_odds::kDriverColumns, oddsTable({}, "ドライバー").columns);
    s.setText(title_odds::kTeamColumns, oddsTable({}, "チーム").columns);
    refreshTitleOdds(game);
}

void stopComputing(Game& game) {
    OddsCache& cache = game.oddsCache;
    if (!cache.computing)
        return;
    // The early return makes a second call harmless; cancel is reached only while a run is flagged
    // as computing.
    cache.computation.cancel();
    cache.computing = false;
}

// Nothing to show yet: the lists stay empty and the status says why.
void showNoOdds(Game& game) {
    stopComputing(game);
    ScreenModel& s = game.screens.titleOdds;
    s.setValue(title_odds::kProgress, 0);
    s.setText(title_odds::kStatus, "チームとドライバーが決まってから計算します");
    s.clearItems(title_odds::kDriverList);
    s.clearItems(title_odds::kTeamList);
}

// Odds nobody will see are not worked out to the end.
void unloadTitleOdds(Game& game) {
    stopComputing(game);
}

} // namespace

bool titleOddsPossible(const GameWorld& world) {
    const int own = world.state.playerTeam;
    // An index outside 0..kTeams-1, such as -1 before a team is owned, means there are no odds to
    // work out.
    if (own < 0 || own >= kTeams)
        return false;
    const TeamRecord& team = world.team(own);
    return team.firstDriver >= 0 && team.firstDriver < kCars && team.secondDriver >= 0 &&
           team.secondDriver < kCars;
}

void openTitleOdds(Game& game) {
    // This must be read before showForm. A first show fires the Load handler, which refreshes the
    // window, so an explicit refresh is needed only for a window that was already loaded.
    const bool wasOpen = game.isLoaded(kTitleOddsForm);
    game.showForm(kTitleOddsForm); // a first load refreshes the window itself
    if (wasOpen)
        refreshTitleOdds(game);
}

void refreshTitleOdds(Game& game) {
    // This does nothing while the window is closed, so callers such as a load may call it at any
    // time.
    if (!game.isLoaded(kTitleOddsForm))
        return;
    OddsCache& cache = game.oddsCache;
    game.screens.titleOdds.setText(title_odds::kTitle,
                                   numberText(game.state.season) + "年目のチャンピオン争い");
    if (!titleOddsPossible(game)) {
        showNoOdds(game);
        return;
    }
    const uint64_t key = oddsWorldKey(game);
    // A run for this same world keeps going, and its progress continues through pollTitleOdds.
    if (cache.computing && cache.computingKey == key)
        return;
    // When cached odds match the world, any run for a different key is cancelled before they are
    // shown.
    if (cache.odds && cache.oddsKey == key) {
        stopComputing(game); // odds of a world that is gone again
        showOdds(game, *cache.odds);
        return;
    }
    startComputing(game, key);
}

void pollTitleOdds(Game& game) {
    OddsCache& cache = game.oddsCache;
    if (!cache.computing)
        return;
    const OddsComputation& c = cache.computation;
    if (c.running()) {
        // max(1, ...) keeps the division away from zero. For example, 250 done of 1000 wanted
        // shows 25.
        const int wanted = std::max(1, c.simulationsWanted());
        game.screens.titleOdds.setValue(title_odds::kProgress, c.simulationsDone() * 100 / wanted);
        return;
    }
    // The flag is cleared before the outcome is checked, so later polls return at once whatever
    // happens next.
    cache.computing = false;
    if (cache.computation.failed()) {
        // A world the season cannot be played on from: said, never shown as odds.
        game.screens.titleOdds.setText(title_odds::kStatus, "この状況からは計算できません");
        return;
    }
    std::optional<TitleOdds> odds = cache.computation.takeResult();
    // With no result nothing is stored, and the lists stay as startComputing left them.
    if (!odds)
        return;
    cache.odds = std::move(odds);
    // The key is the one the run started for, not the world as it is now.
    cache.oddsKey = cache.computingKey;
    // The odds are cached even while the window is closed, so a later open can show them without a
    // new run.
    if (game.isLoaded(kTitleOddsForm))
        showOdds(game, *cache.odds);
}

bool titleOddsComputing(const Game& game) {
    return game.oddsCache.computing;
}

void registerTitleOddsHandlers(Game& game) {
    EventTable& e = game.events;
    e.on(kMainForm, main_screen::kTitleOdds, openTitleOdds);
    e.on(kTitleOddsForm, WindowEvent::Load, loadTitleOdds);
    e.on(kTitleOddsForm, WindowEvent::Unload, unloadTitleOdds);
    e.on(kTitleOddsForm, title_odds::kClose, [](Game& g) { g.unloadForm(kTitleOddsForm); });
    // The odds belong to the management screen: they go when it makes way for a race.
    e.on(kMainForm, WindowEvent::Unload, [](Game& g) { g.unloadForm(kTitleOddsForm); });
}

} // namespace velora
