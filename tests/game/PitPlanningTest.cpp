// The rivals' pit-stop plans and the hand-over to the race window.
#include "engine/team/PitPlanning.h"
#include "RaceFixture.h"
#include "presentation/race/RaceScreen.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora::test {
namespace {

TEST(PitPlanningStint, SplitsTheRaceIntoEqualStints) {
    const std::tuple<int16_t, int16_t, double> cases[] = {{58, 2, 19}, {53, 3, 13}, {58, 1, 29},
                                                          {44, 3, 11}, {58, 0, 58}, {5, 3, 1}};
    for (auto [laps, stops, stint] : cases) {
        SCOPED_TRACE(laps * 10 + stops);
        EXPECT_EQ(stintLength(laps, stops), stint);
    }
    EXPECT_EQ(stintLength(58, -1), 0); // no division by zero
}

class PitPlanning : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        game.showForm(kMainForm);
        game.showForm(kSettingsForm);
        game.state.playerTeam = 0; // a new game's loading resets it
    }
};

TEST_F(PitPlanning, DrawsStopsPerTeamWithOneShiftForAllItsStops) {
    // Team by team: the count draw (× 10 rounded half to even, mod 3, + 1), then the shift
    // draw (Int(× 10) mod 3). Team 0 is the player's: no count draw, no plan.
    struct Case {
        int team;
        float countDraw, shiftDraw;
        int16_t count, lap1, lap2, lap3;
    } cases[] = {
        {1, 0.05f, 0.0f, 1, 29, 0, 0},    // 0.5 → 0: one stop; r = 0
        {2, 0.15f, 0.25f, 3, 16, 30, 44}, // 1.5 → 2: three stops (stint 14); r = 2
        {3, 0.1f, 0.1f, 2, 20, 39, 0},    // 1: two stops (stint 19); r = 1
        {4, 0.25f, 0.39f, 3, 14, 28, 42}, // 2.5 → 2; r = 0 (3 mod 3)
        {5, 0.0f, 0.0f, 1, 29, 0, 0},     {6, 0.0f, 0.0f, 1, 29, 0, 0},
        {7, 0.0f, 0.0f, 1, 29, 0, 0},     {8, 0.0f, 0.0f, 1, 29, 0, 0},
        {9, 0.35f, 0.99f, 2, 19, 38, 0}, // 3.5 → 4: two stops; Int(9.9) = 9 → 0
    };
    game.team(0).pitLap1 = 7;  // a stale plan on the player's team never fires
    game.team(3).pitLap3 = 55; // nor a stale third stop of a smaller plan
    for (const Case& c : cases)
        queueDraw(game, c.countDraw);
    for (const Case& c : cases)
        queueDraw(game, c.shiftDraw);
    goToRaceWeekend(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        const TeamRecord& t = game.team(c.team);
        EXPECT_EQ(t.pitPlanCount, c.count);
        EXPECT_EQ(t.pitLap1, c.lap1);
        EXPECT_EQ(t.pitLap2, c.lap2);
        EXPECT_EQ(t.pitLap3, c.lap3);
    }
    EXPECT_EQ(game.team(0).pitLap1, 0);
    EXPECT_EQ(game.team(0).pitPlanCount, 0);
}

TEST_F(PitPlanning, OpensTheRaceWindowAndClosesTheManagementScreen) {
    game.screens.main.addItem(main_screen::kStandingsSorter, "old line");
    goToRaceWeekend(game);
    EXPECT_TRUE(game.isLoaded(kRaceForm));
    EXPECT_TRUE(game.screens.race.shown());
    EXPECT_FALSE(game.isLoaded(kMainForm));
    EXPECT_FALSE(game.isLoaded(kSettingsForm));
    EXPECT_TRUE(game.screens.main.get(main_screen::kStandingsSorter).items.empty());
}

} // namespace
} // namespace velora::test
