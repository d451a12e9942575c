// The standings views: row formats, the order the sorted list gives, the season
// pickers and the season-by-season records.
#include "presentation/management/Standings.h"
#include "FakeHost.h"
#include "presentation/screens/MainScreenControls.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

// Team names by index; the tests below expect these names in the rows they check.
const char* const kTeamNames[kTeams] = {"FERRY",    "WILLS",  "MACLANE", "RENO",   "BER",
                                        "SOUTHBER", "JACKER", "TONODA",  "JOUDAN", "MINOLDY"};

class StandingsTest : public ::testing::Test {
protected:
    test::FakeHost host;
    Game game{host};
    ScreenModel& screen = game.screens.main;

    // Engine e is named "E" + e. Team t has engine t this season and 11 − t last season. Driver d
    // drives for team d mod 10 now and (d + 1) mod 10 last season, so driver 13 is with RENO now
    // and was with BER last season.
    void SetUp() override {
        for (int e = 0; e < kEngines; ++e)
            game.tables.engines[e].name = "E" + std::to_string(e);
        game.tables.engines[kNoEngine].name = "-----";
        for (int t = 0; t < kTeams; ++t) {
            game.team(t).name = kTeamNames[t];
            game.team(t).engineHistory[0] = t;
            game.team(t).engineHistory[1] = 11 - t;
        }
        game.team(kNoTeam).name = "-----";
        game.team(kNoTeam).engineHistory.fill(kNoEngine);
        for (int d = 0; d < kDrivers; ++d) {
            game.driver(d).name = "D" + std::to_string(100 + d);
            game.driver(d).teamHistory[0] = static_cast<int16_t>(d % kTeams);
            game.driver(d).teamHistory[1] = static_cast<int16_t>((d + 1) % kTeams);
        }
        // Opens the main form and enables the two season pickers and the two record choosers that
        // the tests below press and choose.
        game.showForm(kMainForm);
        for (MainControl c : {main_screen::kOlderSeason, main_screen::kNewerSeason,
                              main_screen::kTeamRecord, main_screen::kDriverRecord})
            screen.setEnabled(c, true);
    }

    std::vector<std::string> shown() const { return screen.get(main_screen::kStandingsList).items; }
};

// Points are padded to three characters before "---", and a four-figure score just widens the row.
// A driver row adds that season's team and the team's engine for that season: driver 13 one season
// back is with BER, whose engine then was 11 − 4 = 7, giving "BER・E7". The no-team entry shows
// "-----" twice.
TEST_F(StandingsTest, RowFormats) {
    game.team(3).pointsHistory[0] = 7;
    game.team(3).pointsHistory[2] = 1234;
    game.team(3).engineHistory[2] = 2.5; // a maker index is rounded half to even
    game.driver(13).pointsHistory[1] = 42;
    game.driver(13).teamHistory[2] = kNoTeam;
    struct RowCase {
        std::string actual;
        const char* expected;
    };
    const std::vector<RowCase> cases = {
        {constructorRow(game, 3, 0), "  7---RENO・E3"},
        {constructorRow(game, 3, 1), "  0---RENO・E8"},
        {constructorRow(game, 3, 2), "1234---RENO・E2"},
        {driverRow(game, 13, 0), "  0---D113  (RENO・E3)"},
        {driverRow(game, 13, 1), " 42---D113  (BER・E7)"},
        {driverRow(game, 13, 2), "  0---D113  (-----・-----)"},
        {teamRecordRow(game, 3, 2), "  2年前1234---(エンジン：E2)"},
        {teamRecordRow(game, 3, 1), "  1年前  0---(エンジン：E8)"},
        {driverRecordRow(game, 13, 1), "  1年前 42---(BER・E7)"},
        {driverRecordRow(game, 13, 2), "  2年前  0---(-----・-----)"},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// Highest first for points up to 999; equal points by reverse name order; a
// four-figure score sorts by its text, not its value.
TEST_F(StandingsTest, ConstructorsInDescendingTextOrder) {
    // Descending text order: "999" beats "1000" because '9' beats '1', "1000" beats "100" by being
    // longer, and " 45" comes below both because a blank sorts before a digit. The two teams on 12
    // are ordered by reverse name, so WILLS comes before MACLANE.
    const int16_t points[kTeams] = {5, 12, 12, 100, 0, 9, 0, 45, 1000, 999};
    for (int t = 0; t < kTeams; ++t)
        game.team(t).pointsHistory[0] = points[t];
    ASSERT_TRUE(game.click(main_screen::kConstructorsStandings));
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "999---MINOLDY・E9",
                           "1000---JOUDAN・E8",
                           "100---RENO・E3",
                           " 45---TONODA・E7",
                           " 12---WILLS・E1",
                           " 12---MACLANE・E2",
                           "  9---SOUTHBER・E5",
                           "  5---FERRY・E0",
                           "  0---JACKER・E6",
                           "  0---BER・E4",
                       }));
    // The hidden sorter holds the same ten rows but is never shown.
    EXPECT_EQ(screen.get(main_screen::kStandingsSorter).items.size(), 10u);
    EXPECT_FALSE(screen.get(main_screen::kStandingsSorter).visible);
}

// Driver 35 is past the thirty listed, so its 500 points never appear. Drivers 29..10 fill rows
// 0..19, since " 10".." 29" each start with one blank, and "  9", with two blanks, comes next at
// row 20.
TEST_F(StandingsTest, DriversTableListsDriversZeroToTwentyNine) {
    for (int d = 0; d < kDrivers; ++d)
        game.driver(d).pointsHistory[0] = static_cast<int16_t>(d);
    game.driver(35).name = "NOT A DRIVER";
    game.driver(35).pointsHistory[0] = 500;
    ASSERT_TRUE(game.click(main_screen::kDriversStandings));
    const auto rows = shown();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.front(), " 29---D129  (MINOLDY・E9)");
    EXPECT_EQ(rows[20], "  9---D109  (MINOLDY・E9)");
    EXPECT_EQ(rows.back(), "  0---D100  (FERRY・E0)");
}

// Choosing team 4 first puts BER on the team chooser; each standings button must put both choosers
// back to their captions and clear the team chooser's selection.
TEST_F(StandingsTest, StandingsButtonsResetTheRecordChoosers) {
    game.state.season = 3;
    for (MainControl button :
         {main_screen::kConstructorsStandings, main_screen::kDriversStandings}) {
        SCOPED_TRACE(button);
        game.choose(main_screen::kTeamRecord, 4);
        ASSERT_EQ(screen.text(main_screen::kTeamRecord), "BER");
        game.click(button);
        EXPECT_EQ(screen.text(main_screen::kTeamRecord), "チーム");
        EXPECT_EQ(screen.get(main_screen::kTeamRecord).listIndex, -1);
        EXPECT_EQ(screen.text(main_screen::kDriverRecord), "ドライバー");
        EXPECT_EQ(shown().size(), button == main_screen::kConstructorsStandings ? 10u : 30u);
    }
}

// One browsing run: the season being played, the season shown at the start, the picker pressed,
// how often it is pressed, and the season and frame caption expected at the end.
struct BrowseCase {
    const char* name;
    int season;
    int startAt;
    MainControl button;
    int presses;
    int expected;
    const char* caption;
};

// "<<" goes back at most to the oldest season played and never past 19; ">>" comes
// forward to this season. Both show the constructors' table of the season shown.
TEST_F(StandingsTest, SeasonPickersStepWithinTheSeasonsKept) {
    // "<<" stops at the smaller of season − 1 and 19, and ">>" stops at 0. A caption of 0 reads as
    // this season, and any other n reads as "nシーズン前".
    const std::vector<BrowseCase> cases = {
        {"first season: nothing older", 1, 0, main_screen::kOlderSeason, 1, 0, "今シーズン"},
        {"third season, back twice", 3, 0, main_screen::kOlderSeason, 2, 2, "2シーズン前"},
        {"third season, back three times", 3, 0, main_screen::kOlderSeason, 3, 2, "2シーズン前"},
        {"season 25, thirty presses stop at 19", 25, 0, main_screen::kOlderSeason, 30, 19,
         "19シーズン前"},
        {"forward from 19", 25, 19, main_screen::kNewerSeason, 1, 18, "18シーズン前"},
        {"forward from 1 to this season", 25, 1, main_screen::kNewerSeason, 1, 0, "今シーズン"},
        {"forward stays at this season", 25, 0, main_screen::kNewerSeason, 2, 0, "今シーズン"},
    };
    for (const BrowseCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.state.season = static_cast<int16_t>(c.season);
        game.mainVars.viewedSeason = static_cast<int16_t>(c.startAt);
        // Starting from the drivers' thirty rows shows that a picker press puts the constructors'
        // ten rows in their place.
        game.click(main_screen::kDriversStandings); // the drivers' view is replaced
        for (int i = 0; i < c.presses; ++i)
            ASSERT_TRUE(game.click(c.button));
        EXPECT_EQ(game.mainVars.viewedSeason, c.expected);
        EXPECT_EQ(screen.text(main_screen::kStandingsFrame), c.caption);
        EXPECT_EQ(shown().size(), 10u);
        // Every team has 0 points in every season here, so BER is last by reverse name, and its
        // row must match constructorRow for the season reached.
        EXPECT_EQ(shown().back(), constructorRow(game, 4, c.expected)); // all on 0: BER last
    }
}

TEST_F(StandingsTest, SeasonShownInTheConstructorsView) {
    game.state.season = 2;
    game.team(6).pointsHistory[1] = 30; // engine of last season: 11 − 6
    game.team(6).pointsHistory[0] = 2;
    game.team(1).pointsHistory[0] = 8;
    // In season 2 "<<" goes to last season, where JACKER leads on 30 points; ">>" returns to this
    // season, where WILLS leads on 8.
    game.click(main_screen::kOlderSeason);
    EXPECT_EQ(shown().front(), " 30---JACKER・E5");
    game.click(main_screen::kNewerSeason);
    EXPECT_EQ(shown().front(), "  8---WILLS・E1");
}

// There is one record row per earlier season, up to 19. The first row is last season: team 2's
// engine then was 11 − 2 = 9, and driver 12 was with team 3, RENO, on engine 8 and 0 points.
// Choosing either record puts the other chooser back to its caption.
TEST_F(StandingsTest, RecordsListEveryEarlierSeasonUpToNineteen) {
    struct RecordCase {
        int season;
        size_t rows;
    };
    for (const RecordCase& c : std::vector<RecordCase>{{1, 0}, {3, 2}, {20, 19}, {30, 19}}) {
        SCOPED_TRACE(c.season);
        game.state.season = static_cast<int16_t>(c.season);
        game.team(2).pointsHistory[1] = 17;
        ASSERT_TRUE(game.choose(main_screen::kTeamRecord, 2));
        EXPECT_EQ(screen.text(main_screen::kDriverRecord), "ドライバー");
        ASSERT_EQ(shown().size(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(shown()[0], "  1年前 17---(エンジン：E9)");
            EXPECT_EQ(shown().back(), teamRecordRow(game, 2, static_cast<int>(c.rows)));
        }
        ASSERT_TRUE(game.choose(main_screen::kDriverRecord, 12));
        EXPECT_EQ(screen.text(main_screen::kTeamRecord), "チーム");
        EXPECT_EQ(screen.get(main_screen::kTeamRecord).listIndex, -1);
        ASSERT_EQ(shown().size(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(shown()[0], "  1年前  0---(RENO・E8)");
        }
    }
}

} // namespace
} // namespace velora
