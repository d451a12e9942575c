#include "odds/FinalStandings.h"

#include "data/TextCollation.h"
#include "engine/GameWorld.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace velora {

namespace {

// The entry each driver of `end` held in `start`, known by his driver number: the
// rivals reseat their drivers between races, and a record moves entry with its
// points. A number found nowhere (or twice) keeps its entry.
std::array<int, kDrivers> startEntries(const GameWorld& start, const GameWorld& end) {
    std::array<int, kDrivers> entries{};
    std::array<bool, kDrivers> taken{};
    for (int d = 0; d < kDrivers; ++d) {
        entries.at(d) = d;
        for (int s = 0; s < kDrivers; ++s)
            if (!taken.at(s) && start.driver(s).driverNo == end.driver(d).driverNo) {
                entries.at(d) = s;
                break;
            }
        taken.at(entries.at(d)) = true;
    }
    return entries;
}

} // namespace

SeasonOutcome outcomeOf(const GameWorld& start, const GameWorld& end) {
    SeasonOutcome out;
    out.driverPoints.assign(kDrivers, 0);
    const std::array<int, kDrivers> entries = startEntries(start, end);
    for (int d = 0; d < kDrivers; ++d)
        out.driverPoints.at(static_cast<size_t>(entries.at(d))) =
            end.tables.drivers.at(d).pointsHistory[0];
    for (int t = 0; t < kTeams; ++t)
        out.teamPoints.push_back(end.tables.teams.at(t).pointsHistory[0]);
    return out;
}

std::vector<double> bandShares(std::span<const int16_t> points, int places) {
    std::vector<double> shares(points.size(), 0.0);
    for (size_t i = 0; i < points.size(); ++i) {
        long ahead = 0;
        long level = 0;
        for (int16_t p : points) {
            ahead += p > points[i] ? 1 : 0;
            level += p == points[i] ? 1 : 0;
        }
        // The level group holds positions ahead .. ahead + level - 1.
        const long inBand = std::clamp(places - ahead, 0L, level);
        shares[i] = static_cast<double>(inBand) / static_cast<double>(level);
    }
    return shares;
}

namespace {

struct Sums {
    std::vector<double> champion, topThree, pointsPlaces, points;
    explicit Sums(size_t n) : champion(n), topThree(n), pointsPlaces(n), points(n) {}
    void add(std::span<const int16_t> finalPoints) {
        const auto first = bandShares(finalPoints, 1);
        const auto three = bandShares(finalPoints, kTopThree);
        const auto eight = bandShares(finalPoints, kPointsPlaces);
        for (size_t i = 0; i < finalPoints.size(); ++i) {
            champion[i] += first[i];
            topThree[i] += three[i];
            pointsPlaces[i] += eight[i];
            points[i] += finalPoints[i];
        }
    }
};

OddsLine lineOf(const Sums& sums, size_t i, double runs) {
    OddsLine line;
    line.index = static_cast<int>(i);
    line.champion = sums.champion[i] / runs;
    line.topThree = sums.topThree[i] / runs;
    line.pointsPlaces = sums.pointsPlaces[i] / runs;
    line.expectedPoints = sums.points[i] / runs;
    return line;
}

// As the standings list them: most points first, and level entries in the order
// the standings' sorted list gives them, the names read from the last one up.
void sortLikeStandings(std::vector<OddsLine>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const OddsLine& a, const OddsLine& b) {
        if (a.points != b.points)
            return a.points > b.points;
        return collateText(a.name, b.name) > 0;
    });
}

bool isPlayersDriver(const GameWorld& world, int d) {
    const int16_t own = world.state.playerTeam;
    if (own < 0 || own >= kTeams)
        return false;
    const TeamRecord& team = world.tables.teams.at(own);
    return d == team.firstDriver || d == team.secondDriver || d == team.testDriver;
}

} // namespace

TitleOdds summariseOutcomes(const GameWorld& world, std::span<const SeasonOutcome> outcomes,
                            int remainingRounds) {
    Sums drivers(kDrivers);
    Sums teams(kTeams);
    // Summed in the simulations' own order, so the odds never depend on the threads.
    for (const SeasonOutcome& o : outcomes) {
        drivers.add(o.driverPoints);
        teams.add(o.teamPoints);
    }
    TitleOdds odds;
    odds.simulations = static_cast<int>(outcomes.size());
    odds.remainingRounds = remainingRounds;
    const double runs = std::max<double>(1.0, static_cast<double>(outcomes.size()));
    for (int d = 0; d < kDrivers; ++d) {
        OddsLine line = lineOf(drivers, static_cast<size_t>(d), runs);
        const DriverRecord& driver = world.tables.drivers.at(d);
        line.name = driver.name;
        line.points = driver.pointsHistory[0];
        line.players = isPlayersDriver(world, d);
        odds.drivers.push_back(line);
    }
    for (int t = 0; t < kTeams; ++t) {
        OddsLine line = lineOf(teams, static_cast<size_t>(t), runs);
        const TeamRecord& team = world.tables.teams.at(t);
        line.name = team.name;
        line.points = team.pointsHistory[0];
        line.players = t == world.state.playerTeam;
        odds.teams.push_back(line);
    }
    sortLikeStandings(odds.drivers);
    sortLikeStandings(odds.teams);
    return odds;
}

} // namespace velora
