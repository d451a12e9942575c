// Position duels: who is shown ahead when this lap's times swap two cars.
#include "RaceFixture.h"
#include "engine/race/Duels.h"
#include "engine/race/RaceLap.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora::test {
namespace {

// On lap 3, car 6 is now at rank 2 with 5002000, just ahead of car 9 at rank 3 with 5002400. The
// previous lap's history had car 6 fourth and car 9 third, so this is a pass. Cars 2 and 3 take
// the two freed ranks.
class RaceDuel : public RaceFixture {
protected:
    static constexpr int kAttacker = 6; // ahead on this lap's time, behind last lap
    static constexpr int kDefender = 9;
    void SetUp() override {
        RaceFixture::SetUp();
        game.race.lapNo = 3;
        for (int r = 0; r < 20; ++r) {
            game.race.order[r] = static_cast<int16_t>(r);
            game.race.orderTime[r] = static_cast<double>(5000000 + 1000 * r);
            game.race.positionHistory[3][r] = static_cast<int16_t>(r);
        }
        game.race.order[2] = kAttacker, game.race.orderTime[2] = 5002000;
        game.race.order[3] = kDefender, game.race.orderTime[3] = 5002400;
        game.race.order[6] = 2, game.race.order[9] = 3;
        game.race.positionHistory[3][kAttacker] = 4;
        game.race.positionHistory[3][kDefender] = 3;
    }
};

// Each case gives the two ratings, the two draws queued for the duel, the defender's expected
// order time and the two expected event codes.
struct DuelCase {
    const char* what;
    double attackerRating, defenderRating;
    float u1, u2;
    double defenderTime;
    int attackerCode, defenderCode;
};

// A higher rating decides the duel whatever the draws are. With equal ratings the draws decide,
// and a tie goes to the attacker. When the attacker stays ahead, the defender's time is set behind
// the attacker's: 250 behind with both draws at 0.25, and 500 with both at 0.5. When the defender
// holds, he is put 500 ahead at 5001500 and the attacker gets code 130.
TEST_F(RaceDuel, EqualValuesGoToTheAttacker) {
    const DuelCase cases[] = {
        {"attacker stronger", 801, 800, 0.25f, 0.25f, 5002250, 0, 150},
        {"equal values", 800, 800, 0.5f, 0.5f, 5002500, 0, 150},
        {"defender holds", 800, 800, 0.5f, 0.25f, 5001500, 130, 0},
        {"rating beats the draws", 800, 801, 0.0f, 0.99f, 5002000, 130, 0},
    };
    for (const DuelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Calls SetUp again so every case starts from the same lap. Google Test runs it only once
        // per TEST_F.
        SetUp();
        game.race.eventCode.fill(0);
        game.driver(kAttacker).battleRating = c.attackerRating;
        game.driver(kDefender).battleRating = c.defenderRating;
        queueDraw(game, c.u1);
        queueDraw(game, c.u2);
        // The duel is checked at rank 3, the defender's rank, against the attacker at rank 2.
        positionDuel(WatchedRace(game).run(), 3);
        EXPECT_EQ(game.race.orderTime[3], c.defenderTime);
        // The attacker's order time is never changed, whoever wins.
        EXPECT_EQ(game.race.orderTime[2], 5002000);
        EXPECT_EQ(game.race.eventCode[kAttacker], c.attackerCode);
        EXPECT_EQ(game.race.eventCode[kDefender], c.defenderCode);
    }
}

// Each case changes one condition. With that change, the duel must leave the times and codes alone
// and take no draw.
TEST_F(RaceDuel, NoDuelInThePitsOutOfTheRaceOrWithoutAPass) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"attacker pitted", [&] { game.race.pittedNow[kAttacker] = 1; }},
        {"defender asked to pit", [&] { game.race.pitRequest[kDefender] = 1; }},
        {"defender retired", [&] { game.race.carState[kDefender] = 1; }},
        {"attacker retired earlier", [&] { game.race.carState[kAttacker] = 2; }},
        {"no pass", [&] { game.race.positionHistory[3][kAttacker] = 2; }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        SetUp();
        // Clears the flags so that only the case's own change differs from the base position.
        game.race.pittedNow.fill(0);
        game.race.pitRequest.fill(0);
        game.race.carState.fill(0);
        change();
        // Queues two 0.75 draws. The check at the end reads one back, to show the duel did not use
        // up what was queued.
        queueDraw(game, 0.75f, 2);
        positionDuel(WatchedRace(game).run(), 3);
        EXPECT_EQ(game.race.orderTime[3], 5002400);
        EXPECT_EQ(game.race.eventCode[kDefender], 0);
        EXPECT_EQ(game.random.draw(), 0.75f) << "no draw taken";
    }
}

// On total time, car 4 at 5002900 passes car 3 at 5003000. Car 3 is rated 900 against 800 and
// holds. After the second sort car 3 is still at rank 3 with 5002400, 500 ahead of 5002900, and
// car 4 gets code 130. The totals are not changed.
TEST_F(RaceDuel, HeldAttackerIsShownBehindAfterTheSecondSortWithTotalsUntouched) {
    makeCarsEqual();
    for (int k = 0; k < 20; ++k) {
        game.race.positionHistory[3][k] = static_cast<int16_t>(k);
        game.race.totalTime[k] = 5000000 + 1000 * k;
    }
    game.race.totalTime[4] = 5002900; // car 4 is faster than car 3 at 5003000 on time
    game.driver(3).battleRating = 900;
    queueDraw(game, 0.5f, 2);
    orderingPhase(WatchedRace(game).run());
    EXPECT_EQ(game.race.order[3], 3);
    EXPECT_EQ(game.race.order[4], 4);
    EXPECT_EQ(game.race.orderTime[3], 5002400); // 500 ms ahead of the attacker's time
    EXPECT_EQ(game.race.orderTime[4], 5002900);
    EXPECT_EQ(game.race.eventCode[4], 130);
    EXPECT_EQ(game.race.totalTime[3], 5003000);
}

// A whole lap: car 4 is faster than car 3 on time; the duel decides the order shown
// on the board and what the commentator says about the two of them.
TEST_F(RaceDuel, TheDuelsOutcomeReachesTheBoardAndTheCommentary) {
    // Each case sets the defender's rating, chooses whether this is the last lap, and gives the
    // car expected at rank 3 and the commentary lines expected at ranks 3 and 4.
    struct Case {
        const char* what;
        double defenderRating;
        bool lastLap;
        int carAtRank3;
        const char* line3;
        const char* line4;
    } cases[] = {
        {"held", 900, false, 3, "ミナミ、4位を維持しています。",
         "5位、キタが、 ミナミに押さえられた!"},
        {"passed", 800, false, 4, "キタ、順位を1つ上げて4位です！",
         "5位、ミナミ、キタ、 にパスされた!"},
        {"held to the flag", 900, true, 3, "ミナミ、4位でゴールです！",
         "キタはミナミに押さえられたまま5位でゴールです！"},
        {"passed at the end", 800, true, 4, "キタ、順位を1つ上げて4位でゴールです！",
         "ミナミは最後でキタにパスされ5位でゴールです！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        host.waits.clear();
        makeCarsEqual();
        game.driver(3).name = "ミナミ";
        game.driver(4).name = "キタ";
        game.driver(3).battleRating = c.defenderRating;
        // With 4 total laps, lap 3 is the last one, so the flag lines are used.
        game.race.totalLaps = c.lastLap ? 4 : 58;
        for (int k = 0; k < 20; ++k) {
            game.race.positionHistory[3][k] = static_cast<int16_t>(k);
            game.race.totalTime[k] = 5000000 + 1000 * k;
        }
        game.race.totalTime[4] = 5002900;
        game.race.prevTotal.fill(5000000); // laps of 85 s or more: no course record
        game.race.tyreWear.fill(0);
        std::vector<std::string> commentary;
        recordAtWaits(host, game, commentary, race_screen::kCommentary, 0, 20);
        // The draws are used in this order: six incident draws for each of the 20 cars, then one
        // lap-time draw per car, then the duel's two.
        queueDraw(game, 0.99f, 6 * 20); // no failures
        queueDraw(game, 0.0f, 20);      // every lap 85 s
        queueDraw(game, 0.5f, 2);       // the duel's two draws
        runRaceLap(WatchedRace(game).run());
        ASSERT_EQ(commentary.size(), 20u);
        EXPECT_EQ(game.race.order[3], c.carAtRank3);
        EXPECT_EQ(commentary[3], c.line3);
        EXPECT_EQ(commentary[4], c.line4);
        // The defender who holds shows "→" at rank 4, and the car that is passed shows "↓1".
        EXPECT_EQ(game.screens.race.text(race_screen::kBoardChange[4]),
                  c.carAtRank3 == 3 ? "→" : "↓1");
        // 5002900 plus the 85000 lap gives 5087900. The duel changes only the order times shown.
        EXPECT_EQ(game.race.totalTime[4], 5087900); // the duel leaves the totals alone
    }
}

// When totals are equal, the lower car number is ahead. Retired cars, at 9000000 in both states 1
// and 2, go last, with car 0 before car 1.
TEST_F(RaceDuel, EqualTotalsPutTheLowerCarNumberAheadAndRetiredCarsLast) {
    for (int k = 0; k < 20; ++k) {
        game.race.totalTime[k] = 5000000;
        game.race.positionHistory[3][k] = static_cast<int16_t>(k);
    }
    game.race.carState[1] = 2, game.race.totalTime[1] = 9000000;
    game.race.carState[0] = 1, game.race.totalTime[0] = 9000000;
    orderingPhase(WatchedRace(game).run());
    EXPECT_EQ(game.race.order[0], 2);
    EXPECT_EQ(game.race.order[17], 19);
    EXPECT_EQ(game.race.order[18], 0);
    EXPECT_EQ(game.race.order[19], 1);
}

} // namespace
} // namespace velora::test
