/*
 * Stores steps by saved number and runs them. run finds the step, calls its handler on a copy of
 * the entry, and writes the returned step into dialogueStep only if it is the step itself or a
 * declared successor. Any other move is noted in strayMoves_ and the game stays where it was.
 */
#include "presentation/steps/StepTable.h"

#include "presentation/Game.h"

#include <algorithm>

namespace velora {

void StepTable::add(StepEntry entry) {
    const int16_t number = stepNumber(entry.step);
    // A later entry with the same number replaces the earlier one.
    steps_[number] = std::move(entry);
}

void StepTable::add(std::initializer_list<StepEntry> entries) {
    for (const StepEntry& e : entries)
        add(e);
}

const StepEntry* StepTable::find(int step) const {
    auto it = steps_.find(static_cast<int16_t>(step));
    return it == steps_.end() ? nullptr : &it->second;
}

bool StepTable::has(int step) const {
    const StepEntry* e = find(step);
    return e != nullptr && e->handler;
}

void StepTable::run(Game& game, int step) const {
    const StepEntry* e = find(step);
    if (e == nullptr || !e->handler)
        return;
    // A copy: the handler may wait, and a load inside the wait replaces the table's game.
    const StepEntry entry = *e;
    const NextStep next = entry.handler(game);
    if (!next)
        return;
    const auto& s = entry.successors;
    if (*next != entry.step && std::find(s.begin(), s.end(), *next) == s.end()) {
        strayMoves_.push_back(stepName(entry.step) + " -> " + std::to_string(stepNumber(*next)));
        return;
    }
    game.state.dialogueStep = stepNumber(*next);
}

void StepTable::comeBackFrom(Game& game, Step exit) const {
    const StepEntry* e = find(stepNumber(exit));
    // Only an exit with a single successor moves the game; otherwise dialogueStep is left as it
    // was.
    if (e != nullptr && e->successors.size() == 1)
        game.state.dialogueStep = stepNumber(e->successors.front());
}

} // namespace velora
