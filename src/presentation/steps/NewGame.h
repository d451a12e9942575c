#pragma once
// What the new game's negotiations decide, exposed for the steps and their tests.
#include <cstdint>

namespace velora {

class Game;

// A driver's answer to the player's offer of a race seat, from his last-season
// points d against the team's t: above 90 % of t he refuses, up to 70 % he signs,
// in between he says he is talking to another team (products rounded half to even).
enum class RaceSeatAnswer { Refuses, NegotiatingElsewhere, Accepts };
RaceSeatAnswer raceSeatAnswer(int16_t driverPoints, int16_t teamPoints);

// Adds the phase's table of steps (steps/Step.h), steps 0 to 80, to the game.
void registerNewGameSteps(Game& game);

} // namespace velora
