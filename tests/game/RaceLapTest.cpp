// One race lap: incidents at their thresholds, timing with stops, the first-lap
// grid, points by position and the player's retirement.
#include "engine/race/RaceLap.h"
#include "RaceFixture.h"
#include "engine/race/LapTimeModel.h"
#include "engine/race/RaceWeekend.h"
#include "presentation/race/Orders.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora::test {
namespace {

// Every car is levelled, the weekend is prepared, and car r starts at rank r.
class RaceLap : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        makeCarsEqual();
        prepareWeekend(game);
        for (int r = 0; r < 20; ++r)
            game.race.order[r] = static_cast<int16_t>(r);
    }
    // Six high draws per running car: no failure fires.
    void queueQuietIncidents(int cars) { queueDraw(game, 0.99f, 6 * cars); }
};

// Car 0 takes these six draws first, in the listed order. The other cars take theirs afterwards.
struct IncidentCase {
    const char* what;
    float draws[6]; // course-out u1, u2, gearbox u1, u2, engine u1, u2
    int state;
    int code;
    const char* cause;
    int16_t paceLevel = 3;
};

// Each check fires when its draws give a value below the threshold. Course-out draws of 0.2 and 0
// give 2, below 3, but 0.3 gives 3, which does not fire. The checks run as course-out, gearbox,
// then engine, and a later failure overwrites an earlier one, so when all three fire the engine
// wins.
TEST_F(RaceLap, IncidentTestsFireBelowTheirThresholdsAndTheLaterOneStands) {
    // Car 0: paceLevel 3 × condition 1; gearbox 2 × chassis 1; engine 1 × 1.
    const IncidentCase cases[] = {
        {"none", {0.3f, 0, 0.99f, 0.99f, 0.99f, 0.99f}, 0, 0, ""},
        {"course-out at 2 < 3", {0.2f, 0, 0.99f, 0.99f, 0.99f, 0.99f}, 1, 40, "コースアウト"},
        {"gearbox at 1 < 2", {0.99f, 0.99f, 0.1f, 0, 0.99f, 0.99f}, 1, 30, "ミッション"},
        {"gearbox not at 2", {0.99f, 0.99f, 0.2f, 0, 0.99f, 0.99f}, 0, 0, ""},
        {"engine at 0 < 1", {0.99f, 0.99f, 0.99f, 0.99f, 0.09f, 0.0f}, 1, 10, "エンジン"},
        {"engine over gearbox over course-out", {0, 0, 0, 0, 0, 0}, 1, 10, "エンジン"},
        {"gearbox over course-out", {0, 0, 0, 0, 0.99f, 0.99f}, 1, 30, "ミッション"},
        // 4.9999995 as doubles (it would be 5 if the sum were taken in single precision)
        {"course-out at 4 < 5, added as doubles",
         {8388578.0f / 16777216, 1.0f / 16777216, 0.99f, 0.99f, 0.99f, 0.99f},
         1,
         40,
         "コースアウト",
         5},
    };
    for (const IncidentCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets car 0's state and cause for each case, because one failure would otherwise decide
        // every case after it.
        game.race.carState.fill(0);
        game.state.retireCause[0] = "";
        game.driver(0).paceLevel = c.paceLevel;
        game.team(0).gearboxRisk = 2;
        for (float d : c.draws)
            queueDraw(game, d);
        // The other 19 cars use up their six draws each without failing, which keeps car 1
        // running.
        queueQuietIncidents(19);
        incidentPhase(WatchedRace(game).run());
        EXPECT_EQ(game.race.carState[0], c.state);
        EXPECT_EQ(game.race.eventCode[0], c.code);
        // The radio code is always set to the same value as the event code.
        EXPECT_EQ(game.race.radioCode[0], c.code);
        EXPECT_EQ(game.state.retireCause[0], c.cause);
        EXPECT_EQ(game.race.carState[1], 0);
    }
}

// A state-1 car moves to state 2, and its event code and points are cleared. The six zero draws
// are queued after the 18 running cars' draws. If a retired car took draws, the later cars would
// get these zeros and fail, which the loop below checks does not happen.
TEST_F(RaceLap, RetiredCarsAgeAndDrawNothing) {
    game.race.carState[4] = 1;
    game.race.carState[9] = 2;
    game.race.eventCode[4] = 40;
    game.race.racePoints[4] = 6;
    queueQuietIncidents(18);
    queueDraw(game, 0.0f, 6); // would fail anyone if it were drawn for the retired cars
    incidentPhase(WatchedRace(game).run());
    EXPECT_EQ(game.race.carState[4], 2);
    EXPECT_EQ(game.race.carState[9], 2);
    EXPECT_EQ(game.race.eventCode[4], 0);
    EXPECT_EQ(game.race.racePoints[4], 0);
    for (int k : {0, 1, 2, 3, 5, 19})
        EXPECT_EQ(game.race.carState[k], 0) << k;
}

// Stops are requested on the lap before a plan lap: laps 18 and 37 for plan laps 19 and 38, and
// lap 40 for a third stop on 41. Lap 19 itself does not request one, lap 0 with plan lap 1 does
// not, and an all-zero plan never does. The request goes to both of team 3's cars and not to car
// 8.
TEST_F(RaceLap, PlannedStopsFireOnTheLapBeforeThePlanLap) {
    struct Case {
        int lapNo;
        int16_t plan[3];
        bool stops;
    } cases[] = {
        {18, {19, 38, 0}, true}, {37, {19, 38, 0}, true}, {19, {19, 38, 0}, false},
        {0, {1, 0, 0}, false},   {5, {0, 0, 0}, false},   {40, {13, 26, 41}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lapNo);
        game.race.pitRequest.fill(0);
        game.race.lapNo = static_cast<int16_t>(c.lapNo);
        TeamRecord& t = game.team(3); // cars 6 and 7
        t.pitLap1 = c.plan[0], t.pitLap2 = c.plan[1], t.pitLap3 = c.plan[2];
        queueQuietIncidents(20);
        incidentPhase(WatchedRace(game).run());
        EXPECT_EQ(game.race.pitRequest[6], c.stops);
        EXPECT_EQ(game.race.pitRequest[7], c.stops);
        EXPECT_EQ(game.race.pitRequest[8], 0);
    }
}

// A draw of 0.5 adds 500 to the 85000 base. A stop adds 25000 and resets the wear. Car 3's home
// discount applies to its tyre-worn time plus the 500, but car 2 gets no discount on its stop lap.
// A retired car's total is set to 9000000 and its pit request is left unserved.
TEST_F(RaceLap, TimingChargesTheStopAndFixesRetiredTotals) {
    game.driver(2).nationality = "オーストラリア"; // at home: 2 % off, but not on a stop lap
    game.driver(3).nationality = "オーストラリア";
    game.race.pitRequest[2] = 1;
    game.race.tyreWear[2] = 0.01;
    game.race.tyreWear[3] = 0.01;
    game.race.carState[5] = 2;
    game.race.pitRequest[5] = 1; // a retired car's request is never served
    game.race.totalTime.fill(1000);
    queueDraw(game, 0.5f, 20);
    timingPhase(WatchedRace(game).run());
    // 85000 × (1 + 2 × 0.01) = 86700 on worn tyres.
    EXPECT_EQ(game.race.totalTime[2], 1000 + 86700 + 25000 + 500);
    EXPECT_EQ(game.race.totalTime[3], 1000 + 85456); // (86700 + 500) × 0.98
    EXPECT_EQ(game.race.totalTime[4], 1000 + 85500);
    EXPECT_EQ(game.race.totalTime[5], 9000000);
    EXPECT_EQ(game.race.pitCount[2], 1);
    EXPECT_EQ(game.race.pitRequest[2], 0);
    EXPECT_EQ(game.race.pittedNow[2], 1);
    EXPECT_EQ(game.race.tyreWear[2], 0);
    EXPECT_EQ(game.race.pitCount[5], 0);
    EXPECT_EQ(game.race.pitRequest[5], 1);
    // The lap time text is the whole number of milliseconds.
    EXPECT_EQ(lapTimeText(game.race, 4), "85500");
}

// Places 1 to 8 score 10, 8, 6, 5, 4, 3, 2 and 1. Place 9 and everything after score nothing.
TEST(RacePoints, ByPosition) {
    const int expected[] = {10, 8, 6, 5, 4, 3, 2, 1, 0, 0};
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(pointsForPosition(p), expected[p - 1]) << p;
    EXPECT_EQ(pointsForPosition(20), 0);
}

// On the first lap each car starts from startGap plus 500 per grid rank. Zero draws give an 85000
// lap, so rank 3's total is 6000 + 1500 + 85000. The player's cars 0 and 1 finish the lap first
// and second and score 10 and 8. There is one wait per car.
TEST_F(RaceLap, FirstLapStartsFromTheGridAndScoresByPosition) {
    game.race.startGap = 6000;
    game.race.totalLaps = 58;
    std::vector<std::string> status;
    recordAtWaits(host, game, status, race_screen::kStatus, 0, 1);
    queueQuietIncidents(20);
    queueDraw(game, 0.0f, 20);
    runRaceLap(WatchedRace(game).run());
    EXPECT_EQ(status[0], "58/58");
    for (int r = 0; r < 20; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(game.race.order[r], r);
        EXPECT_EQ(game.race.totalTime[r], 6000 + 500 * r + 85000);
        EXPECT_EQ(game.race.lastLapTime[r], 6000 + 500 * r + 85000);
        EXPECT_EQ(game.race.positionHistory[1][r], r);
        EXPECT_EQ(game.race.racePoints[r], pointsForPosition(r + 1));
    }
    EXPECT_EQ(game.race.startGap, 16000);
    EXPECT_EQ(game.state.racePoints1, 10);
    EXPECT_EQ(game.state.racePoints2, 8);
    EXPECT_EQ(host.waits.size(), 20u);
}

// The player's car 0 goes off and drops to last place. It shows "R", loses its pace and pit
// buttons, and gets a dashed line in its lap list. The second car keeps its buttons.
TEST_F(RaceLap, PlayersRetiredDriverShowsRAndLosesHisOrders) {
    game.race.lapNo = 4;
    game.race.totalLaps = 58;
    game.race.totalTime.fill(400000);
    for (int k = 0; k < 20; ++k) {
        game.race.positionHistory[4][k] = static_cast<int16_t>(k);
        game.race.prevTotal[k] = 400000;
    }
    game.race.bestLap1 = game.race.bestLap2 = 1;
    for (RaceControl b :
         {race_screen::kPaceUp[0], race_screen::kPaceDown[0], race_screen::kPitIn[0],
          race_screen::kPaceUp[1], race_screen::kPaceDown[1], race_screen::kPitIn[1]})
        game.screens.race.setEnabled(b, true);
    std::vector<std::string> commentary, radio;
    for (size_t i = 0; i < 20; ++i)
        host.duringWait[i] = [&] {
            commentary.push_back(game.screens.race.text(race_screen::kCommentary));
            radio.push_back(game.screens.race.text(race_screen::kRadio[0]));
        };
    queueDraw(game, 0.0f, 2); // car 0 goes off
    queueDraw(game, 0.99f, 4);
    queueQuietIncidents(19);
    // Only 19 lap-time draws are queued, because the retired car takes none.
    queueDraw(game, 0.0f, 19);
    runRaceLap(WatchedRace(game).run());
    EXPECT_EQ(game.race.order[19], 0);
    EXPECT_EQ(commentary[19], "あ～!！ アーベル、 コースアウトしている！リタイアだ！");
    EXPECT_EQ(radio[19], "!!!!!!!!!!!");
    const ScreenModel& s = game.screens.race;
    EXPECT_EQ(s.text(race_screen::kPosition[0]), "R");
    EXPECT_EQ(s.text(race_screen::kBoardChange[19]), "R");
    EXPECT_EQ(s.text(race_screen::kBoardTime[19]), "コースアウト");
    EXPECT_EQ(s.text(race_screen::kBoardPosition[19]), "-");
    EXPECT_EQ(game.state.racePoints1, 11);
    EXPECT_EQ(game.race.racePoints[0], 0);
    for (RaceControl b :
         {race_screen::kPaceUp[0], race_screen::kPaceDown[0], race_screen::kPitIn[0]})
        EXPECT_FALSE(s.enabled(b)) << b;
    for (RaceControl b :
         {race_screen::kPaceUp[1], race_screen::kPaceDown[1], race_screen::kPitIn[1]})
        EXPECT_TRUE(s.enabled(b)) << b;
    EXPECT_EQ(s.get(race_screen::kLapList[0]).items.back(), " --------------");
    EXPECT_EQ(game.state.racePoints2, 10); // car 1 now leads
}

// The first wait's hook lowers the second car's pace once more from -4. That car then retires with
// the contact cause. On this lap it is still timed as running and announced at rank 1.
TEST_F(RaceLap, ACrashOrderedBeforeTheCarsTurnIsAnnouncedOnThatLapOnly) {
    game.race.lapNo = 4;
    game.race.totalLaps = 58;
    game.race.totalTime.fill(400000);
    for (int k = 0; k < 20; ++k) {
        game.race.positionHistory[4][k] = static_cast<int16_t>(k);
        game.race.prevTotal[k] = 400000;
    }
    game.race.orderLevel2 = -4;
    std::vector<std::string> commentary;
    // Forty hooks cover the 20 waits of each of the two laps run here.
    for (size_t i = 0; i < 40; ++i)
        host.duringWait[i] = [&, i] {
            if (i == 0)
                paceStep(game, 1, -1); // the owner slows the second car once more
            commentary.push_back(game.screens.race.text(race_screen::kCommentary));
        };
    queueQuietIncidents(20);
    queueDraw(game, 0.0f, 20);
    runRaceLap(WatchedRace(game).run());
    EXPECT_EQ(game.race.order[1], 1); // timed as running on this lap
    EXPECT_EQ(commentary[1], "あ～!！ ロドリゴ、 コースアウトしている！リタイアだ！");
    EXPECT_EQ(game.screens.race.text(race_screen::kRadio[1]), "・・・・・。");
    EXPECT_EQ(game.state.racePoints2, 11);
    EXPECT_EQ(game.state.retireCause[1], "接触");

    // On the next lap only 19 cars draw, and car 1 is ordered last with a total of 9000000.
    game.race.lapNo = 5;
    queueQuietIncidents(19);
    queueDraw(game, 0.0f, 19);
    runRaceLap(WatchedRace(game).run());
    EXPECT_EQ(game.race.order[19], 1);
    EXPECT_EQ(game.race.totalTime[1], 9000000);
    // Wait 39 is rank 19 on the second lap, where car 1 now sits, and its commentary line is
    // empty.
    EXPECT_EQ(commentary[39], ""); // retired earlier: the line is emptied
}

} // namespace
} // namespace velora::test
