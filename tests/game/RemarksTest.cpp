// The drivers' season-end opinions and the test-driver shuffle.
#include "SeasonWorld.h"

#include "presentation/management/Remarks.h"
#include "presentation/screens/MainScreenControls.h"

namespace velora::test {
namespace {

// One row covers all three seats. The driver's points over the team's points give his share, and
// condition gives his form. Each seat has its own expected line.
struct RemarkCase {
    const char* what;
    int16_t driverPoints;
    int16_t teamPoints;
    double condition;
    const char* first;
    const char* second;
    const char* test;
};

// Shown thresholds: a share of half or more is high (30/60 is high, 29/60 is low). A condition of
// 1.003 or more counts as poor form and anything below counts as good. Zero points for the team or
// for the driver puts everyone in the case with no share.
const RemarkCase kRemarkCases[] = {
    {"half the points exactly is a high share, poor form at 1.003 exactly", 30, 60, 1.003,
     "僕の潜在能力はもっと高い。これから本領を発揮できる。残留させてくれないか。",
     "僕の潜在能力はもっと高い。来シーズンは僕をファーストドライバーとしてくれ！",
     "なぜ僕がテストドライバー扱いなんだ！このままで終わりたくない！"},
    {"high share, good form just under 1.003", 31, 60, 1.0029,
     "このチームには僕が必要だ。残留させてくれないか。",
     "このチームには僕が必要だ。僕をファーストドライバーとしてくれ！",
     "なぜ僕がテストドライバー扱いなんだ！僕はこのチームを出たい。"},
    {"just under half is a low share, poor form", 29, 60, 1.01,
     "チームと一緒にもっと成長していきたい。残留させてくれないか。",
     "チームと一緒にもっと成長していきたい。残留させてくれないか。",
     "チームと一緒にもっと成長していきたい。残留させてくれないか。"},
    {"low share, good form", 1, 60, 0.99,
     "来シーズンはもっと活躍できそうだ。残留させてくれないか。",
     "来期はもっと活躍するよ。残留させてくれないか。",
     "来期はもっと活躍するよ。正ドライバーとして残留させてくれないか。"},
    {"a team on 0 points puts every driver in case none, good form", 12, 0, 1.0,
     "僕の実力にマシンやチームがついて来てくれていない。僕はこのチームを出たい。",
     "僕の実力にマシンやチームがついて来てくれていない。僕はこのチームを出たい。",
     "僕の実力にチームが無視しているとしか思えない。僕はこのチームを出たいね。"},
    {"a driver on 0 points is in case none, poor form", 0, 60, 1.003,
     "チームと一緒に成長していきたい。残留させてくれないか。",
     "チームと一緒に成長していきたい。残留させてくれないか。。",
     "チームと一緒に成長していきたい。残留させてくれないか。"},
};

using Remarks = SeasonWorld;

// All three drivers get the same points and condition, so any difference between the lines comes
// from the seat alone.
TEST_F(Remarks, EachSeatSpeaksByShareAndForm) {
    for (const RemarkCase& c : kRemarkCases) {
        SCOPED_TRACE(c.what);
        player().pointsHistory[0] = c.teamPoints;
        // Indexes are read from the player's team on each pass, so the three seats always get the
        // current values.
        for (int d : {player().firstDriver, player().secondDriver, player().testDriver}) {
            game.driver(d).pointsHistory[0] = c.driverPoints;
            game.driver(d).condition = c.condition;
        }
        firstDriverOpinion(game);
        secondDriverOpinion(game);
        testDriverOpinion(game);
        EXPECT_EQ(said(main_screen::kFirstDriverSpeech), c.first);
        EXPECT_EQ(said(main_screen::kSecondDriverSpeech), c.second);
        EXPECT_EQ(said(main_screen::kTestDriverSpeech), c.test);
    }
}

// The points are set on entries 22 and 25 before the exchange. After it, entry 22 holds driver 25
// with 40 of the team's 60 points, a high share, so the test-driver line is the high-share one and
// not the line for a driver with no points.
TEST_F(Remarks, TheRemarkIsAboutThePersonNowInTheSeat) {
    player().pointsHistory[0] = 60;
    game.driver(22).pointsHistory[0] = 0;  // the player's test driver, no points
    game.driver(25).pointsHistory[0] = 40; // another team's test driver, high share
    exchangeDriversKeepingSeats(game, 22, 25);
    ASSERT_EQ(game.driver(22).driverNo, 25);
    testDriverOpinion(game);
    EXPECT_EQ(said(main_screen::kTestDriverSpeech),
              "なぜ僕がテストドライバー扱いなんだ！僕はこのチームを出たい。");
}

// An exchange carries the person: name, condition, points and every teamHistory entry past index
// 0. Index 0 stays with the entry as the seat's team, so entry 22 keeps team 2 and entry 25 keeps
// team 5.
TEST_F(Remarks, AnExchangeMovesThePeopleButNotTheSeats) {
    game.driver(22).pointsHistory[0] = 7;
    game.driver(22).teamHistory[1] = 9;
    game.driver(25).condition = 1.02;
    exchangeDriversKeepingSeats(game, 22, 25);
    EXPECT_EQ(game.driver(22).name, "D25");
    EXPECT_EQ(game.driver(22).condition, 1.02);
    EXPECT_EQ(game.driver(22).teamHistory[0], 2) << "the seat stays with team 2";
    EXPECT_EQ(game.driver(25).name, "D22");
    EXPECT_EQ(game.driver(25).pointsHistory[0], 7);
    EXPECT_EQ(game.driver(25).teamHistory[1], 9) << "the person's history goes with him";
    EXPECT_EQ(game.driver(25).teamHistory[0], 5);
}

// The draws are taken in pairs. In these tables a draw d picks entry 20 plus the whole tenths of
// d, so .05 is entry 20 and .75 is entry 27. Each pair swaps the people in those two entries.
struct ShuffleCase {
    const char* what;
    std::initializer_list<float> draws; // two per round of the shuffle, ten rounds
    std::array<int, 10> peopleInSeats;  // driverNo found in entries 20..29 afterwards
    const char* remark;
};

// Traced for the second row: .05/.95 swaps entries 20 and 29, and .35/.45 swaps 23 and 24. Then
// .05/.35 swaps 20 and 23, leaving person 24 in entry 20 and person 29 in entry 23. The equal
// pairs leave the rest alone, and the final .45/.45 keeps person 23 in entry 24.
const ShuffleCase kShuffles[] = {
    {"nobody moves when each pair draws the same entry",
     {.05f, .05f, .15f, .15f, .25f, .25f, .35f, .35f, .45f, .45f,
      .55f, .55f, .65f, .65f, .75f, .75f, .85f, .85f, .95f, .95f},
     {20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
     "もう１シーズンチャンスをくれないか。活躍してみせるよ。"},
    {"rivals trade among themselves and the player's test driver stays",
     {.05f, .95f, .35f, .45f, .15f, .15f, .05f, .35f, .55f, .55f,
      .65f, .65f, .75f, .75f, .85f, .85f, .95f, .95f, .45f, .45f},
     {24, 21, 22, 29, 23, 25, 26, 27, 28, 20},
     "もう１シーズンチャンスをくれないか。活躍してみせるよ。"},
    {"the player's test driver is traded away",
     {.25f, .75f, .05f, .05f, .15f, .15f, .35f, .35f, .45f, .45f,
      .55f, .55f, .65f, .65f, .75f, .75f, .85f, .85f, .95f, .95f},
     {20, 21, 27, 23, 24, 25, 26, 22, 28, 29},
     "あなたのチームでやっていきたい。是非使ってくれないか。"},
    {"traded away and back again counts as staying",
     {.25f, .75f, .75f, .25f, .15f, .15f, .35f, .35f, .45f, .45f,
      .55f, .55f, .65f, .65f, .75f, .75f, .85f, .85f, .95f, .95f},
     {20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
     "もう１シーズンチャンスをくれないか。活躍してみせるよ。"},
};

// Each row checks who sits where, that the seats keep their teams, the contract flags, and the
// remark, name and picture shown for entry 22, the player's test driver.
TEST_F(Remarks, ShuffleOfTestDriversWithGivenDraws) {
    for (const ShuffleCase& c : kShuffles) {
        SCOPED_TRACE(c.what);
        // The pool is rebuilt because the previous row moved people. Entry i holds person i, named
        // "D" plus i, in seat team i − 20.
        for (int i = 20; i < 30; ++i) { // a fresh pool each time
            game.driver(i).driverNo = static_cast<int16_t>(i);
            game.driver(i).name = "D" + numberText(i);
            game.driver(i).teamHistory[0] = static_cast<int16_t>(i - 20);
        }
        // All flags start at 1, so the checks below show exactly which ones the shuffle cleared.
        game.mainVars.contracted.fill(1);
        // Queued draws are served before the generator, so the shuffle uses exactly the twenty
        // values in the row.
        game.random.queueDraws(c.draws);
        reshuffleTestDrivers(game);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(game.driver(20 + i).driverNo, c.peopleInSeats[i]) << "entry " << 20 + i;
            EXPECT_EQ(game.driver(20 + i).teamHistory[0], i)
                << "the seat of entry " << 20 + i << " stays";
            // Every test-driver entry except 22 loses its contract flag, whoever ends up there.
            EXPECT_EQ(game.mainVars.contracted[20 + i], 20 + i == 22 ? 1 : 0) << "entry " << 20 + i;
        }
        EXPECT_EQ(game.mainVars.contracted[5], 1) << "race drivers' flags are left alone";
        EXPECT_EQ(said(main_screen::kTestDriverSpeech), c.remark);
        // The name and picture shown come from whoever now sits in entry 22.
        EXPECT_EQ(said(main_screen::kTestDriverName), game.driver(22).name);
        EXPECT_EQ(game.screens.main.get(main_screen::kTestDriverPicture).picture,
                  game.driverPicture(22));
    }
}

} // namespace
} // namespace velora::test
