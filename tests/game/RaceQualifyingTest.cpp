// Qualifying: the grid from one timed lap per car, its presentation and the start.
#include "RaceFixture.h"
#include "engine/race/Qualifying.h"
#include "engine/race/RaceOrder.h"
#include "engine/race/RaceWeekend.h"
#include "presentation/race/RadioLines.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora::test {
namespace {

class RaceQualifying : public RaceFixture {
protected:
    // Texts taken at waits: commentary at every wait of the run, and the two radio lines and the
    // gap panel at the twenty presentation waits only.
    std::vector<std::string> commentary, radio0, radio1, gaps;

    // Car k's draw decides its time: 85000 + Int(draw × 2000) with level cars.
    void qualify(const std::vector<float>& draws) {
        // Cars are made level before the weekend is prepared, so each car's time depends only on
        // its draw.
        makeCarsEqual();
        prepareWeekend(game);
        // One draw per car, queued in car order.
        for (float d : draws)
            queueDraw(game, d);
        recordAtWaits(host, game, commentary, race_screen::kCommentary, 0, 25);
        // Each of the first twenty waits, one per grid slot, captures all four texts. These
        // handlers are set after recordAtWaits, so commentary is taken once per wait.
        for (size_t i = 0; i < 20; ++i)
            host.duringWait[i] = [this, i] {
                commentary.push_back(game.screens.race.text(race_screen::kCommentary));
                radio0.push_back(game.screens.race.text(race_screen::kRadio[0]));
                radio1.push_back(game.screens.race.text(race_screen::kRadio[1]));
                gaps.push_back(game.screens.race.text(race_screen::kGap));
            };
        WatchedRace watched(game);
        // The qualifying part of the run presents every slot, and raceStarts then adds the start's
        // waits.
        runQualifying(watched.run());
        watched.raceStarts(); // the countdown, then "START!"
    }
};

TEST_F(RaceQualifying, EqualTimesPutTheLowerCarNumberFirst) {
    // Every car except 2 and 5 draws 0.5, a time of 85000 + 1000 = 86000. Cars 2 and 5 draw 0 for
    // 85000 and tie.
    std::vector<float> draws(20, 0.5f);
    draws[5] = 0.0f;
    draws[2] = 0.0f;
    qualify(draws);
    // The tie puts car 2 before car 5, and the cars at 86000 follow in car number order.
    const std::vector<int> grid = {2,  5,  0,  1,  3,  4,  6,  7,  8,  9,
                                   10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int r = 0; r < 20; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(game.race.order[r], grid[r]);
        EXPECT_EQ(game.race.positionHistory[0][grid[r]], r);
        // Each slot starts 300 behind the one ahead, so the twentieth slot starts 5700 behind.
        EXPECT_EQ(game.race.totalTime[grid[r]], 300 * r); // grid offsets by slot
    }
    // The key is the time in seven digits followed by the car number in two: 85000 and then car 2.
    EXPECT_EQ(orderKeyText(game.race, 0), "008500002");
    EXPECT_EQ(orderTimeOf(game.race, 1), 85000);
    EXPECT_EQ(orderKeyText(game.race, 2), "008600000");
    EXPECT_EQ(game.race.startGap, 6000);
    // The lap time is read by car, not by slot: car 0 starts third but its text is its own 86000.
    EXPECT_EQ(lapTimeText(game.race, 0), "86000");
}

TEST_F(RaceQualifying, PresentsEverySlotThenCountsDown) {
    // 0.9375 × 2000 = 1875, giving 86875. Car 7 takes pole at 85000, and car 3 is second with
    // 0.0625 × 2000 = 125, giving 85125.
    std::vector<float> draws(20, 0.9375f); // 86875
    draws[7] = 0.0f;                       // pole 85000
    draws[3] = 0.0625f;                    // 85125
    qualify(draws);
    EXPECT_EQ(commentary[0], "予選1位はRENOのフォンタナ。");
    EXPECT_EQ(commentary[1], "予選2位はWILLSのブレンナー。");
    // Each gap shows the distance to the car ahead and, in brackets, to the pole. Slot 3 is 86875
    // − 85125 = 1750 behind the car ahead and 1875 behind pole. Slot 4 is level with slot 3 and
    // still 1875 behind pole.
    EXPECT_EQ(gaps[0], "00h01:25:000\nTOP");
    EXPECT_EQ(gaps[1], "+ 0.125\n(+ 0.125)");
    EXPECT_EQ(gaps[2], "+ 1.750\n(+ 1.875)");
    EXPECT_EQ(gaps[3], "+ 0.000\n(+ 1.875)");
    // Twenty slot waits plus the start's waits, each of the same length, 1200.
    ASSERT_EQ(host.waits.size(), 26u);
    for (long w : host.waits)
        EXPECT_EQ(w, 1200);
    // The commentary after the twenty slot lines is the countdown.
    const std::vector<std::string> countdown(commentary.begin() + 20, commentary.end());
    EXPECT_EQ(countdown,
              (std::vector<std::string>{"さぁ、いよいよ決勝のスタートです！", "3！", "2！", "1！",
                                        "いま、いっせいにスタートを切った～！"}));
    // Once the race starts, the gap panel is hidden and both player cars' order buttons are live.
    EXPECT_FALSE(game.screens.race.get(race_screen::kGap).visible);
    for (RaceControl b :
         {race_screen::kPaceUp[0], race_screen::kPaceDown[0], race_screen::kPitIn[0],
          race_screen::kPaceUp[1], race_screen::kPaceDown[1], race_screen::kPitIn[1]})
        EXPECT_TRUE(game.screens.race.enabled(b)) << b;
    // Every car leaves the presentation with one wear step.
    for (int k = 0; k < 20; ++k)
        EXPECT_DOUBLE_EQ(game.race.tyreWear[k], 0.0005);
}

TEST_F(RaceQualifying, PlayersPoleAndTheSecondDriverBeatingTheFirst) {
    // Car 1 draws 0 for pole. Car 0 draws 0.99 for 86980, slower than the eighteen cars at 86000,
    // so it starts last.
    std::vector<float> draws(20, 0.5f);
    draws[1] = 0.0f;  // the second driver takes pole
    draws[0] = 0.99f; // the first driver is last
    qualify(draws);
    EXPECT_EQ(commentary[0], "やりましたねぇ～。ポールポジションは、なんとFERRYのロドリゴです。");
    EXPECT_EQ(radio1[0], "よしっ！ポールポジションだ！期待していてくれ。");
    // These are the radio texts at the last slot wait: car 0's last-place line and car 1's line
    // for having beaten the first driver.
    EXPECT_EQ(radio0[19], "なんとしてでもチームのために得点圏内に入り込まなくては・・・。");
    EXPECT_EQ(radio1[19], "ファースト・ドライバーのロドリゴの面目をつぶしてしまったかな。");
    // The position panels follow the player's seats, not grid order.
    EXPECT_EQ(game.screens.race.text(race_screen::kPosition[0]), "20");
    EXPECT_EQ(game.screens.race.text(race_screen::kPosition[1]), "1");
    EXPECT_EQ(game.screens.race.text(race_screen::kDriverName[0]), "アーベル");
    EXPECT_EQ(game.state.raceDriverNos[1], 1);
}

// After seat exchanges and the test-driver shuffle, the records in entries 0 and 1
// (the player's cars) carry other driver numbers, and a rival's car number can equal
// one of the player's driver numbers. The pole is the player's by driver number.
TEST_F(RaceQualifying, PoleLineGoesByTheDriversNumberNotTheCarNumber) {
    // Entries 0 and 1 take driver numbers 7 and 3, while rival car 3 holds 12 and rival car 7
    // holds 0.
    game.driver(0).driverNo = 7;
    game.driver(1).driverNo = 3;
    game.driver(3).driverNo = 12;
    game.driver(7).driverNo = 0;
    // A pole by car 3 or car 7 gets the ordinary line. Their car numbers equal the player's driver
    // numbers 3 and 7, but their own driver numbers, 12 and 0, are not in raceDriverNos.
    const std::pair<int, const char*> cases[] = {
        {0, "やりましたねぇ～。ポールポジションは、なんとFERRYのアーベルです。"},
        {1, "やりましたねぇ～。ポールポジションは、なんとFERRYのロドリゴです。"},
        {3, "予選1位はWILLSのブレンナー。"},
        {7, "予選1位はRENOのフォンタナ。"},
    };
    for (auto [poleCar, line] : cases) {
        SCOPED_TRACE(poleCar);
        // qualify runs again in the same fixture for each case, so the collected commentary and
        // waits are cleared first. The check below reads only commentary.
        commentary.clear();
        host.waits.clear();
        std::vector<float> draws(20, 0.5f);
        draws[poleCar] = 0.0f;
        qualify(draws);
        EXPECT_EQ(game.state.raceDriverNos[0], 7);
        EXPECT_EQ(game.state.raceDriverNos[1], 3);
        ASSERT_FALSE(commentary.empty());
        EXPECT_EQ(commentary[0], line);
    }
}

// The radio line is chosen by zero-based rank. Ranks 3 to 6 share one line and ranks 8 to 19 share
// another, while ranks 0, 1, 2 and 7 each have their own.
TEST(RaceQualifyingRadio, LineBySlot) {
    const char* points = "得点圏内だ。表彰台を目差すか、戦略的にポイントを稼ぐかの判断はまかせる。";
    const char* last = "なんとしてでもチームのために得点圏内に入り込まなくては・・・。";
    const std::pair<int, const char*> cases[] = {
        {0, "よしっ！ポールポジションだ！期待していてくれ。"},
        {1, "フロント・ロウにつけたぞ！"},
        {2, "表彰台圏内だ。本戦でトップを狙うぞ！"},
        {3, points},
        {6, points},
        {7, "もっと頑張らなくては・・・。"},
        {8, last},
        {19, last}};
    for (auto [rank, line] : cases) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(qualifyingRadio(rank), line);
    }
}

} // namespace
} // namespace velora::test
