#include "engine/team/Prices.h"
#include "NewGameFixture.h"

namespace velora::test {
namespace {

// The development term is worked in double in the written order and then floored,
// so a last bit decides a whole unit; the expected values were worked out that way.
TEST(SupplyPrice, FloorsTheListPriceLessTheDevelopment) {
    struct Case {
        int16_t listPrice;
        double devFactor;
        int expected;
    };
    const Case cases[] = {
        {150, 1.0, 150},   {150, 0.998, 170}, // 170.00000000000003
        {150, 1.002, 129},                    // 129.99999999999997: a hair below 130
        {100, 1.0105, -5},                    // -4.9999999999995: floors towards minus infinity
        {0, 1.05, -501},                      // -500.00000000000045
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devFactor);
        EXPECT_EQ(supplyPrice(c.listPrice, c.devFactor), c.expected);
    }
}

using PricesFixture = NewGameFixture;

TEST_F(PricesFixture, TyresArePricedFromAHundredWhateverTheirOwnPrice) {
    game.tables.tyres[2].price = 5;
    game.tables.tyres[2].devFactor = 1.003;
    EXPECT_EQ(tyreSupplyPrice(game, 2), supplyPrice(100, 1.003));
    EXPECT_EQ(supplyPrice(1.003), supplyPrice(100, 1.003));
}

TEST_F(PricesFixture, TeamPriceAddsItsEngineAndTyreWithMakerIndicesRoundedHalfToEven) {
    // Engine index 2.5 is maker 2 (half to even); tyre index 1.5 is maker 2.
    game.team(4).engineHistory[0] = 2.5;
    game.team(4).tyreMaker = 1.5;
    game.tables.engines[2].price = 300;
    game.tables.engines[3].price = 900;
    game.tables.tyres[2].devFactor = 0.999; // 110
    EXPECT_EQ(teamPrice(game, 4), 300 + 110);
}

TEST_F(PricesFixture, ContractFeeIsHundredFiftyLessTheAbilityGap) {
    DriverRecord& d = game.driver(3);
    // ((1.003 - 1) + (1.004 - 1)) / 2 + (1.004 - 1) is a hair below 0.0075: gap 74, not 75.
    d.straightFactor = 1.003;
    d.cornerFactor = 1.004;
    d.condition = 1.004;
    EXPECT_EQ(abilityGap(game, 3), 74);
    EXPECT_EQ(contractFee(game, 3), 76);

    setGap(5, 160);
    EXPECT_EQ(contractFee(game, 5), -10); // a negative fee stays as computed

    // A driver better than perfect has a negative gap and costs more than 150.
    d.straightFactor = 0.99;
    d.cornerFactor = 0.99;
    d.condition = 1.0;
    // -100.00000000000009 floors to -101.
    EXPECT_EQ(abilityGap(game, 3), -101);
    EXPECT_EQ(contractFee(game, 3), 251);
}

} // namespace
} // namespace velora::test
