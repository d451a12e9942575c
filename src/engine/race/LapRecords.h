#pragma once
// The race's lap records: the course's lap record, kept in the course table across
// seasons, and the best laps of the player's two cars in this race.
namespace velora {

struct GameWorld;

// A running car's last lap beats the course's record: it is the record now, and
// codes 1000 are set. True when it did.
bool setCourseRecord(GameWorld& world, int car);

// The player's car's lap against its best of this race: true when the lap is shown
// as the best (the first lap always is). A new best after the first lap sets codes 32.
bool notePlayerBest(GameWorld& world, int car);

} // namespace velora
