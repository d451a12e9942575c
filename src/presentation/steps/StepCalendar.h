#pragma once
// Where in the season each of the secretary's steps stands. A loaded game knows only
// its step (the calendar is not in the save file), so the calendar is worked out
// from it here, in the one place that knows what each step means.
#include "engine/season/SeasonCalendar.h"

namespace velora {

struct GameWorld;

// The calendar of a game waiting at `step` in a season at round `round`.
SeasonCalendar calendarAtStep(int step, int round);

// Puts the world's calendar where its saved step says it stands.
void restoreCalendar(GameWorld& world);

} // namespace velora
