#pragma once
// The frame shared by the five paid actions of the preparation panel (the three
// development buttons, the test lap and scouting): at most five per stay on the
// screen, 10 i each, and every refusal leaves everything as it was.
#include "presentation/screens/ControlName.h"

#include <string>

namespace velora {

class Game;

inline constexpr int kPaidActionsPerStay = 5;
inline constexpr long kResultShowMs = 2000;

// False (after telling the secretary's line) once five actions were taken since load.
bool paidActionAllowed(Game& game);
// False (after telling in `label`) when the funds cannot pay the 10 i.
bool fundsForPaidAction(Game& game, ControlName label);
// Counts the action and pays for it.
void payForAction(Game& game);
// Leaves the result on screen for its time, then clears the test driver's line.
void showResultAndClear(Game& game);

} // namespace velora
