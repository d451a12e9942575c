// The owner's orders during the race: pace levels, their crashes, and pit requests.
#include "RaceFixture.h"
#include "engine/race/RaceCars.h"
#include "engine/race/RaceLap.h"
#include "engine/race/RaceWeekend.h"
#include "presentation/race/Orders.h"
#include "presentation/race/RaceControls.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora::test {
namespace {

class RaceOrders : public RaceFixture {
protected:
    // The weekend is prepared before the race form is shown. The six order buttons are then
    // switched on, because game.click returns false for a disabled control and takes no order (see
    // DisabledButtonsTakeNoOrders).
    void SetUp() override {
        RaceFixture::SetUp();
        prepareWeekend(game);
        game.showForm(kRaceForm);
        for (RaceControl b :
             {race_screen::kPaceUp[0], race_screen::kPaceDown[0], race_screen::kPitIn[0],
              race_screen::kPaceUp[1], race_screen::kPaceDown[1], race_screen::kPitIn[1]})
            game.screens.race.setEnabled(b, true);
    }
};

TEST_F(RaceOrders, FivePaceOrdersEitherWayCrashTheCar) {
    // Each case pushes one seat one way: five clicks, the radio line expected after each click,
    // and the retire cause left by the fifth.
    struct Case {
        RaceControl button;
        int seat;
        std::vector<std::string> lines;
        const char* cause;
    } cases[] = {
        {race_screen::kPaceUp[0],
         0,
         {"ここが腕のみせどころだな", "・・・！", "これ以上早く走れないよ！",
          "マシンも体力も限界だ！", "しまった！"},
         "コースアウト"},
        {race_screen::kPaceDown[1],
         1,
         {"完走を目差すのかい？", "クルージングだな", "ゆっくり走るのも結構難しいよ",
          "これ以上スピードを落とすと危険だ！", "あっ！"},
         "接触"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const int car = c.seat; // cars 0 and 1 are the player's
        const RaceControl label = race_screen::kRadio[c.seat];
        // Before each of the five clicks the car is still running (state 0). The line shown after
        // a click follows the order level, so a skipped or doubled step would show the wrong line.
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(game.race.carState[car], 0) << i;
            ASSERT_TRUE(game.click(c.button));
            EXPECT_EQ(game.screens.race.text(label), c.lines[i]);
        }
        // Only the fifth click crashes the car, leaving state 1 with event code 40 and the case's
        // cause.
        EXPECT_EQ(game.race.carState[car], 1);
        EXPECT_EQ(game.race.eventCode[car], 40);
        EXPECT_EQ(game.state.retireCause[car], c.cause);
        // The crashed car's orders go dark at once; the other car's stay live while it runs.
        for (ControlName b : kOrderButtons[c.seat])
            EXPECT_FALSE(game.screens.race.enabled(b)) << b.id;
        // Seats are 0 and 1 only, so this picks the other player car.
        const int other = 1 - c.seat;
        for (ControlName b : kOrderButtons[other])
            EXPECT_EQ(game.screens.race.enabled(b), game.race.carState[other] == 0) << b.id;
    }
    // The order levels count from zero: five ups give 5 and five downs give -5.
    EXPECT_EQ(game.race.orderLevel1, 5);
    EXPECT_EQ(game.race.orderLevel2, -5);
    // Driver 0 starts from pace level 2 (see DisabledButtonsTakeNoOrders), so five ups give 7. The
    // driver's level moves with the order level but from its own starting value.
    EXPECT_EQ(game.driver(0).paceLevel, 7);
    EXPECT_EQ(game.driver(1).paceLevel, -3);
}

// The race window shows each car's pace step as the orders move it.
TEST_F(RaceOrders, ThePaceStepShownFollowsTheOrders) {
    // The text shows the order level counted from zero, not the driver's pace level. After two ups
    // car 0 shows +2 while its driver stands at level 4.
    EXPECT_EQ(paceStepText(game.race, 0), "ペース ±0");
    paceStep(game, 0, +1);
    paceStep(game, 0, +1);
    paceStep(game, 1, -1);
    paceStep(game, 1, -1);
    paceStep(game, 1, -1);
    EXPECT_EQ(paceStepText(game.race, 0), "ペース +2");
    EXPECT_EQ(paceStepText(game.race, 1), "ペース -3");
}

TEST_F(RaceOrders, PaceUpThenDownRestoresTheDriver) {
    const DriverRecord before = game.driver(0);
    paceStep(game, 0, +1);
    // One pace-up step lowers both of the driver's factors by 0.0005 and raises the pace level by
    // one.
    EXPECT_DOUBLE_EQ(game.driver(0).straightFactor, before.straightFactor - 0.0005);
    EXPECT_DOUBLE_EQ(game.driver(0).cornerFactor, before.cornerFactor - 0.0005);
    EXPECT_EQ(game.driver(0).paceLevel, before.paceLevel + 1);
    paceStep(game, 0, -1);
    // The down step brings the factors back to their starting values, within a few units in the
    // last place.
    EXPECT_DOUBLE_EQ(game.driver(0).straightFactor, before.straightFactor);
    EXPECT_DOUBLE_EQ(game.driver(0).cornerFactor, before.cornerFactor);
    EXPECT_EQ(game.driver(0).paceLevel, before.paceLevel);
    EXPECT_EQ(game.race.orderLevel1, 0);
    // Back at level zero the radio shows its own line rather than keeping the last one.
    EXPECT_EQ(game.screens.race.text(race_screen::kRadio[0]), "マイペースが一番だ");
}

TEST_F(RaceOrders, PaceUpFromMinusSixCrashesToo) {
    // The level is set directly to -6, one past what five down clicks reach. A step back toward
    // zero from there still crashes the car with the contact cause.
    game.race.orderLevel2 = -6;
    paceStep(game, 1, +1);
    EXPECT_EQ(game.screens.race.text(race_screen::kRadio[1]), "あっ！");
    EXPECT_EQ(game.state.retireCause[1], "接触");
}

TEST_F(RaceOrders, PittingTwiceMakesOneStop) {
    makeCarsEqual();
    // The second click is also accepted but adds no stop: pitRequest stays 1, and the other car's
    // stays 0.
    EXPECT_TRUE(game.click(race_screen::kPitIn[1]));
    EXPECT_TRUE(game.click(race_screen::kPitIn[1]));
    EXPECT_EQ(game.race.pitRequest[1], 1);
    EXPECT_EQ(game.race.pitRequest[0], 0);
    queueDraw(game, 0.5f, 40);
    timingPhase(WatchedRace(game).run());
    timingPhase(WatchedRace(game).run());
    // Two timing phases run, yet one stop is counted.
    EXPECT_EQ(game.race.pitCount[1], 1);
    EXPECT_EQ(game.race.totalTime[1], 85000 + 25500 + 85500);
}

TEST_F(RaceOrders, DisabledButtonsTakeNoOrders) {
    game.screens.race.setEnabled(race_screen::kPaceUp[0], false);
    // A disabled button's click returns false. Neither the order level nor the driver's pace level
    // moves from its starting 0 and 2.
    EXPECT_FALSE(game.click(race_screen::kPaceUp[0]));
    EXPECT_EQ(game.race.orderLevel1, 0);
    EXPECT_EQ(game.driver(0).paceLevel, 2);
}

} // namespace
} // namespace velora::test
