// Skipping to a race's result ends the weekend exactly as watching it would: the
// same seed and the same orders before the skip give the same classification,
// points, retirements, money and save file, wherever the skip comes.
#include "FakeHost.h"
#include "RaceFixture.h"
#include "TempFolder.h"
#include "engine/World.h"
#include "presentation/management/SaveFile.h"
#include "presentation/screens/RaceScreenControls.h"

#include <gtest/gtest.h>

#include <memory>

namespace velora::test {
namespace {

constexpr size_t kQualifyingWaits = 20 + 5;
constexpr size_t kStartWait = kQualifyingWaits; // "START!"
constexpr size_t lapWait(int lap, int rank) {
    return kStartWait + 1 + 20 * static_cast<size_t>(lap) + static_cast<size_t>(rank);
}
constexpr size_t kOrderWait = lapWait(0, 4);
constexpr size_t kNoSkip = 1000000;

// The clock counts whole milliseconds, as the script driver's does.
class MsClockHost : public FakeHost {
public:
    long long clockMs = 36000000;
    void waitMs(long ms) override {
        if (ms > 0)
            clockMs += ms;
        FakeHost::waitMs(ms);
    }
    double secondsSinceMidnight() override { return static_cast<double>(clockMs) / 1000.0; }
};

struct Outcome {
    std::vector<int16_t> order, carState, pitCount, racePoints;
    std::vector<std::string> retireCause;
    std::vector<int32_t> totalTime;
    int32_t money = 0;
    std::string saveFile;
    size_t waits = 0;
};

struct Weekend {
    MsClockHost host;
    std::unique_ptr<Game> game = std::make_unique<Game>(host, 0x1234);
    TempFolder folder;

    Weekend() {
        Game& g = *game;
        createWorld(g);
        racePlayerTeamZero(g, 3);
        g.state.mainScreenReady = 1;
        g.state.appFolder = folder.path();
        g.showForm(kRaceForm);
    }

    // The player's orders in one wait (if the race is still watched then), a skip in another.
    Outcome run(size_t skipAt, bool giveOrders) {
        Game& g = *game;
        if (giveOrders && kOrderWait < skipAt)
            host.duringWait[kOrderWait] = [&g] {
                EXPECT_TRUE(g.click(race_screen::kPaceUp[0]));
                EXPECT_TRUE(g.click(race_screen::kPitIn[1]));
            };
        if (skipAt != kNoSkip)
            host.duringWait[skipAt] = [&g] {
                EXPECT_TRUE(g.click(race_screen::kSkip));
                EXPECT_FALSE(g.click(race_screen::kPitIn[0])) << "no orders after a skip";
            };
        EXPECT_TRUE(g.click(race_screen::kStart));
        Outcome o;
        for (int k = 0; k < 20; ++k) {
            o.order.push_back(g.race.order[size_t(k)]);
            o.carState.push_back(g.race.carState[size_t(k)]);
            o.pitCount.push_back(g.race.pitCount[size_t(k)]);
            o.racePoints.push_back(g.race.racePoints[size_t(k)]);
            o.retireCause.push_back(g.state.retireCause[size_t(k)]);
            o.totalTime.push_back(g.race.totalTime[size_t(k)]);
        }
        o.money = g.state.money;
        EXPECT_TRUE(saveGame(g));
        o.saveFile = folder.read("data.if1");
        o.waits = host.waits.size();
        return o;
    }
};

void expectSameOutcome(const Outcome& skipped, const Outcome& watched) {
    EXPECT_EQ(skipped.order, watched.order);
    EXPECT_EQ(skipped.carState, watched.carState);
    EXPECT_EQ(skipped.pitCount, watched.pitCount);
    EXPECT_EQ(skipped.racePoints, watched.racePoints);
    EXPECT_EQ(skipped.retireCause, watched.retireCause);
    EXPECT_EQ(skipped.totalTime, watched.totalTime);
    EXPECT_EQ(skipped.money, watched.money);
    EXPECT_EQ(skipped.saveFile, watched.saveFile);
}

struct SkipPoint {
    const char* when;
    size_t wait;
};

TEST(RaceSkip, EndsAsTheWatchedRaceWhereverItComes) {
    Weekend watchedWithOrders, watchedWithout;
    const Outcome withOrders = watchedWithOrders.run(kNoSkip, true);
    const Outcome without = watchedWithout.run(kNoSkip, false);
    ASSERT_NE(withOrders.saveFile, without.saveFile) << "the orders should change the race";
    const int laps = watchedWithOrders.game->race.totalLaps;
    const SkipPoint points[] = {
        {"in qualifying", 0},
        {"at the start", kStartWait},
        {"in lap 1", lapWait(0, 7)},
        {"mid-race", lapWait(laps / 2, 11)},
        {"in the last lap", lapWait(laps - 1, 19)},
    };
    for (const SkipPoint& point : points) {
        SCOPED_TRACE(point.when);
        Weekend weekend;
        const Outcome skipped = weekend.run(point.wait, true);
        expectSameOutcome(skipped, point.wait > kOrderWait ? withOrders : without);
        // The skipped weekend waited up to the skip, and then for "GOAL!" only.
        EXPECT_EQ(skipped.waits, point.wait + 2);
        EXPECT_FALSE(weekend.game->skippingWaits());
        EXPECT_EQ(weekend.game->raceRecord.lapsRun(), laps);
        EXPECT_TRUE(weekend.game->raceRecord.finished());
    }
}

} // namespace
} // namespace velora::test
