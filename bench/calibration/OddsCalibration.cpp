// Calibration of the title odds. One mid-season world is reached by playing the
// opening of a season (a new game, then its first races skipped to the result);
// its odds are worked out, then the rest of that season is actually played many
// times by the game itself, from the same world with other draws (another seed and
// clock), and the final standings counted. Prints the odds beside the frequencies.
//
//   velora-odds-calibration [RUNS] [ROUNDS_PLAYED]      (200 and 9 if not given)
#include "ScriptHost.h"
#include "odds/FinalStandings.h"
#include "odds/OddsComputation.h"
#include "presentation/Game.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/screens/StartUp.h"
#include "presentation/steps/Step.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using namespace velora;

constexpr uint32_t kSeed = 12345;

class Player {
public:
    Player(Game& game, ScriptHost& host) : game_(game), host_(host) {}

    void press(std::string_view form, std::string_view control, int times = 1) {
        for (int i = 0; i < times; ++i)
            if (!game_.click(form, control))
                throw std::runtime_error("refused: " + std::string(form) + "." +
                                         std::string(control));
    }
    void confirm() { press(kMainForm, main_screen::kConfirm.id); }
    void confirmUntil(Step step) {
        for (int i = 0; game_.state.dialogueStep != stepNumber(step); ++i) {
            if (i == 500)
                throw std::runtime_error("step not reached");
            confirm();
        }
    }
    void yes() { host_.queueAnswer(true); }
    // Something to do inside the n-th wait from now (counted from 1).
    void inWait(long long n, std::function<void()> action) {
        host_.duringWait(host_.waitsSoFar() + n, std::move(action));
    }

private:
    Game& game_;
    ScriptHost& host_;
};

// A new game: team 3 bought, two race drivers, a test driver, engine and tyres.
void startSeason(Player& p) {
    p.confirmUntil(Step::BuyTeam);
    p.press(kMainForm, "Command30", 3);
    p.yes();
    p.confirm();
    p.confirmUntil(Step::NegotiateFirstSeat);
    p.press(kMainForm, "Command6");
    p.yes();
    p.confirm();
    p.confirmUntil(Step::OpenSecondSeat);
    p.confirm();
    p.press(kMainForm, "Command11", 2);
    p.yes();
    p.confirm();
    p.confirmUntil(Step::NegotiateTestSeat);
    p.press(kMainForm, "Command16");
    p.yes();
    p.confirm();
    p.confirmUntil(Step::GoToFirstCircuit);
    p.yes();
    p.confirm();
}

void toNextRace(Player& p) {
    p.confirmUntil(Step::LeaveForRace);
    p.yes();
    p.confirm();
}

void skippedRace(Player& p) {
    p.inWait(1, [&p] { p.press(kRaceForm, race_screen::kSkip.id); });
    p.press(kRaceForm, race_screen::kStart.id);
    toNextRace(p);
}

// A watched race in which the owner calls both cars in at a third and at two thirds
// of the race, as a player keeping his tyres alive would.
void ownersRace(Game& game, Player& p) {
    const int laps = game.tables.courses.at(game.state.round).laps;
    constexpr long long kWaitsBeforeFirstLap = 20 + 5 + 1; // grid, countdown, START!
    for (int stopLap : {laps / 3, 2 * laps / 3}) {
        // Called in while the lap before is presented: the stop comes on the next lap.
        const long long wait = kWaitsBeforeFirstLap + 20LL * (stopLap - 1) + 1;
        p.inWait(wait, [&game] {
            for (int seat = 0; seat < 2; ++seat)
                game.click(kRaceForm, race_screen::kPitIn[seat].id); // refused once retired
        });
    }
    p.press(kRaceForm, race_screen::kStart.id);
}

struct Counts {
    std::vector<double> champion, topThree, points;
    explicit Counts(size_t n) : champion(n), topThree(n), points(n) {}
    void add(std::span<const int16_t> finalPoints) {
        const auto first = bandShares(finalPoints, 1);
        const auto three = bandShares(finalPoints, kTopThree);
        for (size_t i = 0; i < finalPoints.size(); ++i) {
            champion[i] += first[i];
            topThree[i] += three[i];
            points[i] += finalPoints[i];
        }
    }
};

void report(const std::vector<OddsLine>& lines, const Counts& played, int runs, const char* title) {
    std::printf("\n%s\n\n| | points now | P(champion) odds | played | P(top 3) odds | played | "
                "expected points | played mean |\n|---|---:|---:|---:|---:|---:|---:|---:|\n",
                title);
    double worst = 0;
    for (const OddsLine& l : lines) {
        const auto i = static_cast<size_t>(l.index);
        const double champion = played.champion[i] / runs;
        const double three = played.topThree[i] / runs;
        const double mean = played.points[i] / runs;
        worst = std::max({worst, std::abs(champion - l.champion), std::abs(three - l.topThree)});
        if (l.topThree < 0.005 && three < 0.005)
            continue; // out of the fight in both
        std::printf("| %s | %d | %.3f | %.3f | %.3f | %.3f | %.1f | %.1f |\n", l.name.c_str(),
                    l.points, l.champion, champion, l.topThree, three, l.expectedPoints, mean);
    }
    std::printf("\nLargest difference of a probability: %.3f\n", worst);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const int roundsPlayed = argc > 2 ? std::atoi(argv[2]) : 9;
    std::ostringstream quiet;
    std::optional<TitleOdds> odds;
    std::optional<GameWorld> midSeason;
    Counts drivers(kDrivers);
    Counts teams(kTeams);
    for (int run = 0; run < runs; ++run) {
        ScriptHost host(quiet);
        host.setAutomaticAnswer(0);
        Game game(host, kSeed);
        startUp(game, ".");
        Player p(game, host);
        startSeason(p);
        for (int r = 0; r < roundsPlayed; ++r)
            skippedRace(p);
        if (!odds) {
            midSeason = game;
            odds = computeTitleOdds(game, OddsSettings{});
            std::printf("Odds at round %d of the season (%d rounds to go), %d simulations;\n"
                        "%d seasons played on by the game.\n",
                        roundsPlayed + 1, odds->remainingRounds, odds->simulations, runs);
        }
        // The same world from here on, with other draws: another generator state and clock.
        game.random =
            Random(static_cast<uint32_t>(0x9E3779B1u * static_cast<uint32_t>(run + 1)) & 0xFFFFFF);
        host.moveClock(1000.0 * 37 * (run + 1));
        for (int round = roundsPlayed; round < kRounds; ++round) {
            ownersRace(game, p);
            if (round < kRounds - 1)
                toNextRace(p);
        }
        p.confirmUntil(Step::ThankForSeason);
        // Rivals reseat their drivers between races: each is counted where he sat.
        const SeasonOutcome outcome = outcomeOf(*midSeason, game);
        drivers.add(outcome.driverPoints);
        teams.add(outcome.teamPoints);
        quiet.str("");
    }
    report(odds->drivers, drivers, runs, "Drivers");
    report(odds->teams, teams, runs, "Teams");
    return 0;
}
