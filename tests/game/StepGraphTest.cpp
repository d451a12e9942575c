// The confirm button's steps as a graph: each step names where a press may lead,
// so the whole dialogue can be walked without pressing anything.
#include "FakeHost.h"

#include <gtest/gtest.h>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace velora::test {
namespace {

// What is wrong with a table: a name given twice, successors that are no step, and
// steps that cannot be reached from the greeting.
std::vector<std::string> graphFaults(const StepTable& table) {
    std::vector<std::string> faults;
    std::set<std::string> names;
    for (const auto& [number, entry] : table.entries())
        if (!names.insert(entry.name).second)
            faults.push_back(std::string(entry.name) + " names two steps");
    for (const auto& [number, entry] : table.entries())
        for (Step next : entry.successors)
            if (table.find(stepNumber(next)) == nullptr)
                faults.push_back(std::string(entry.name) + " leads to " +
                                 std::to_string(stepNumber(next)) + ", which is no step");

    std::set<int> reached;
    std::queue<int> open;
    open.push(stepNumber(Step::Greeting));
    while (!open.empty()) {
        const int number = open.front();
        open.pop();
        const StepEntry* entry = table.find(number);
        if (entry == nullptr || !reached.insert(number).second)
            continue;
        for (Step next : entry->successors)
            open.push(stepNumber(next));
    }
    for (const auto& [number, entry] : table.entries())
        if (reached.count(number) == 0)
            faults.push_back(std::string(entry.name) + " cannot be reached from the greeting");
    return faults;
}

struct StepGraph : ::testing::Test {
    FakeHost host;
    Game game{host};
};

TEST_F(StepGraph, EverySuccessorIsAStepAndEveryStepIsReachable) {
    EXPECT_EQ(graphFaults(game.steps), std::vector<std::string>{});
}

TEST_F(StepGraph, OnlyTheRaceIsAnExitAndItComesBackWithTheResults) {
    std::vector<std::string> exits;
    for (const auto& [number, entry] : game.steps.entries())
        if (!entry.handler)
            exits.push_back(entry.name);
    EXPECT_EQ(exits, std::vector<std::string>{"atRace"});
    const StepEntry* atRace = game.steps.find(stepNumber(Step::AtRace));
    ASSERT_NE(atRace, nullptr);
    EXPECT_EQ(atRace->successors, std::vector<Step>{Step::FirstCarResult});
    EXPECT_FALSE(game.steps.has(stepNumber(Step::AtRace)));
}

// The check itself finds a name given twice, a broken successor and a step
// nothing leads to.
TEST_F(StepGraph, ABrokenTableIsReported) {
    StepTable table;
    const auto nothing = [](Game&) {};
    table.add({
        {Step::Greeting, "greeting", nothing, {Step::GrowTogether}},
        {Step::GrowTogether, "growTogether", nothing, {Step::ClearSeats}},
        {Step::OpenSeason, "openSeason", nothing, {}},
        {Step::ShowTyre, "openSeason", nothing, {Step::OpenSeason}},
    });
    const std::vector<std::string> expected = {"openSeason names two steps",
                                               "growTogether leads to 10, which is no step",
                                               "openSeason cannot be reached from the greeting",
                                               "openSeason cannot be reached from the greeting"};
    EXPECT_EQ(graphFaults(table), expected);
}

// A press that moves somewhere the table does not declare is noted, and the
// game goes on from there.
TEST_F(StepGraph, AMoveToAnUndeclaredStepIsNotedNotStopped) {
    StepTable table;
    table.add({
        {Step::Greeting,
         "greeting",
         [](Game& g) { g.state.dialogueStep = stepNumber(Step::GrowTogether); },
         {Step::GrowTogether}},
        {Step::GrowTogether,
         "growTogether",
         [](Game& g) { g.state.dialogueStep = stepNumber(Step::OpenSeason); },
         {Step::ClearSeats}},
        {Step::ClearSeats, "clearSeats", [](Game&) {}, {Step::TeamChoiceMatters}},
    });
    game.state.dialogueStep = stepNumber(Step::Greeting);
    table.run(game, 0);
    game.state.dialogueStep = stepNumber(Step::ClearSeats);
    table.run(game, stepNumber(Step::ClearSeats)); // staying is always allowed
    EXPECT_EQ(table.strayMoves(), std::vector<std::string>{});
    table.run(game, stepNumber(Step::GrowTogether));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::OpenSeason));
    EXPECT_EQ(table.strayMoves(), std::vector<std::string>{"growTogether -> 90"});
}

} // namespace
} // namespace velora::test
