#pragma once
// The confirm button's steps as a table: each step with what a press runs and the
// steps it may lead to, so the whole dialogue can be read and checked as a graph
// (tests/game/StepGraphTest.cpp). A step's successors are stated once, in its entry:
// its handler is handed them and returns the one the next press goes to, and only
// the table writes the game's dialogueStep.
#include "presentation/steps/Step.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velora {

class Game;

// Where a press leaves the game: a successor of the step, or nowhere (it stays on
// the step, e.g. after a question answered No).
using NextStep = std::optional<Step>;
inline constexpr std::nullopt_t kStay = std::nullopt;

// One step of the confirm button: what a press runs and the steps it may move to.
// A step without a handler is an exit: the game waits there for something other
// than the confirm button, and its successors say where it comes back.
struct StepEntry {
    Step step;
    std::function<NextStep(Game&)> handler;
    std::vector<Step> successors;
};

// A step that does its work and always moves on to `next`.
inline StepEntry moveOn(Step step, std::function<void(Game&)> work, Step next) {
    return {step,
            [work = std::move(work), next](Game& g) -> NextStep {
                work(g);
                return next;
            },
            {next}};
}

// A step whose handler chooses among `exits` (or stays): the handler is called as
// handler(game, exits...), so each exit is named once, here.
template <typename Handler, typename... Exits>
StepEntry choose(Step step, Handler handler, Exits... exits) {
    return {step,
            [handler, exits...](Game& g) -> NextStep { return handler(g, exits...); },
            {exits...}};
}

// An exit: no press runs here; the game comes back at `comesBackAt`.
inline StepEntry exitTo(Step step, Step comesBackAt) {
    return {step, nullptr, {comesBackAt}};
}

// The confirm button's steps: one handler per dialogueStep value.
class StepTable {
public:
    void add(StepEntry entry);
    void add(std::initializer_list<StepEntry> entries);
    bool has(int step) const;
    const StepEntry* find(int step) const;
    const std::map<int16_t, StepEntry>& entries() const { return steps_; }
    // Runs the step's handler and moves to the step it returns. An unknown step or
    // an exit does nothing; a move to a step the table does not declare is refused
    // (the game stays) and noted as "name -> number".
    void run(Game& game, int step) const;
    // The game comes back from the exit `exit` (the race) at its successor, from
    // wherever the dialogue stood when it left.
    void comeBackFrom(Game& game, Step exit) const;
    const std::vector<std::string>& strayMoves() const { return strayMoves_; }

private:
    std::map<int16_t, StepEntry> steps_;
    mutable std::vector<std::string> strayMoves_;
};

} // namespace velora
