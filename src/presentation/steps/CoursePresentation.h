#pragma once
// The next round's course, as the secretary presents it before the preparation of
// a race: the round heading, the course text with its record, the course map, and
// finally the secretary's line about the drivers racing at home (announceHomeDrivers).

namespace velora {

class Game;

void presentCourse(Game& game, int round);

} // namespace velora
