#pragma once
// Random play: legal actions drawn from a seed, the way a curious player pokes at
// every window. The same seed on the same game gives the same actions, so a run
// that finds a fault can be replayed from its seed and count.
#include "presentation/Game.h"

#include <random>
#include <string>

namespace velora {

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : rng_(seed) {}

    // Does one action on a shown window: presses an enabled button, picks an entry
    // of a list or combo, moves a slider, types a name or clicks a close box.
    // Returns what it did ("press Form1.Command23"), or "" when nothing can be done.
    std::string act(Game& game);

    // The answer to a question: yes or no at even odds, but ending the game only
    // once in 200, so that a run gets somewhere.
    bool answer(const std::string& question);

    // Whether to act inside the current wait as well (one wait in 30).
    bool actDuringWait() { return chance(30); }

private:
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }

    std::mt19937 rng_;
};

} // namespace velora
