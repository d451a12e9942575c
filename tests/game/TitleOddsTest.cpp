// The title odds: what is still possible, from seasons played on where nobody
// watches, summed so that neither threads nor the game's own play can change them.
#include "RaceFixture.h"
#include "data/SaveCodec.h"
#include "engine/race/RaceWeekend.h"
#include "odds/FinalStandings.h"
#include "odds/OddsComputation.h"
#include "odds/RestOfSeason.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/steps/Step.h"
#include "presentation/steps/StepCalendar.h"

#include <numeric>

namespace velora::test {
namespace {

TEST(TitleOddsBands, LevelEntriesShareTheBandsLastPlaces) {
    struct Case {
        std::vector<int16_t> points;
        int places;
        std::vector<double> shares;
    };
    const Case cases[] = {
        {{10, 10, 5, 0}, 1, {0.5, 0.5, 0, 0}},
        {{10, 10, 5, 0}, 3, {1, 1, 1, 0}},
        {{7, 5, 5, 5}, 3, {1, 2.0 / 3, 2.0 / 3, 2.0 / 3}},
        {{0, 0, 0}, 1, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {{3, 9, 1}, 8, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<double> shares = bandShares(c.points, c.places);
        ASSERT_EQ(shares.size(), c.shares.size());
        for (size_t i = 0; i < shares.size(); ++i)
            EXPECT_DOUBLE_EQ(shares[i], c.shares[i]) << c.places << " places, entry " << i;
    }
}

// A loaded game knows only its step; the races still to come follow from it.
TEST(TitleOddsRounds, RacesStillToComeFollowTheSecretarysSteps) {
    struct Case {
        int16_t round;
        Step step;
        int remaining;
    };
    const Case cases[] = {
        {0, Step::OpenSeason, 18},       {0, Step::GoToFirstCircuit, 18},
        {0, Step::FirstCarResult, 17},   {5, Step::PresentNextRound, 12},
        {6, Step::RivalNewsIntro, 12},   {17, Step::AwaitPreparation, 1},
        {17, Step::ShowDriverPoints, 0}, {17, Step::ThankForSeason, 0},
        {17, Step::OpenDriverMoves, 0},  {0, Step::AwaitOffers, 18},
        {17, Step::SponsorWithdraws, 0},
    };
    GameWorld world;
    for (const Case& c : cases) {
        world.state.round = c.round;
        world.state.dialogueStep = stepNumber(c.step);
        restoreCalendar(world);
        EXPECT_EQ(remainingRounds(world), c.remaining)
            << "round " << c.round << ", step " << stepNumber(c.step);
    }
}

// Round 15 of 18 about to be raced: three races left, at most 30 points a driver.
void goToRoundFifteen(Game& game) {
    // Every rival has signed a test driver of his own, as after a new game's signings.
    for (int t = 1; t < kTeams; ++t)
        game.team(t).testDriver = static_cast<int16_t>(20 + t);
    game.state.round = 15;
    game.state.dialogueStep = stepNumber(Step::AwaitPreparation);
    restoreCalendar(game);
    game.state.mainScreenReady = 1;
    for (int d = 0; d < kDrivers; ++d)
        game.driver(d).pointsHistory[0] = static_cast<int16_t>(d % 7);
    game.driver(4).pointsHistory[0] = 90; // out of reach
    game.driver(9).pointsHistory[0] = 59; // 89 at best: can no longer win
    game.driver(12).pointsHistory[0] = 45;
    tallyRaceTotals(game); // the teams' points from their drivers'
}

class TitleOdds : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        goToRoundFifteen(game);
    }
    OddsSettings settings(int threads = 2) const {
        OddsSettings s;
        s.simulations = 40;
        s.seed = 77;
        s.threads = threads;
        return s;
    }
    static const OddsLine& line(const std::vector<OddsLine>& lines, int index) {
        for (const OddsLine& l : lines)
            if (l.index == index)
                return l;
        throw std::out_of_range("no line");
    }
};

double sum(const std::vector<OddsLine>& lines, double OddsLine::*field) {
    return std::accumulate(lines.begin(), lines.end(), 0.0,
                           [field](double s, const OddsLine& l) { return s + l.*field; });
}

TEST_F(TitleOdds, AnUnassailableLeadIsCertainAndTheBandsAddUp) {
    const velora::TitleOdds odds = computeTitleOdds(game, settings());
    EXPECT_EQ(odds.simulations, 40);
    EXPECT_EQ(odds.remainingRounds, 3);
    EXPECT_EQ(line(odds.drivers, 4).champion, 1.0);
    EXPECT_EQ(line(odds.drivers, 9).champion, 0.0);
    EXPECT_EQ(line(odds.drivers, 12).champion, 0.0);
    EXPECT_GE(line(odds.drivers, 4).expectedPoints, 90.0);
    EXPECT_LE(line(odds.drivers, 4).expectedPoints, 120.0);
    // Driver 4's team (team 2) leads by more than three races' 54 points.
    EXPECT_EQ(line(odds.teams, 2).champion, 1.0);
    for (const auto* lines : {&odds.drivers, &odds.teams}) {
        EXPECT_NEAR(sum(*lines, &OddsLine::champion), 1.0, 1e-9);
        EXPECT_NEAR(sum(*lines, &OddsLine::topThree), kTopThree, 1e-9);
        EXPECT_NEAR(sum(*lines, &OddsLine::pointsPlaces), kPointsPlaces, 1e-9);
    }
    // Like the standings: most points first, the player's lines marked.
    EXPECT_EQ(odds.drivers.front().index, 4);
    EXPECT_TRUE(
        std::is_sorted(odds.drivers.begin(), odds.drivers.end(),
                       [](const OddsLine& a, const OddsLine& b) { return a.points > b.points; }));
    EXPECT_TRUE(line(odds.drivers, 0).players && line(odds.drivers, 20).players);
    EXPECT_FALSE(line(odds.drivers, 4).players);
    EXPECT_TRUE(line(odds.teams, 0).players);
}

TEST_F(TitleOdds, TheRestOfTheSeasonIsActuallyPlayed) {
    const velora::TitleOdds odds = computeTitleOdds(game, settings());
    // A race pays 10+8+6+5+4+3+2+1 when eight cars finish it.
    double gained = 0;
    for (const OddsLine& l : odds.drivers)
        gained += l.expectedPoints - l.points;
    EXPECT_GT(gained, 3 * 30.0);
    EXPECT_LE(gained, 3 * 39.0 + 1e-9);
    // Points are never lost, even by a driver his team moves to another seat.
    for (const OddsLine& l : odds.drivers)
        EXPECT_GE(l.expectedPoints, l.points) << l.name;
    // The eighth place is open: a driver with 6 points may or may not end there.
    EXPECT_GT(line(odds.drivers, 6).pointsPlaces, 0.0);
    EXPECT_LT(line(odds.drivers, 6).pointsPlaces, 1.0);
}

// Back from each race the rivals seat their fastest drivers in front: a test driver
// far faster than his team's race drivers races, and scores, from the next round on.
TEST_F(TitleOdds, RivalsSeatTheirFastestDriversBetweenRaces) {
    DriverRecord& tester = game.driver(25); // team 5's test driver
    tester.straightFactor = tester.cornerFactor = 0.9;
    const velora::TitleOdds odds = computeTitleOdds(game, settings());
    EXPECT_GT(line(odds.drivers, 25).expectedPoints, 5.0);
    for (const OddsLine& l : odds.drivers)
        EXPECT_GE(l.expectedPoints, l.points) << l.name;
}

// Between races the rivals develop their cars: a team far off the pace whose test
// driver can make its chassis whole in one step scores more once he has; more again
// when the odds are asked for before this week's development.
TEST_F(TitleOdds, RivalsDevelopTheirCarsBetweenRaces) {
    game.team(5).chassisFactor = 1.5;
    const auto teamFivesGain = [this](double devSkill, Step step) {
        // Whichever of the team's drivers it seats as its test driver.
        for (int16_t seat :
             {game.team(5).firstDriver, game.team(5).secondDriver, game.team(5).testDriver})
            game.driver(seat).devSkill = devSkill;
        game.state.dialogueStep = stepNumber(step);
        restoreCalendar(game);
        const velora::TitleOdds odds = computeTitleOdds(game, settings());
        const OddsLine& five = line(odds.teams, 5);
        return five.expectedPoints - five.points;
    };
    const double stuck = teamFivesGain(0.0, Step::AwaitPreparation);
    const double twoWeeks = teamFivesGain(0.5, Step::AwaitPreparation);
    const double threeWeeks = teamFivesGain(0.5, Step::ShowRivalDevelopment);
    EXPECT_GT(twoWeeks, stuck + 2.0);
    EXPECT_GT(threeWeeks, twoWeeks + 2.0);
}

TEST_F(TitleOdds, TheSameWorldAndSeedGiveTheSameOddsOnAnyNumberOfThreads) {
    const velora::TitleOdds one = computeTitleOdds(game, settings(1));
    const velora::TitleOdds three = computeTitleOdds(game, settings(3));
    const velora::TitleOdds again = computeTitleOdds(game, settings(2));
    for (const velora::TitleOdds* other : {&three, &again}) {
        ASSERT_EQ(other->drivers.size(), one.drivers.size());
        for (size_t i = 0; i < one.drivers.size(); ++i) {
            EXPECT_EQ(other->drivers[i].index, one.drivers[i].index);
            EXPECT_EQ(other->drivers[i].champion, one.drivers[i].champion);
            EXPECT_EQ(other->drivers[i].topThree, one.drivers[i].topThree);
            EXPECT_EQ(other->drivers[i].expectedPoints, one.drivers[i].expectedPoints);
        }
        for (size_t i = 0; i < one.teams.size(); ++i)
            EXPECT_EQ(other->teams[i].pointsPlaces, one.teams[i].pointsPlaces);
    }
}

TEST_F(TitleOdds, AfterTheLastRaceTheStandingsAreFinal) {
    game.state.round = 17;
    game.state.dialogueStep = stepNumber(Step::ThankForSeason);
    restoreCalendar(game);
    const velora::TitleOdds odds = computeTitleOdds(game, settings());
    EXPECT_EQ(odds.remainingRounds, 0);
    EXPECT_EQ(line(odds.drivers, 4).champion, 1.0);
    EXPECT_EQ(line(odds.drivers, 12).expectedPoints, 45.0);
    EXPECT_EQ(line(odds.drivers, 12).topThree, 1.0);
}

// Working the odds out in the background leaves the game's own world alone: the
// save file and the next race are the same as without them.
TEST_F(TitleOdds, TheGamesWorldAndNextRaceAreUntouched) {
    FakeHost otherHost;
    Game untouched{otherHost};
    createWorld(untouched);
    racePlayerTeamZero(untouched, 0);
    goToRoundFifteen(untouched);
    OddsComputation odds;
    odds.start(game, settings());
    odds.wait();
    ASSERT_TRUE(odds.takeResult().has_value());
    EXPECT_FALSE(odds.takeResult().has_value()); // a result is taken once

    EXPECT_EQ(saveFileLines(game.tables, game.state),
              saveFileLines(untouched.tables, untouched.state));
    for (Game* g : {&game, &untouched}) {
        g->showForm(kRaceForm);
        g->click(race_screen::kStart);
    }
    EXPECT_EQ(game.race.totalTime, untouched.race.totalTime);
    EXPECT_EQ(game.random.state(), untouched.random.state());
    EXPECT_EQ(saveFileLines(game.tables, game.state),
              saveFileLines(untouched.tables, untouched.state));
}

TEST_F(TitleOdds, ACancelledComputationEndsWithoutAResult) {
    OddsSettings many = settings();
    many.simulations = 100000;
    OddsComputation odds;
    odds.start(game, many);
    odds.cancel();
    odds.wait();
    EXPECT_FALSE(odds.running());
    EXPECT_LT(odds.simulationsDone(), many.simulations);
    EXPECT_FALSE(odds.takeResult().has_value());
}

// A world the race cannot run in stops the threads with its error, never the program.
TEST_F(TitleOdds, AWorldThatCannotBePlayedOnGivesNoOdds) {
    game.team(5).secondDriver = 99; // past the drivers' table
    EXPECT_THROW(computeTitleOdds(game, settings()), std::out_of_range);
    OddsComputation odds;
    odds.start(game, settings());
    odds.wait();
    EXPECT_FALSE(odds.running());
    EXPECT_TRUE(odds.failed());
    EXPECT_FALSE(odds.takeResult().has_value());
}

TEST_F(TitleOdds, TheWorldKeyFollowsWhatTheOddsDependOn) {
    const uint64_t before = oddsWorldKey(game);
    // What a season played on does not read: money, the step within the round.
    game.state.money = 2000;
    game.state.dialogueStep = stepNumber(Step::LeaveForRace);
    restoreCalendar(game);
    EXPECT_EQ(oddsWorldKey(game), before);
    // What it does: points, the races still to come, the cars.
    game.driver(12).pointsHistory[0] += 1;
    const uint64_t morePoints = oddsWorldKey(game);
    EXPECT_NE(morePoints, before);
    game.state.dialogueStep = stepNumber(Step::FirstCarResult);
    restoreCalendar(game);
    EXPECT_NE(oddsWorldKey(game), morePoints);
    // The same round, with the rivals' development of the week still to come.
    game.state.dialogueStep = stepNumber(Step::ShowRivalDevelopment);
    restoreCalendar(game);
    EXPECT_NE(oddsWorldKey(game), morePoints);
    game.state.dialogueStep = stepNumber(Step::LeaveForRace);
    restoreCalendar(game);
    game.team(3).chassisFactor -= 0.001;
    EXPECT_NE(oddsWorldKey(game), morePoints);
}

} // namespace
} // namespace velora::test
