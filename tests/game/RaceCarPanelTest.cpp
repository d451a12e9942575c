// The car panel step: one wait per rank, tyre wear with its warning and failure,
// the marker colours, and the retired cars' slot.
#include "RaceFixture.h"
#include "engine/race/TyreWear.h"
#include "presentation/race/TimingBoard.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora::test {
namespace {

// Every car is levelled and car r is put at rank r, so in these cases a rank and a car number are
// the same.
class RaceCarPanel : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        makeCarsEqual(); // tyre devFactor 1.0
        for (int r = 0; r < 20; ++r)
            game.race.order[r] = static_cast<int16_t>(r);
    }
};

// Each panel step adds 0.0005 to the car's wear. A starting wear of 0.0200 to 0.0290 sets radio
// code 20 and the car keeps running. At 0.0300 and above it sets code 21 and state 1, which
// retires the car with the tyre cause. For example, 0.0190 becomes 0.0195 and triggers nothing.
TEST_F(RaceCarPanel, WornTyresWarnThenFail) {
    struct Case {
        double wearBefore;
        int radio, state;
    } cases[] = {{0.0100, 0, 0},  {0.0190, 0, 0},  {0.0200, 20, 0},
                 {0.0290, 20, 0}, {0.0300, 21, 1}, {0.0400, 21, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wearBefore);
        // Clears the car's state and codes at the start of each case, so a failure from the last
        // case doesn't carry into this one.
        game.race.carState[4] = 0;
        game.race.radioCode[4] = game.race.eventCode[4] = 0;
        game.race.tyreWear[4] = c.wearBefore;
        panelStep(WatchedRace(game).run(), 4);
        // Compares as doubles with tolerance, because the sum of the two decimals isn't exact.
        EXPECT_DOUBLE_EQ(game.race.tyreWear[4], c.wearBefore + 0.0005);
        EXPECT_EQ(game.race.radioCode[4], c.radio);
        EXPECT_EQ(game.race.carState[4], c.state);
        EXPECT_EQ(game.race.pendingTyreRadio[4], c.radio);
        if (c.state == 1) {
            EXPECT_EQ(game.race.eventCode[4], 21);
            EXPECT_EQ(game.state.retireCause[4], "タイヤ");
        }
    }
}

// The marker is blue for rank 0, red for rank 1 and yellow from rank 2 on. It is drawn on
// Label16(rank mod 2), so consecutive ranks switch between two labels.
TEST_F(RaceCarPanel, MarkerColoursAndFreshTyres) {
    const std::tuple<int, uint32_t> cases[] = {{0, kBlue}, {1, kRed}, {2, kYellow}, {3, kYellow}};
    for (auto [rank, colour] : cases) {
        SCOPED_TRACE(rank);
        panelStep(WatchedRace(game).run(), rank);
        EXPECT_EQ(game.screens.race.get("Label16(" + std::to_string(rank % 2) + ")").backColor,
                  colour);
    }
    // A car that pitted this lap shows its team panel in green, gets fresh tyres (wear 0) and has
    // its pitted flag cleared.
    game.race.pittedNow[5] = 1;
    panelStep(WatchedRace(game).run(), 5);
    EXPECT_EQ(game.screens.race.get(race_screen::kPanelTeam[1]).backColor, kGreen);
    EXPECT_EQ(game.race.tyreWear[5], 0);
    EXPECT_EQ(game.race.pittedNow[5], 0);
    // Five panel steps ran in this test (four ranks, then car 5), and each waited the fixture's
    // stepWait of 1200 once.
    EXPECT_EQ(host.waits, std::vector<long>(5, 1200));
}

// The duringWait hooks read the screen in the middle of each step's wait, while that car's panel
// is up.
TEST_F(RaceCarPanel, ShowsTheCarDuringItsWaitAndTheRetiredSlotForRetiredCars) {
    bool slotShown = false, gapShown = false, retiredShown = false, gapWithRetired = true;
    std::string name;
    host.duringWait[0] = [&] {
        slotShown = game.screens.race.get(race_screen::kPanelPhoto[1]).visible;
        gapShown = game.screens.race.get(race_screen::kGap).visible;
        name = game.screens.race.text(race_screen::kPanelDriver[1]);
    };
    host.duringWait[1] = [&] {
        retiredShown = game.screens.race.get(race_screen::kPanelPhoto[2]).visible;
        gapWithRetired = game.screens.race.get(race_screen::kGap).visible;
    };
    panelStep(WatchedRace(game).run(), 3);
    // State 2 is a car that retired earlier. Its wear stays at 0.01 and is not advanced.
    game.race.carState[6] = 2;
    game.race.tyreWear[6] = 0.01;
    panelStep(WatchedRace(game).run(), 6);
    EXPECT_TRUE(slotShown);
    EXPECT_TRUE(gapShown);
    EXPECT_FALSE(gapWithRetired);
    EXPECT_EQ(name, "ブレンナー");
    EXPECT_TRUE(retiredShown);
    EXPECT_EQ(game.race.tyreWear[6], 0.01);
    // Once the wait ends, the retired slot is hidden again.
    EXPECT_FALSE(game.screens.race.get(race_screen::kPanelPhoto[2]).visible);
    EXPECT_EQ(game.screens.race.get(race_screen::kPanelCar[1]).picture, game.teamPicture(1));
}

} // namespace
} // namespace velora::test
