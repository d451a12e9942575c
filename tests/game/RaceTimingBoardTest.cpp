// The timing board's rows, colours and change marks, the gap label, and the live
// standings handed to the points window.
#include "RaceFixture.h"
#include "engine/race/RaceWeekend.h"
#include "presentation/race/TimingBoard.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/PointsControls.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora::test {
namespace {

using namespace race_screen;

// The board's columns from left to right, each a label per rank.
const RaceControl* const kColumns[] = {kBoardChange, kBoardPosition, kBoardDriver,    kBoardGap,
                                       kBoardTime,   kBoardPits,     kBoardTeamEngine};

TEST(RaceTimingBoardText, GapFormats) {
    const std::tuple<long long, const char*> board[] = {
        {1234, "+001.234"}, {0, "+000.000"}, {59999, "+059.999"}, {123456, "+123.456"}};
    for (auto [gap, text] : board)
        EXPECT_EQ(boardGapText(gap), text);
    EXPECT_EQ(gapLabelText(1234, 5000), "+ 1.234\n(+ 5.000)");
    EXPECT_EQ(gapLabelText(7, 123456), "+ 0.007\n(+ 123.456)");
}

class RaceTimingBoard : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        prepareWeekend(game);
        game.race.lapNo = 3;
        for (int r = 0; r < 20; ++r) {
            game.race.order[r] = static_cast<int16_t>(19 - r);
            game.race.orderTime[r] = static_cast<double>(300000 + 1234 * r);
            game.race.positionHistory[3][19 - r] = static_cast<int16_t>(r);
        }
        game.race.pitCount[18] = 2;
        resetBoardFrame(game);
    }
    std::vector<std::string> row(int r) {
        std::vector<std::string> cells;
        for (const RaceControl* column : kColumns)
            cells.push_back(game.screens.race.text(column[r]));
        return cells;
    }
    uint32_t color(const RaceControl* column, int r) {
        return game.screens.race.get(column[r]).backColor;
    }
};

TEST_F(RaceTimingBoard, RowsForLeaderFollowerAndRetiredCar) {
    game.race.carState[17] = 2;
    game.state.retireCause[17] = "ミッション";
    for (int r = 0; r < 3; ++r) {
        showBoardRow(game, r);
        showChangeMark(game, r);
    }
    EXPECT_EQ(row(0), (std::vector<std::string>{"→", "1", "ナジュ", "+000.000", "00h05:00:000", "0",
                                                "MINOLDY.COWORTH"}));
    EXPECT_EQ(row(1), (std::vector<std::string>{"→", "2", "カルデリ", "+001.234", "00h05:01:234",
                                                "2", "MINOLDY.COWORTH"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"R", "-", "ベルトーニ", "+---.---", "ミッション",
                                                "-", "JOUDAN.COWORTH"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"--", "-", "----------", "+---.---", "--:--:--:---",
                                                "-", "--------・--------"}));
    EXPECT_EQ(color(kBoardDriver, 0), kButtonShadow);
}

TEST_F(RaceTimingBoard, ChangeMarksAgainstThePreviousLap) {
    const std::tuple<int, int, const char*> cases[] = {
        {4, 2, "↑2"}, {2, 2, "→"}, {1, 4, "↓3"}, {19, 0, "↑19"}, {0, 19, "↓19"}};
    for (auto [before, now, mark] : cases) {
        SCOPED_TRACE(mark);
        game.race.positionHistory[3][game.race.order[now]] = static_cast<int16_t>(before);
        showChangeMark(game, now);
        EXPECT_EQ(game.screens.race.text(kBoardChange[now]), mark);
    }
}

TEST_F(RaceTimingBoard, PlayersColoursAndTheHomeDriversCyan) {
    game.race.order[5] = 0; // first driver: blue
    game.race.order[6] = 1; // second driver: red, but at home
    game.driver(1).nationality = "オーストラリア";
    showBoardRow(game, 5);
    showBoardRow(game, 6);
    for (const RaceControl* column : kColumns)
        EXPECT_EQ(color(column, 5), kBlue) << column[5];
    EXPECT_EQ(color(kBoardTeamEngine, 6), kRed);
    EXPECT_EQ(color(kBoardDriver, 6), kCyan);
}

TEST_F(RaceTimingBoard, GapLabelInQualifyingAndRace) {
    showGapLabel(game, 0, true);
    EXPECT_EQ(game.screens.race.text(race_screen::kGap), "00h05:00:000\nTOP");
    showGapLabel(game, 2, false);
    EXPECT_EQ(game.screens.race.text(race_screen::kGap), "+ 1.234\n(+ 2.468)");
}

TEST_F(RaceTimingBoard, StandingsRunFromMostPointsWithLaterNamesFirstOnTies) {
    for (int d = 0; d < 30; ++d)
        game.driver(d).pointsHistory[0] = 0;
    game.driver(4).pointsHistory[0] = 12;
    game.race.racePoints[4] = 10;
    game.driver(7).pointsHistory[0] = 100;
    game.driver(2).name = "Alpha";
    game.driver(3).name = "Beta";
    game.driver(2).pointsHistory[0] = 5;
    game.driver(3).pointsHistory[0] = 5;
    for (int t = 0; t < 10; ++t)
        game.team(t).pointsHistory[0] = 0;
    game.team(2).pointsHistory[0] = 12;
    showLiveStandings(game);
    const auto& drivers = game.screens.points.get(points_screen::kDriversList).items;
    ASSERT_EQ(drivers.size(), 30u);
    EXPECT_EQ(drivers[0], "100---フォンタナ  (RENO)");
    EXPECT_EQ(drivers[1], " 22---オルソン  (MACLANE)");
    EXPECT_EQ(drivers[2], "  5---Beta  (WILLS)");
    EXPECT_EQ(drivers[3], "  5---Alpha  (WILLS)");
    EXPECT_EQ(game.race.driverStandingLines[1], drivers[1]);
    const auto& teams = game.screens.points.get(points_screen::kConstructorsList).items;
    ASSERT_EQ(teams.size(), 10u);
    EXPECT_EQ(teams[0], " 22---MACLANE");
    EXPECT_TRUE(game.isLoaded(kPointsForm));
    EXPECT_FALSE(game.screens.points.shown());
}

// The player's two drivers and his team stand out in the points window; a team whose
// name only ends like his does not.
TEST_F(RaceTimingBoard, StandingsMarkThePlayersOwnLines) {
    game.team(3).name = "X" + game.playerTeam().name;
    showLiveStandings(game);
    const std::string ours = game.playerTeam().name;
    const struct {
        PointsControl list;
        std::string ending;
        size_t lines;
    } cases[] = {{points_screen::kDriversList, "  (" + ours + ")", 30},
                 {points_screen::kConstructorsList, "---" + ours, 10}};
    for (const auto& [list, ending, lines] : cases) {
        const Control& c = game.screens.points.get(list);
        ASSERT_EQ(c.items.size(), lines);
        for (size_t i = 0; i < c.items.size(); ++i) {
            const bool isMarked =
                std::binary_search(c.markedItems.begin(), c.markedItems.end(), static_cast<int>(i));
            EXPECT_EQ(isMarked, c.items[i].ends_with(ending)) << c.items[i];
        }
        EXPECT_FALSE(c.markedItems.empty());
    }
}

} // namespace
} // namespace velora::test
