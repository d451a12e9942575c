#pragma once
// The confirm button's steps as a table: each step with its name, its handler and
// the steps a press may lead to, so the whole dialogue can be read and checked as a
// graph (tests/game/StepGraphTest.cpp).
#include "presentation/Handler.h"
#include "presentation/steps/Step.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace velora {

// One step of the confirm button: what it is called, what a press runs, and the
// steps a press may move to (staying on the same step is always allowed). A step
// without a handler is an exit: the game waits there for something other than the
// confirm button, and its successors say where it comes back.
struct StepEntry {
    Step step;
    const char* name;
    Handler handler;
    std::vector<Step> successors;
};

// The confirm button's steps: one handler per dialogueStep value.
class StepTable {
public:
    void add(StepEntry entry);
    void add(std::initializer_list<StepEntry> entries);
    bool has(int step) const;
    const StepEntry* find(int step) const;
    const std::map<int16_t, StepEntry>& entries() const { return steps_; }
    // An unknown step or an exit does nothing.
    void run(Game& game, int step) const;
    // Moves to a step the table does not declare as a successor, as "name -> number".
    // They are noted, not stopped: a player's game goes on, and the tests look here.
    const std::vector<std::string>& strayMoves() const { return strayMoves_; }

private:
    void checkMove(const Game& game, int from) const;

    std::map<int16_t, StepEntry> steps_;
    mutable std::vector<std::string> strayMoves_;
};

} // namespace velora
