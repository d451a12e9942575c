#pragma once
// What follows every race, in one place and in its order (AftermathStage): the team
// comes home (the drivers' condition drifts, the rivals seat their fastest driver
// first, the team earns its 10 i), each car's prize money is paid, the round moves
// on to the next course and the rivals develop their cars for it. After the last
// round the season is over instead. The secretary's steps run the stages one by
// one between her lines; the title odds run them all at once.
#include "engine/season/SeasonCalendar.h"
#include "engine/team/RivalDevelopment.h"

#include <cstdint>

namespace velora {

class DrawClock;
struct GameWorld;

// The money a team earns for coming back from a race.
inline constexpr int kReturnMoney = 10;

// A car's race outcome as the race leaves it in racePoints1/2: its points (10, 8,
// 6, 5, 4, 3, 2, 1 or 0) or kRetiredOutcome.
inline constexpr int16_t kRetiredOutcome = 11;
// The prize for an outcome: 10 i a point; nothing for a retirement or an outcome
// that is no finishing place.
int prizeMoney(int16_t outcome);

// The race is over: its aftermath begins.
void beginAftermath(GameWorld& world);

// Runs the next stage of the aftermath, which must be `stage`; a stage that is not
// next (already done, or not yet due) is left alone and false returned. The rivals'
// development tells each step to `told`.
bool runAftermathStage(GameWorld& world, DrawClock& clock, AftermathStage stage,
                       const RivalStepTold& told = {});

// Runs every stage still to come.
void completeAftermath(GameWorld& world, DrawClock& clock);

} // namespace velora
