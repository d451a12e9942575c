// Drivers' condition: the replies by band and trend, the career panel, the seat's
// pending choice, and the drift between races.
#include "engine/team/Condition.h"
#include "FakeHost.h"
#include "presentation/management/DriverTalk.h"
#include "presentation/screens/MainScreenControls.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

// The expected reply for one condition and one trend value.
struct ReplyCase {
    double condition;
    int trend;
    const char* reply;
};

// The bands are: up to 1.0 is A, below 1.003 is B, below 1.006 is C, up to 1.009 is D, and above
// 1.009 is E. Trend 0 gives the "+" reply and trend 1 the "−" reply. Any other trend, such as 2 or
// -1, gives E+ whatever the condition.
TEST(ConditionReply, ByBandAndTrend) {
    const std::vector<ReplyCase> cases = {
        {1.0, 0, "精神力、体力とも絶好調だ！(評価 A+)"},
        {0.9997, 1, "精神力、体力とも絶好調だ！(評価 A-)"},
        {1.0001, 0, "まずまずの調子だね。これからもっと調子を上げるよ！(評価 B+)"},
        {1.0029, 1, "体調はまずまずのだが、どうも最近何かおかしい・・・。(評価 B-)"},
        {1.003, 0, "調子はまだまだだがだんだん良くなってきているよ。(評価 C+)"},
        {1.0059, 1, "調子はまだまだだ・・・。(評価 C-)"},
        {1.006, 0, "調子は良くない。だが日増しに良くなってきている。(評価 D+)"},
        {1.009, 1, "最悪の状態だ。(評価 D-)"},
        {1.0091, 0, "最悪だ。(評価 E+)"},
        {1.0091, 1, "最悪だ。(評価 E+)"},
        {1.0, 2, "最悪だ。(評価 E+)"}, // a trend the game never sets
        {1.004, -1, "最悪だ。(評価 E+)"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.condition);
        SCOPED_TRACE(c.trend);
        EXPECT_EQ(conditionReply(c.condition, c.trend), c.reply);
    }
}

// Puts drivers 4, 11 and 23 in the three seats with distinct conditions and enables the condition
// and career buttons.
class ConditionPanelTest : public ::testing::Test {
protected:
    test::FakeHost host;
    Game game{host};
    ScreenModel& screen = game.screens.main;

    void SetUp() override {
        game.showForm(kMainForm);
        screen.setText(main_screen::kSecretarySpeech, "");
        game.state.season = 1;
        game.mainVars.firstDriverCursor = 4;
        game.mainVars.secondDriverCursor = 11;
        game.mainVars.testDriverCursor = 3; // driver 23
        for (int d : {4, 11, 23}) {
            // 1 + d/10000 gives 1.0004, 1.0011 and 1.0023, all in band B, and trend 0 gives the
            // "+" reply.
            game.driver(d).condition = 1.0 + d / 10000.0;
            game.driver(d).conditionTrend = 0;
        }
        for (MainControl c :
             {main_screen::kFirstDriverCondition, main_screen::kSecondDriverCondition,
              main_screen::kTestDriverCondition, main_screen::kFirstDriverCareer,
              main_screen::kSecondDriverCareer, main_screen::kTestDriverCareer})
            screen.setEnabled(c, true);
    }
};

struct SeatCase {
    MainControl condition;
    MainControl career;
    MainControl speech;
    PendingChoice pending;
    int driver;
    const char* request;
};

const std::vector<SeatCase> kSeats = {
    {main_screen::kFirstDriverCondition, main_screen::kFirstDriverCareer,
     main_screen::kFirstDriverSpeech, kPendingFirst, 4,
     "ファーストドライバーを選択してください。<選択>"},
    {main_screen::kSecondDriverCondition, main_screen::kSecondDriverCareer,
     main_screen::kSecondDriverSpeech, kPendingSecond, 11,
     "セカンドドライバーを選択してください。<選択>"},
    {main_screen::kTestDriverCondition, main_screen::kTestDriverCareer,
     main_screen::kTestDriverSpeech, kPendingTest, 23,
     "テストドライバーを選択してください。<選択>"},
};

// In season 2, each driver's points one season back equal its index, so the career line reads d
// points "1 season ago" for the best and d for the lifetime total. The secretary stays silent.
TEST_F(ConditionPanelTest, EachSeatAnswersForTheDriverOnDisplay) {
    game.state.season = 2;
    for (const SeatCase& s : kSeats) {
        SCOPED_TRACE(s.condition);
        game.driver(s.driver).pointsHistory[1] = static_cast<int16_t>(s.driver);
        ASSERT_TRUE(game.click(s.condition));
        const DriverRecord& d = game.driver(s.driver);
        EXPECT_EQ(screen.text(s.speech), conditionReply(d.condition, d.conditionTrend));
        ASSERT_TRUE(game.click(s.career));
        EXPECT_EQ(screen.text(s.speech), "最高獲得ポイント：" + std::to_string(s.driver) +
                                             "P(1シーズン前)\r\n生涯獲得ポイント：" +
                                             std::to_string(s.driver) + "P");
    }
    EXPECT_EQ(screen.text(main_screen::kSecretarySpeech), "");
}

TEST_F(ConditionPanelTest, PendingSeatOnlyRepeatsTheRequestToChoose) {
    for (const SeatCase& s : kSeats) {
        SCOPED_TRACE(s.condition);
        // Only this seat is flagged as pending, so the other seats' answers show that the flag
        // applies to one seat.
        game.mainVars.selectionPending = {};
        game.mainVars.selectionPending[s.pending] = 1;
        for (MainControl button : {s.condition, s.career}) {
            screen.setText(main_screen::kSecretarySpeech, "");
            for (const SeatCase& any : kSeats)
                screen.setText(any.speech, "");
            ASSERT_TRUE(game.click(button));
            EXPECT_EQ(screen.text(main_screen::kSecretarySpeech), s.request);
            EXPECT_EQ(screen.text(s.speech), "");
        }
        // The other seats still answer.
        for (const SeatCase& other : kSeats) {
            if (other.pending == s.pending)
                continue;
            game.click(other.condition);
            EXPECT_NE(screen.text(other.speech), "");
        }
    }
}

struct CareerCase {
    const char* name;
    int season;
    std::vector<int16_t> points; // newest first
    const char* reply;
};

// The history is newest first, and only as many entries as the season number count. Season 1 reads
// only the 7 from {7, 30}. In season 4, 12 appears at indices 1 and 3, and the more recent one
// (index 1) wins, for a total of 32. Season 30 reads at most 20 entries: nineteen 1s and a 2 make
// 21, with the best at index 19, and the 50 at index 20 is ignored.
TEST_F(ConditionPanelTest, CareerGivesTheMostRecentBestAndTheLifetimeTotal) {
    const std::vector<CareerCase> cases = {
        {"first season, no points",
         1,
         {},
         "最高獲得ポイント：0P(0シーズン前)\r\n生涯獲得ポイント：0P"},
        {"first season counts only now",
         1,
         {7, 30},
         "最高獲得ポイント：7P(0シーズン前)\r\n生涯獲得ポイント：7P"},
        {"equal bests: the most recent",
         4,
         {3, 12, 5, 12},
         "最高獲得ポイント：12P(1シーズン前)\r\n生涯獲得ポイント：32P"},
        {"best long ago",
         3,
         {0, 1, 9},
         "最高獲得ポイント：9P(2シーズン前)\r\n生涯獲得ポイント：10P"},
        {"never past twenty seasons",
         30,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 50},
         "最高獲得ポイント：2P(19シーズン前)\r\n生涯獲得ポイント：21P"},
    };
    for (const CareerCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.state.season = static_cast<int16_t>(c.season);
        DriverRecord& d = game.driver(4);
        d.pointsHistory = {};
        // The history is zeroed and the case's points are copied over its start; every later entry
        // stays 0.
        std::copy(c.points.begin(), c.points.end(), d.pointsHistory.begin());
        game.click(main_screen::kFirstDriverCareer);
        EXPECT_EQ(screen.text(main_screen::kFirstDriverSpeech), c.reply);
    }
}

// A starting condition and trend, the random draw, and the condition and trend expected after one
// drift.
struct DriftCase {
    const char* name;
    double condition;
    int16_t trend;
    float draw;
    double expectedCondition;
    int16_t expectedTrend;
};

// A condition moves by draw / 3000 in its trend and turns once it reaches 1.009
// (worsening) or 1.0 (improving).
TEST(DriftConditions, StepsAndTurnsAtBothBounds) {
    // Examples: 1.0088 + 0.9/3000 = 1.0091 passes 1.009, so the trend turns to 0. 1.0002 −
    // 0.75/3000 = 0.99995 falls below 1.0, so the trend turns to 1. Values already past a bound
    // stay put on a draw of 0 but still turn.
    const std::vector<DriftCase> cases = {
        {"worsening, below the top", 1.005, 1, 0.3f, 1.005 + 0.3f / 3000.0f, 1},
        {"worsening, reaches 1.009", 1.0088, 1, 0.9f, 1.0088 + 0.9f / 3000.0f, 0},
        {"worsening, already above", 1.0092, 1, 0.0f, 1.0092, 0},
        {"improving, above 1.0", 1.004, 0, 0.6f, 1.004 - 0.6f / 3000.0f, 0},
        {"improving, reaches 1.0", 1.0002, 0, 0.75f, 1.0002 - 0.75f / 3000.0f, 1},
        {"improving, already below", 0.9999, 0, 0.0f, 0.9999, 1},
    };
    test::FakeHost host;
    Game game{host};
    std::vector<float> draws;
    for (int i = 0; i < kDrivers; ++i) {
        // The cases repeat across drivers in index order, so each case is checked on several
        // drivers.
        const DriftCase& c = cases[i % cases.size()];
        game.driver(i).condition = c.condition;
        game.driver(i).conditionTrend = c.trend;
        draws.push_back(c.draw);
    }
    // One draw is queued per driver, and the expectations assume that driver i takes the i-th
    // draw.
    for (float d : draws)
        game.random.queueDraws({d});
    driftConditions(game, game);
    for (int i = 0; i < kDrivers; ++i) {
        const DriftCase& c = cases[i % cases.size()];
        SCOPED_TRACE(std::string(c.name) + " / driver " + std::to_string(i));
        // EXPECT_DOUBLE_EQ allows a few units of rounding error, because the step is worked out in
        // float.
        EXPECT_DOUBLE_EQ(game.driver(i).condition, c.expectedCondition);
        EXPECT_EQ(game.driver(i).conditionTrend, c.expectedTrend);
    }
    EXPECT_EQ(game.driver(kDrivers).condition, 0.0); // drivers past 29 never drift
}

} // namespace
} // namespace velora
