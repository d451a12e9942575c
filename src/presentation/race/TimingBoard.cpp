/*
 * Writes the race window's timing board, gap label, lap lists and course record, and builds the
 * live standings for the points window. Each board cell is named by boardCell(column, rank).
 * resetBoardFrame returns every cell to its dashes on the shadow colour, then showBoardRow and
 * showChangeMark fill one rank at a time. Times come from orderTimeOf for a rank of race.order,
 * and the text helpers read rounded differences of those times as milliseconds.
 */
#include "presentation/race/TimingBoard.h"

#include "data/Basic.h"
#include "data/TimeFormat.h"
#include "engine/race/RaceCars.h"
#include "engine/race/RaceOrder.h"
#include "engine/race/StandingsOrder.h"
#include "presentation/Game.h"
#include "presentation/race/RaceControls.h"
#include "presentation/screens/PointsControls.h"
#include "presentation/screens/RaceScreenControls.h"

#include <algorithm>
#include <vector>

namespace velora {
namespace {

// Holds one frame text per board column, indexed by the BoardColumn value.
constexpr const char* kFrame[kBoardColumns] = {"--",           "-", "----------",        "+---.---",
                                               "--:--:--:---", "-", "--------・--------"};

double timeOfRank(const Game& game, int rank) {
    return orderTimeOf(game.race, rank);
}

long long gap(const Game& game, int r, int q) {
    // roundHalfEven makes a whole count before the cast, so a difference of 1234.5 becomes 1234
    // and 1235.5 becomes 1236.
    return static_cast<long long>(roundHalfEven(timeOfRank(game, r) - timeOfRank(game, q)));
}

std::string secondsAndMs(long long ms) {
    // 5000 gives "5.000". The milliseconds are padded to three digits.
    return numberText(ms / 1000) + "." + zeroPadded(ms % 1000, 3);
}

void setCell(Game& game, BoardColumn column, int rank, const std::string& text) {
    game.screens.race.setText(boardCell(column, rank), text);
}

} // namespace

std::string boardGapText(long long gapMs) {
    // A gap of 1234 gives "+001.234": the seconds and the milliseconds are each padded to three
    // digits.
    std::string text = "+";
    text += zeroPadded(gapMs / 1000, 3);
    text += '.';
    text += zeroPadded(gapMs % 1000, 3);
    return text;
}

std::string gapLabelText(long long gapAhead, long long gapToFirst) {
    return "+ " + secondsAndMs(gapAhead) + "\n(+ " + secondsAndMs(gapToFirst) + ")";
}

void resetBoardFrame(Game& game) {
    ScreenModel& s = game.screens.race;
    // Covers every cell of every row, colours included, so the previous lap's player and
    // home-driver colouring is cleared too.
    for (int col = 0; col < kBoardColumns; ++col)
        for (int r = 0; r < kCars; ++r) {
            const ControlName cell = boardCell(static_cast<BoardColumn>(col), r);
            s.setText(cell, kFrame[col]);
            s.setBackColor(cell, kButtonShadow);
        }
}

void showBoardRow(Game& game, int rank) {
    const RaceState& race = game.race;
    const int c = race.order.at(rank);
    setCell(game, BoardColumn::Driver, rank, driverName(game, c));
    setCell(game, BoardColumn::TeamEngine, rank, teamAndEngine(game, c));
    // A retired car keeps a row at its place in the order. Its time column shows the retirement
    // cause, and it shows no position, gap or pit count.
    if (isRetired(game, c)) {
        setCell(game, BoardColumn::Position, rank, "-");
        setCell(game, BoardColumn::Gap, rank, "+---.---");
        setCell(game, BoardColumn::Time, rank, game.state.retireCause.at(c));
        setCell(game, BoardColumn::Pits, rank, "-");
    } else {
        setCell(game, BoardColumn::Position, rank, numberText(rank + 1));
        setCell(game, BoardColumn::Gap, rank,
                rank == 0 ? std::string("+000.000") : boardGapText(gap(game, rank, rank - 1)));
        setCell(game, BoardColumn::Time, rank, formatRaceTime(timeOfRank(game, rank)));
        setCell(game, BoardColumn::Pits, rank, numberText(race.pitCount.at(c)));
    }
    ScreenModel& s = game.screens.race;
    const int seat = playerSeat(game, c);
    // The first seat's car is coloured blue across the whole row, the second seat's red.
    if (seat >= 0)
        for (int col = 0; col < kBoardColumns; ++col)
            s.setBackColor(boardCell(static_cast<BoardColumn>(col), rank),
                           seat == 0 ? kBlue : kRed);
    // A driver at his home race shows in cyan, even in the player's own colours.
    if (game.tables.drivers.at(c).nationality == game.tables.courses.at(race.courseNo).country)
        s.setBackColor(boardCell(BoardColumn::Driver, rank), kCyan);
}

namespace {

std::string changeMarkText(bool retired, int before, int now) {
    if (retired)
        return std::string("R");
    if (before == now)
        return std::string("→");
    // Places are 0-based on both sides. Moving from 5th (before 4) to 2nd (now 1) gives "↑3";
    // losing places gives "↓" with the count.
    std::string mark(before < now ? "↓" : "↑");
    mark += numberText(before < now ? now - before : before - now);
    return mark;
}

} // namespace

void showChangeMark(Game& game, int rank) {
    const RaceState& race = game.race;
    const int c = race.order.at(rank);
    const int before = race.positionHistory.at(race.lapNo).at(c);
    setCell(game, BoardColumn::Change, rank, changeMarkText(isRetired(game, c), before, rank));
}

void showGapLabel(Game& game, int rank, bool qualifying) {
    // In the race, the leader's rank leaves the label as it was. Only in qualifying does the pole
    // show its time.
    if (rank >= 1)
        game.screens.race.setText(kGapLabel,
                                  gapLabelText(gap(game, rank, rank - 1), gap(game, rank, 0)));
    else if (qualifying)
        game.screens.race.setText(kGapLabel, formatRaceTime(timeOfRank(game, 0)) + "\nTOP");
}

void showCourseRecord(Game& game) {
    const CourseRecord& course = game.tables.courses.at(game.race.courseNo);
    game.screens.race.setText(race_screen::kRecordDriver, course.recordDriver);
    game.screens.race.setText(race_screen::kRecordTime, formatRaceTime(course.recordLapMs));
}

void showPlayerLap(Game& game, int car, bool newBest) {
    const int seat = playerSeat(game, car);
    if (seat < 0)
        return;
    const RaceState& race = game.race;
    ScreenModel& s = game.screens.race;
    const ControlName list = race_screen::kLapList[seat];
    if (isRetired(game, car)) {
        s.addItem(list, " --------------");
        return;
    }
    const int32_t lap = race.lastLapTime.at(car);
    // The lap number is lapNo + 1 in two digits, so lapNo 4 gives "05 LAP   " followed by the
    // time.
    const std::string line =
        zeroPadded(race.lapNo + 1, 2) + " LAP   " + formatLapTime(static_cast<double>(lap));
    s.addItem(list, line);
    if (newBest)
        s.setText(race_screen::kBestLap[seat], line);
}

namespace {

// The player's own lines (his drivers, his team) are marked: they end with his team's
// name as the line writes it.
void fillList(Game& game, ControlName list, const std::vector<std::string>& lines,
              const std::string& playersEnding) {
    ScreenModel& p = game.screens.points;
    p.clearItems(list);
    for (size_t i = 0; i < lines.size(); ++i) {
        p.addItem(list, lines[i]);
        // The mark uses the index of the line just added, which matches its position only because
        // the list was cleared above.
        if (lines[i].ends_with(playersEnding))
            p.markItem(list, static_cast<int>(i));
    }
}

} // namespace

void showLiveStandings(Game& game) {
    RaceState& race = game.race;
    const Tables& t = game.tables;
    std::vector<StandingLine> driverLines;
    for (int k = 0; k < kDrivers; ++k) {
        const DriverRecord& d = t.drivers.at(k);
        // A driver's points are this race's points plus pointsHistory[0], and his line names the
        // team at teamHistory[0]. fillList later finds the player's lines by that team suffix.
        driverLines.push_back({rightAligned3(race.racePoints.at(k) + d.pointsHistory[0]),
                               "---" + d.name + "  (" + t.teams.at(d.teamHistory[0]).name + ")"});
    }
    const std::vector<std::string> drivers = mostPointsFirst(driverLines, race.driverSortCache);
    std::copy(drivers.begin(), drivers.end(), race.driverStandingLines.begin());

    std::vector<StandingLine> teamLines;
    for (int i = 0; i < kTeams; ++i) {
        const TeamRecord& team = t.teams.at(i);
        teamLines.push_back(
            {rightAligned3(team.pointsHistory[0] + race.racePoints.at(team.firstDriver) +
                           race.racePoints.at(team.secondDriver)),
             "---" + team.name});
    }
    const std::vector<std::string> teams = mostPointsFirst(teamLines, race.teamSortCache);
    std::copy(teams.begin(), teams.end(), race.teamStandingLines.begin());

    // Filling the lists loads the points window if it is not loaded yet.
    game.loadForm(kPointsForm);
    // The marks look for the player's team name in the same form each kind of line is built with.
    const std::string& ours = game.playerTeam().name;
    fillList(game, points_screen::kDriversList, drivers, "  (" + ours + ")");
    fillList(game, points_screen::kConstructorsList, teams, "---" + ours);
}

} // namespace velora
