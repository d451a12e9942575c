// The lap-time model with given inputs, and how a car's inputs are read from the tables.
#include "RaceFixture.h"
#include "engine/race/LapTimeModel.h"
#include "engine/race/Qualifying.h"

namespace velora::test {
namespace {

// Sets only the straight part A and the corner part B. The "all factors one" case shows that the
// other fields then leave the lap at A + B. So with R = 0 and h = 1 the base lap is 60000 + 25000
// = 85000, and each case below changes one thing from there.
LapInputs flat() {
    LapInputs in;
    in.A = 60000;
    in.B = 25000;
    return in;
}

struct ModelCase {
    const char* what;
    LapInputs in;
    double R;
    double h;
    double expected;
};

TEST(RaceLapTimeModel, FollowsTheWrittenFormula) {
    LapInputs setup = flat();
    setup.S = 0.001; // +S on the straight set-up, -2S on the corner set-up
    LapInputs condition = flat();
    condition.dF = 1.01; // enters twice
    LapInputs worn = flat();
    worn.w = 0.0005; // yW + 2w
    LapInputs parts = flat();
    parts.dA = 1.002; // straight part only
    parts.yB = 1.004; // the tyre's straight figure works on the corner part
    // Worked figures: the set-up balance gives 60000 × 1.001 + 25000 × 0.998 = 60060 + 24950 =
    // 85010. Wear of 2w = 0.001 on both parts gives 85000 × 1.001 = 85085. The parts case gives
    // 60000 × 1.002 + 25000 × 1.004. R adds 1500 before h multiplies the whole sum.
    const ModelCase cases[] = {
        {"all factors one", flat(), 0, 1, 85000},
        {"set-up balance", setup, 0, 1, 85010},
        {"condition squared", condition, 0, 1, 85000 * 1.0201},
        {"tyre wear", worn, 0, 1, 85085},
        {"straight and corner parts", parts, 0, 1, 60120 + 25100},
        {"random part", flat(), 1500, 1, 86500},
        {"home factor scales the random part too", flat(), 1500, 0.98, 86500 * 0.98},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A tolerance is used rather than exact equality, because expectations such as 85000 ×
        // 1.0201 are themselves rounded products.
        EXPECT_NEAR(lapTime(c.in, c.R, c.h), c.expected, 1e-6);
    }
}

TEST(RaceLapTimeModel, WithoutSetupBalanceReducesToTheProductOfFactors) {
    LapInputs in = flat();
    in.dA = 1.003, in.cA = 1.002, in.eA = 1.006, in.yA = 1.005;
    in.dB = 1.004, in.cB = 1.007, in.eB = 1.001, in.yB = 1.002;
    const double reduced =
        60000 * 1.003 * 1.002 * 1.006 * 1.005 + 25000 * 1.004 * 1.007 * 1.001 * 1.002;
    // The check allows only four units in the last place, so with S at zero the model's factors
    // must multiply out to this same product.
    EXPECT_DOUBLE_EQ(lapTime(in, 0, 1), reduced);
}

TEST(RaceLapTimeModel, QualifyingRandomPartIsWholeMillisecondsBelow2000) {
    // The draw is scaled by 2000 and truncated: 0.00049 gives 0.98 and so 0, 0.0005 gives 1, and
    // the largest float below one gives 1999, so the part stays under 2000.
    const std::pair<float, double> cases[] = {
        {0.0f, 0}, {0.5f, 1000}, {0.00049f, 0}, {0.0005f, 1}, {0.99999994f, 1999}};
    for (auto [draw, ms] : cases) {
        SCOPED_TRACE(draw);
        EXPECT_EQ(qualifyingRandomPart(draw), ms);
    }
}

class RaceLapInputs : public RaceFixture {};

TEST_F(RaceLapInputs, ReadsTheCarsTablesWithTyresCrosswise) {
    makeCarsEqual();
    game.tables.tyres[0].cornerFactor = 1.01;   // works on the straight
    game.tables.tyres[0].straightFactor = 1.02; // works on the corners
    game.tables.engines[0].devFactor = 1.003;
    game.state.setupBalance = 0.002;
    game.race.tyreWear[3] = 0.001;
    // Car 3 is read only after the tables and state above are changed, so each field below traces
    // back to one change.
    const LapInputs in = lapInputsFor(game, 3);
    EXPECT_EQ(in.A, 59500);
    EXPECT_EQ(in.B, 25500);
    // The tyre's factors arrive crosswise: yA holds the corner figure set above and yB holds the
    // straight one.
    EXPECT_EQ(in.yA, 1.01);
    EXPECT_EQ(in.yB, 1.02);
    // The engine's development factor lands in eC.
    EXPECT_EQ(in.eC, 1.003);
    EXPECT_EQ(in.S, 0.002);
    // Wear is read per car from the race state at index 3, while the set-up balance is a single
    // value taken from the game state.
    EXPECT_EQ(in.w, 0.001);
}

TEST_F(RaceLapInputs, HomeFactorNeedsTheExactCountryText) {
    // Only the exact text earns 0.98. A trailing space, a different but similar name and empty
    // text all give the neutral 1.0.
    const std::pair<const char*, double> cases[] = {
        {"オーストラリア", 0.98}, {"オーストラリア ", 1.0}, {"オーストリア", 1.0}, {"", 1.0}};
    for (auto [nationality, factor] : cases) {
        SCOPED_TRACE(nationality);
        // The same driver record is overwritten for each case, so no earlier nationality carries
        // into the next one.
        game.driver(5).nationality = nationality;
        EXPECT_EQ(homeFactorFor(game, 5), factor);
    }
}

} // namespace
} // namespace velora::test
