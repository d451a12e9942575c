#include "odds/OddsComputation.h"

#include "data/SaveCodec.h"
#include "engine/GameWorld.h"
#include "engine/season/SeasonCalendar.h"
#include "odds/FinalStandings.h"
#include "odds/RestOfSeason.h"
#include "odds/SimulationClock.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <mutex>

namespace velora {

struct OddsComputation::Shared {
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    std::atomic<bool> finished{false};
    std::atomic<bool> failed{false};
    int wanted = 0;
    std::mutex mutex;
    std::optional<TitleOdds> result;
};

namespace {

// Simulation i of a computation: its own copy of the world, its own generators.
SeasonOutcome simulateSeason(const GameWorld& start, uint64_t masterSeed, int i) {
    uint64_t seedState = masterSeed ^ (0xD1B54A32D192ED03ULL * static_cast<uint64_t>(i + 1));
    SimulationClock clock(splitMix64(seedState));
    GameWorld world = start;
    world.random = Random(static_cast<uint32_t>(clock.nextSeed() & 0xFFFFFF));
    playRestOfSeason(world, clock);
    return outcomeOf(start, world);
}

int threadCount(const OddsSettings& settings) {
    if (settings.threads > 0)
        return settings.threads;
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

// Runs the simulations on the threads, each taking the next one not yet taken.
// False when cancelled before all were run. A world the rules cannot play on (an
// index past its table) stops every thread, and its error is thrown here.
bool runSimulations(const GameWorld& world, const OddsSettings& settings,
                    std::vector<SeasonOutcome>& outcomes, std::atomic<bool>& cancelled,
                    std::atomic<int>& done) {
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto work = [&] {
        try {
            for (int i = next++; i < settings.simulations && !cancelled && !failed; i = next++) {
                outcomes[static_cast<size_t>(i)] = simulateSeason(world, settings.seed, i);
                ++done;
            }
        } catch (...) {
            std::lock_guard lock(errorMutex);
            error = std::current_exception();
            failed = true;
        }
    };
    std::vector<std::thread> threads;
    const int n = std::min(threadCount(settings), std::max(1, settings.simulations));
    for (int t = 1; t < n; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    if (error)
        std::rethrow_exception(error);
    return !cancelled;
}

// With no race left the standings are final: one look at them is enough.
int simulationsToRun(const GameWorld& world, const OddsSettings& settings) {
    return remainingRounds(world) == 0 ? 1 : std::max(1, settings.simulations);
}

std::optional<TitleOdds> computeOdds(const GameWorld& world, const OddsSettings& settings,
                                     std::atomic<bool>& cancelled, std::atomic<int>& done) {
    OddsSettings used = settings;
    used.simulations = simulationsToRun(world, settings);
    std::vector<SeasonOutcome> outcomes(static_cast<size_t>(used.simulations));
    if (!runSimulations(world, used, outcomes, cancelled, done))
        return std::nullopt;
    return summariseOutcomes(world, outcomes, remainingRounds(world));
}

} // namespace

TitleOdds computeTitleOdds(const GameWorld& world, const OddsSettings& settings) {
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    return *computeOdds(world, settings, cancelled, done);
}

uint64_t oddsWorldKey(const GameWorld& world) {
    // A season played on reads the tables, these few globals and whether the rivals'
    // development of the week is still to come. The rest of the state (money, the
    // secretary's other steps within a round) leaves the odds as they are, so it is
    // left out: the odds stay cached while the player clicks on.
    GameState read;
    read.playerTeam = world.state.playerTeam;
    read.season = world.state.season;
    read.setupBalance = world.state.setupBalance;
    read.round = static_cast<int16_t>(kRounds - remainingRounds(world));
    read.dialogueStep = rivalDevelopmentPending(world) ? 1 : 0;
    uint64_t key = 1469598103934665603ULL;
    for (const std::string& line : saveFileLines(world.tables, read))
        key = (key ^ std::hash<std::string>{}(line)) * 1099511628211ULL;
    return key;
}

OddsComputation::~OddsComputation() {
    cancel();
    wait();
}

void OddsComputation::start(const GameWorld& world, const OddsSettings& settings) {
    cancel();
    wait();
    auto shared = std::make_shared<Shared>();
    shared->wanted = simulationsToRun(world, settings);
    shared_ = shared;
    worker_ = std::thread([shared, copy = GameWorld(world), settings] {
        std::optional<TitleOdds> odds;
        try {
            odds = computeOdds(copy, settings, shared->cancelled, shared->done);
        } catch (const std::exception&) {
            shared->failed = true; // finished, with no odds to show
        }
        {
            std::lock_guard lock(shared->mutex);
            shared->result = std::move(odds);
        }
        shared->finished = true;
    });
}

bool OddsComputation::running() const {
    return shared_ && !shared_->finished;
}

bool OddsComputation::failed() const {
    return shared_ && shared_->failed;
}

int OddsComputation::simulationsDone() const {
    return shared_ ? shared_->done.load() : 0;
}

int OddsComputation::simulationsWanted() const {
    return shared_ ? shared_->wanted : 0;
}

void OddsComputation::cancel() {
    if (shared_)
        shared_->cancelled = true;
}

void OddsComputation::wait() {
    if (worker_.joinable())
        worker_.join();
}

std::optional<TitleOdds> OddsComputation::takeResult() {
    if (!shared_ || !shared_->finished)
        return std::nullopt;
    wait();
    std::lock_guard lock(shared_->mutex);
    std::optional<TitleOdds> result = std::move(shared_->result);
    shared_->result.reset();
    return result;
}

} // namespace velora
