// A whole weekend through the start button with a host that records its waits:
// the waits, the controls during them, and what the race leaves behind.
#include "engine/race/RaceWeekend.h"
#include "RaceFixture.h"
#include "data/Basic.h"
#include "engine/race/RaceLap.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/PointsControls.h"
#include "presentation/screens/RaceScreenControls.h"

#include <algorithm>
#include <numeric>

namespace velora::test {
namespace {

constexpr size_t kQualifyingWaits = 20 + 5;
constexpr size_t kFirstLapWait = kQualifyingWaits + 1; // after "START!"

class RaceWeekend : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        game.state.mainScreenReady = 1;
        game.state.mainTop = 300;
        game.state.mainLeft = 500;
        for (int d = 0; d < 30; ++d)
            game.driver(d).pointsHistory[0] = static_cast<int16_t>(d % 4);
        game.showForm(kRaceForm);
    }
    size_t lapWait(int lap, int rank) const { return kFirstLapWait + 20 * lap + rank; }
};

TEST_F(RaceWeekend, OpensAtTheMainWindowsPlaceWithTheRoundsCaption) {
    const ScreenModel& s = game.screens.race;
    EXPECT_EQ(s.caption(), "Velora Grand Prix Rd.1 in オーストラリア");
    EXPECT_EQ(s.text(race_screen::kRoundTitle), "  Rd.1オーストラリアGP");
    EXPECT_EQ(s.top(), 300);
    EXPECT_EQ(s.left(), 500);
    EXPECT_EQ(s.get(race_screen::kCoursePicture).picture, game.coursePicture(0));
    EXPECT_EQ(s.get(race_screen::kAnnouncerPicture).picture, game.picture("ana.gif"));
    EXPECT_TRUE(s.enabled(race_screen::kStart));
    for (RaceControl b :
         {race_screen::kPaceUp[0], race_screen::kPaceDown[0], race_screen::kPitIn[0],
          race_screen::kPaceUp[1], race_screen::kPaceDown[1], race_screen::kPitIn[1]})
        EXPECT_FALSE(s.enabled(b)) << b;
    EXPECT_FALSE(game.requestClose(kRaceForm));
    EXPECT_TRUE(game.isLoaded(kRaceForm));
}

TEST_F(RaceWeekend, RunsEveryLapWithItsWaitsAndHandsBackToTheMainScreen) {
    std::vector<std::string> status;
    recordAtWaits(host, game, status, race_screen::kStatus, lapWait(0, 0), 1);
    recordAtWaits(host, game, status, race_screen::kStatus, lapWait(57, 0), 1);
    bool startRefused = false, closeRefused = false;
    host.duringWait[3] = [&] {
        startRefused = !game.click(race_screen::kStart);
        closeRefused = !game.requestClose(kRaceForm);
    };
    // The totals as they stand in the closing pause, before the management screen's
    // return lets the rivals swap their drivers' records.
    Tables atFinish;
    host.duringWait[kFirstLapWait + 20 * 58] = [&] { atFinish = game.tables; };
    ASSERT_TRUE(game.click(race_screen::kStart));

    EXPECT_TRUE(startRefused);
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(status, (std::vector<std::string>{"58/58", "1/58"}));
    ASSERT_EQ(host.waits.size(), kFirstLapWait + 20 * 58 + 1);
    EXPECT_EQ(host.waits.back(), 5000);
    for (size_t i = 0; i + 1 < host.waits.size(); ++i)
        ASSERT_EQ(host.waits[i], 1200) << i;
    EXPECT_EQ(game.race.lapNo, 58);
    EXPECT_EQ(game.screens.race.text(race_screen::kStatus), "GOAL!");

    // Race points went onto the season points, and the teams were recounted.
    int scored = 0;
    for (int d = 0; d < 30; ++d) {
        EXPECT_EQ(atFinish.drivers[d].pointsHistory[0], d % 4 + game.race.racePoints[d]) << d;
        scored += game.race.racePoints[d];
    }
    int running = 0;
    for (int k = 0; k < 20; ++k)
        running += game.race.carState[k] == 0;
    const int expected[] = {0, 1, 3, 6, 11, 15, 20, 28, 39};
    EXPECT_EQ(scored, expected[std::min(running, 8)]);
    for (int t = 0; t < 10; ++t) {
        const TeamRecord& team = atFinish.teams[t];
        EXPECT_EQ(team.pointsHistory[0], atFinish.drivers[team.firstDriver].pointsHistory[0] +
                                             atFinish.drivers[team.secondDriver].pointsHistory[0] +
                                             atFinish.drivers[team.testDriver].pointsHistory[0]);
    }
    for (int seat = 0; seat < 2; ++seat) {
        const int16_t points = seat == 0 ? game.state.racePoints1 : game.state.racePoints2;
        EXPECT_EQ(points, game.race.carState[seat] ? 11 : game.race.racePoints[seat]);
    }
    EXPECT_TRUE(game.isLoaded(kMainForm));
    EXPECT_FALSE(game.isLoaded(kRaceForm));
    EXPECT_FALSE(game.isLoaded(kPointsForm));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::FirstCarResult));
    // The management screen is back with the constructors' standings, the race's
    // points in them, not an empty list.
    const std::vector<std::string>& standings =
        game.screens.main.get(main_screen::kStandingsList).items;
    ASSERT_EQ(standings.size(), 10u);
    const TeamRecord& ours = game.playerTeam();
    EXPECT_TRUE(std::any_of(standings.begin(), standings.end(), [&](const std::string& row) {
        return row.find(ours.name) != std::string::npos &&
               row.find(numberText(ours.pointsHistory[0])) != std::string::npos;
    }));
}

TEST_F(RaceWeekend, PreparationClearsTheCarsButKeepsWhatCarriesOver) {
    RaceState& race = game.race;
    // The header as the main screen shows it, and the same header on the race window.
    const std::pair<MainControl, RaceControl> headers[] = {
        {main_screen::kTeamHeader, race_screen::kTeamHeader},
        {main_screen::kEngineHeader, race_screen::kEngineHeader},
        {main_screen::kSeasonHeader, race_screen::kSeasonHeader},
        {main_screen::kTyreHeader, race_screen::kTyreHeader}};
    for (const auto& [onMain, onRace] : headers)
        game.screens.main.setText(onMain, "main " + onMain.str());
    for (int k = 0; k < 21; ++k) {
        race.order[k] = race.pitCount[k] = race.carState[k] = 2;
        race.totalTime[k] = race.lastLapTime[k] = race.prevTotal[k] = 90000;
        race.tyreWear[k] = 0.01;
        race.pitRequest[k] = race.pittedNow[k] = 1;
        for (auto& row : race.positionHistory)
            row[k] = 7;
    }
    for (int i = 0; i < 30; ++i) {
        race.racePoints[i] = 6;
        race.driverStandingLines[i] = " 12---someone";
    }
    race.startGap = 15500;
    race.lapNo = 58;
    race.orderLevel1 = 3;
    race.orderLevel2 = -2;
    race.bestLap1 = 84000;
    race.bestLap2 = 85000;
    game.state.retireCause[4] = "エンジン";

    prepareWeekend(game);
    for (const auto& [onMain, onRace] : headers)
        EXPECT_EQ(game.screens.race.text(onRace), "main " + onMain.str());
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(race.order[k] + race.pitCount[k] + race.carState[k], 0);
        EXPECT_EQ(race.totalTime[k] + race.lastLapTime[k] + race.prevTotal[k], 0);
        EXPECT_EQ(race.tyreWear[k], 0);
        for (int row = 0; row < 80; ++row)
            ASSERT_EQ(race.positionHistory[row][k], 0) << row;
        // A stop still asked for when the last race ended is dropped with it.
        EXPECT_EQ(race.pitRequest[k], 0);
        EXPECT_EQ(race.pittedNow[k], 1);
    }
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(race.racePoints[i], 0) << i;
        EXPECT_EQ(race.driverStandingLines[i], "0") << i;
    }
    EXPECT_EQ(race.startGap, 0);
    EXPECT_EQ(race.lapNo, 0);
    EXPECT_EQ(race.orderLevel1, 0);
    EXPECT_EQ(race.orderLevel2, 0);
    EXPECT_EQ(race.bestLap1, 84000); // set afresh on the first lap
    EXPECT_EQ(race.bestLap2, 85000);
    EXPECT_EQ(game.state.retireCause[4], "エンジン");
}

TEST_F(RaceWeekend, StopsStillAskedForWhenARaceEndsAreNotServedInTheNext) {
    game.click(race_screen::kStart);
    // Asked for in the last seconds of the race, or for cars that had retired.
    for (int k = 0; k < 20; ++k)
        game.race.pitRequest[k] = 1;

    host.waits.clear();
    int stopsOnLapOne = -1, runningAfterLapOne = 0;
    host.duringWait[kFirstLapWait + 19] = [&] {
        stopsOnLapOne = std::accumulate(game.race.pitCount.begin(), game.race.pitCount.end(), 0);
        runningAfterLapOne = static_cast<int>(
            std::count(game.race.carState.begin(), game.race.carState.begin() + 20, 0));
    };
    game.showForm(kRaceForm);
    game.click(race_screen::kStart);
    EXPECT_GT(runningAfterLapOne, 0);
    EXPECT_EQ(stopsOnLapOne, 0); // no team plans a stop on the first lap
}

TEST_F(RaceWeekend, SliderChangesTheVeryNextWait) {
    game.state.gameSpeed = -5;
    game.screens.race.setValue(race_screen::kSpeedSlider, -5);
    host.duringWait[40] = [&] { EXPECT_TRUE(game.slide(race_screen::kSpeedSlider, 5)); };
    game.click(race_screen::kStart);
    EXPECT_EQ(host.waits[0], 2200);
    EXPECT_EQ(host.waits[40], 2200);
    EXPECT_EQ(host.waits[41], 200);
    EXPECT_EQ(host.waits[host.waits.size() - 2], 200);
    EXPECT_EQ(game.state.gameSpeed, 5);
}

TEST_F(RaceWeekend, OrdersAndThePointsWindowDuringTheRace) {
    int levelAfterOrder = 0;
    host.duringWait[lapWait(10, 5)] = [&] {
        EXPECT_TRUE(game.click(race_screen::kPaceUp[0]));
        EXPECT_TRUE(game.click(race_screen::kPitIn[0]));
        EXPECT_TRUE(game.click(race_screen::kPitIn[0]));
        levelAfterOrder = game.driver(0).paceLevel;
    };
    std::vector<std::string> pointsLines;
    host.duringWait[lapWait(3, 0)] = [&] {
        EXPECT_TRUE(game.click(race_screen::kPoints));
        pointsLines = game.screens.points.get(points_screen::kDriversList).items;
    };
    game.click(race_screen::kStart);
    EXPECT_EQ(levelAfterOrder, 3);
    EXPECT_EQ(game.driver(0).paceLevel, 3); // the order stays with the driver
    ASSERT_EQ(game.race.carState[0], 0) << "this seed keeps the first car running";
    EXPECT_EQ(game.race.pitCount[0], 1);
    EXPECT_EQ(game.screens.points.top(), 500);
    EXPECT_EQ(game.screens.points.left(), 700);
    ASSERT_EQ(pointsLines.size(), 30u);
    EXPECT_EQ(game.screens.race.get(race_screen::kLapList[0]).items.size(), 58u);
}

TEST_F(RaceWeekend, ASecondWeekendStartsFromAFreshWindow) {
    game.click(race_screen::kStart);
    const size_t firstWeekend = host.waits.size();
    game.state.round = 1; // 56 laps
    game.showForm(kRaceForm);
    EXPECT_TRUE(game.screens.race.enabled(race_screen::kStart));
    EXPECT_TRUE(game.screens.race.get(race_screen::kLapList[0]).items.empty());
    EXPECT_EQ(game.screens.race.caption(), "Velora Grand Prix Rd.2 in マレーシア");
    ASSERT_TRUE(game.click(race_screen::kStart));
    EXPECT_EQ(host.waits.size() - firstWeekend, kFirstLapWait + 20 * 56 + 1);
    EXPECT_EQ(game.race.lapNo, 56);
    EXPECT_EQ(game.race.courseNo, 1);
    EXPECT_EQ(game.race.orderLevel1, 0);
}

} // namespace
} // namespace velora::test
