#include "presentation/steps/StepTable.h"

#include "presentation/Game.h"

namespace velora {

void StepTable::add(StepEntry entry) {
    const int16_t number = stepNumber(entry.step);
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
    Handler h = e->handler;
    h(game);
    checkMove(game, step);
}

void StepTable::checkMove(const Game& game, int from) const {
    const int to = game.state.dialogueStep;
    const StepEntry* e = find(from);
    if (to == from || e == nullptr)
        return;
    for (Step s : e->successors)
        if (stepNumber(s) == to)
            return;
    strayMoves_.push_back(std::string(e->name) + " -> " + std::to_string(to));
}

} // namespace velora
