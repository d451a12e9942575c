// The race record against what the timing board showed, lap by lap, in a whole
// weekend run through the start button, with the player's orders in it.
#include "RaceFixture.h"
#include "TempFolder.h"
#include "data/TimeFormat.h"
#include "presentation/management/SaveFile.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/screens/SettingsControls.h"

namespace velora::test {
namespace {

// Twenty slot waits in qualifying plus five more up to the start.
constexpr size_t kQualifyingWaits = 20 + 5;
constexpr size_t kFirstLapWait = kQualifyingWaits + 1; // after "START!"
// The race length that the record and the boards are checked against.
constexpr int kLaps = 58;

struct BoardRow {
    std::string position, driver, time, pits;
};

class RaceRecordTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // The main screen is marked ready before the race form is shown.
        game.state.mainScreenReady = 1;
        game.showForm(kRaceForm);
    }
    // Each lap presents twenty ranks with one wait each. For example, lap 10's rank 5 is wait 26 +
    // 200 + 5 = 231.
    static size_t lapWait(int lap, int rank) { return kFirstLapWait + 20 * lap + rank; }

    // The whole board as it stands in the lap's last wait (every rank presented).
    std::vector<BoardRow> board() const {
        std::vector<BoardRow> rows;
        const ScreenModel& s = game.screens.race;
        // Ranks 0 to 19 map to the board's rows from top to bottom.
        for (int r = 0; r < 20; ++r)
            rows.push_back(
                {s.text(race_screen::kBoardPosition[r]), s.text(race_screen::kBoardDriver[r]),
                 s.text(race_screen::kBoardTime[r]), s.text(race_screen::kBoardPits[r])});
        return rows;
    }
};

TEST_F(RaceRecordTest, MatchesTheBoardLapByLapWithStopsRetirementsAndOrders) {
    // Sized before the run, so each lap's handler can assign its own slot by index.
    std::vector<std::vector<BoardRow>> boards(kLaps);
    for (int lap = 0; lap < kLaps; ++lap)
        host.duringWait[lapWait(lap, 19)] = [this, &boards, lap] { boards[size_t(lap)] = board(); };
    // Mid-lap, on lap index 10, car 0 is called in and car 1's pace is raised, so the record has
    // orders to hold.
    host.duringWait[lapWait(10, 5)] = [this] {
        EXPECT_TRUE(game.click(race_screen::kPitIn[0]));
        EXPECT_TRUE(game.click(race_screen::kPaceUp[1]));
    };
    // The whole weekend runs within this click, with the handlers above firing at their waits.
    ASSERT_TRUE(game.click(race_screen::kStart));

    const RaceRecord& record = game.raceRecord;
    ASSERT_TRUE(record.finished());
    ASSERT_EQ(record.cars().size(), 20u);
    EXPECT_EQ(record.lapsRun(), kLaps);
    int stops = 0, retirements = 0;
    for (const CarRecord& car : record.cars()) {
        ASSERT_EQ(car.laps.size(), size_t(kLaps)) << car.driver;
        // The grid is qualifying's order.
        EXPECT_EQ(game.race.positionHistory[0][size_t(car.car)], car.gridSlot - 1);
        for (int lap = 0; lap < kLaps; ++lap) {
            const LapEntry& entry = car.laps[size_t(lap)];
            // The lap's one-based position picks the board row, which must name this car's driver.
            const BoardRow& row = boards[size_t(lap)][size_t(entry.position - 1)];
            ASSERT_EQ(row.driver, car.driver) << "lap " << lap + 1;
            // Row lap + 1 is used because row 0 is the grid.
            EXPECT_EQ(game.race.positionHistory[size_t(lap) + 1][size_t(car.car)],
                      entry.position - 1);
            if (entry.running) {
                EXPECT_EQ(row.position, std::to_string(entry.position));
                EXPECT_EQ(row.time, formatRaceTime(entry.totalTime)) << car.driver << lap;
                // The pits column is the running count of stops up to and including this lap.
                int stopsSoFar = 0;
                for (int n = 0; n <= lap; ++n)
                    stopsSoFar += car.laps[size_t(n)].pitted;
                EXPECT_EQ(row.pits, std::to_string(stopsSoFar));
            } else {
                // A retired car's row shows a dash for its place and the cause in the time column,
                // from its retirement lap on.
                EXPECT_EQ(row.position, "-");
                EXPECT_EQ(row.time, car.retireCause);
                EXPECT_GE(lap + 1, car.retiredLap);
            }
        }
        EXPECT_EQ(car.pitStops(), game.race.pitCount[size_t(car.car)]);
        EXPECT_EQ(car.retiredLap != 0, game.race.carState[size_t(car.car)] != 0);
        if (car.retiredLap != 0) {
            EXPECT_EQ(car.retireCause, game.state.retireCause[size_t(car.car)]);
        }
        EXPECT_EQ(car.points, game.race.racePoints[size_t(car.car)]);
        stops += car.pitStops();
        retirements += car.retiredLap != 0;
    }
    // These checks depend on the run's draws: with no stop or no retirement, the branches above
    // would go unchecked.
    EXPECT_GT(stops, 0) << "the race should have stops to check";
    EXPECT_GT(retirements, 0) << "the race should have retirements to check";

    // The orders, with the lap they were given on; the called-in car stopped after it.
    ASSERT_EQ(record.orders().size(), 2u);
    EXPECT_EQ(record.orders()[0].lap, 10);
    EXPECT_EQ(record.orders()[0].seat, 0);
    EXPECT_EQ(record.orders()[0].order, "ピットイン");
    EXPECT_EQ(record.orders()[1].order, "ペースアップ");
    // The order was given during lap 10, so the stop may fall on lap entry 10 or 11.
    EXPECT_TRUE(record.car(0).laps[11].pitted || record.car(0).laps[10].pitted);

    // The management screen offers the report of this race until the next weekend.
    EXPECT_TRUE(game.screens.main.enabled(main_screen::kRaceReport));
    // Starting the next weekend begins a new record, which holds no orders yet.
    game.showForm(kRaceForm);
    game.click(race_screen::kStart);
    EXPECT_EQ(game.raceRecord.orders().size(), 0u);
}

TEST_F(RaceRecordTest, ALoadedGameForgetsTheLastRaceAndClosesItsReport) {
    // A temporary folder becomes the app folder, so the save goes there.
    TempFolder folder;
    game.state.appFolder = folder.path();
    ASSERT_TRUE(saveGame(game));
    // The race runs after the save, so loading must discard it.
    game.click(race_screen::kStart);
    ASSERT_TRUE(game.click(main_screen::kRaceReport));
    ASSERT_TRUE(game.screens.raceReport.shown());
    game.showForm(kSettingsForm);
    // The queued answer confirms the prompt to give up the race not in the save.
    host.answers.push_back(true); // the race run since the save is given up
    ASSERT_TRUE(game.click(settings_screen::kLoad));
    EXPECT_TRUE(game.raceRecord.empty());
    EXPECT_FALSE(game.isLoaded(kRaceReportForm));
    EXPECT_FALSE(game.screens.main.enabled(main_screen::kRaceReport));
}

TEST_F(RaceRecordTest, IsEmptyAndItsReportDisabledBeforeTheFirstRace) {
    game.showForm(kMainForm);
    EXPECT_TRUE(game.raceRecord.empty());
    EXPECT_FALSE(game.screens.main.enabled(main_screen::kRaceReport));
    // Skip and report on the race screen are also off before any race.
    EXPECT_FALSE(game.screens.race.enabled(race_screen::kSkip));
    EXPECT_FALSE(game.screens.race.enabled(race_screen::kReport));
}

} // namespace
} // namespace velora::test
