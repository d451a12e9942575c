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

// What is wrong with a table: successors that are no step, and steps that cannot be
// reached from the greeting.
std::vector<std::string> graphFaults(const StepTable& table) {
    std::vector<std::string> faults;
    for (const auto& [number, entry] : table.entries())
        for (Step next : entry.successors)
            if (table.find(stepNumber(next)) == nullptr)
                faults.push_back(stepName(entry.step) + " leads to " +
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
            faults.push_back(stepName(entry.step) + " cannot be reached from the greeting");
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
            exits.push_back(stepName(entry.step));
    EXPECT_EQ(exits, std::vector<std::string>{"AtRace"});
    const StepEntry* atRace = game.steps.find(stepNumber(Step::AtRace));
    ASSERT_NE(atRace, nullptr);
    EXPECT_EQ(atRace->successors, std::vector<Step>{Step::FirstCarResult});
    EXPECT_FALSE(game.steps.has(stepNumber(Step::AtRace)));
}

// The check itself finds a broken successor and a step nothing leads to.
TEST_F(StepGraph, ABrokenTableIsReported) {
    StepTable table;
    const auto nothing = [](Game&) {};
    table.add({
        moveOn(Step::Greeting, nothing, Step::GrowTogether),
        moveOn(Step::GrowTogether, nothing, Step::ClearSeats),
        choose(Step::OpenSeason, [](Game&) -> NextStep { return kStay; }),
        moveOn(Step::ShowTyre, nothing, Step::OpenSeason),
    });
    const std::vector<std::string> expected = {"GrowTogether leads to 10, which is no step",
                                               "ShowTyre cannot be reached from the greeting",
                                               "OpenSeason cannot be reached from the greeting"};
    EXPECT_EQ(graphFaults(table), expected);
}

// Only the table moves the dialogue on, to the step a handler returns: a step it
// does not declare is refused (the game stays, and the move is noted), and staying
// is always allowed.
TEST_F(StepGraph, OnlyDeclaredMovesAreMade) {
    StepTable table;
    table.add({
        choose(
            Step::Greeting, [](Game&, Step next) -> NextStep { return next; }, Step::GrowTogether),
        // A handler that names a step of its own instead of one it was handed.
        choose(
            Step::GrowTogether, [](Game&, Step) -> NextStep { return Step::OpenSeason; },
            Step::ClearSeats),
        choose(
            Step::ClearSeats, [](Game&, Step) -> NextStep { return kStay; },
            Step::TeamChoiceMatters),
    });
    game.state.dialogueStep = stepNumber(Step::Greeting);
    table.run(game, stepNumber(Step::Greeting));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::GrowTogether));
    table.run(game, stepNumber(Step::GrowTogether));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::GrowTogether));
    EXPECT_EQ(table.strayMoves(), std::vector<std::string>{"GrowTogether -> 90"});
    game.state.dialogueStep = stepNumber(Step::ClearSeats);
    table.run(game, stepNumber(Step::ClearSeats));
    EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::ClearSeats));
    EXPECT_EQ(table.strayMoves().size(), 1u);
}

// The race is an exit: the game comes back at its successor from wherever the
// dialogue left for the circuit (the season's first race leaves from its own step).
TEST_F(StepGraph, TheRaceComesBackAtTheFirstCarsResult) {
    for (Step left : {Step::AtRace, Step::GoToFirstCircuit}) {
        game.state.dialogueStep = stepNumber(left);
        game.steps.comeBackFrom(game, Step::AtRace);
        EXPECT_EQ(game.state.dialogueStep, stepNumber(Step::FirstCarResult));
    }
}

TEST(StepNames, EveryStepIsNamedAsItsEnumeratorAndOthersByNumber) {
    EXPECT_EQ(stepName(Step::Greeting), "Greeting");
    EXPECT_EQ(stepName(Step::ShowOurPoints), "ShowOurPoints");
    EXPECT_EQ(stepName(Step::Farewell), "Farewell");
    EXPECT_EQ(stepName(151), "step 151");
}

} // namespace
} // namespace velora::test
