#pragma once
// The rest of a season played where nobody watches: every remaining round's pit
// planning, qualifying, race and points, then the drift of the drivers' condition,
// the rivals' seating and the rivals' development, by the game's own rules.
namespace velora {

struct GameWorld;
class DrawClock;

// Rounds whose race is still to come in the world's season.
int remainingRounds(const GameWorld& world);

// Whether the rivals' development of the week is still to come: from the return
// from a race until the secretary shows it.
bool rivalDevelopmentPending(const GameWorld& world);

// Plays them on world, re-seeding from clock; the final points stand in the
// drivers' and teams' pointsHistory[0] afterwards.
void playRestOfSeason(GameWorld& world, DrawClock& clock);

} // namespace velora
