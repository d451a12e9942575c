#pragma once
// The next round's course, as the secretary presents it.

namespace velora {

class Game;

void presentCourse(Game &game, int round);

} // namespace velora
