/*
 * Defines presentCourse; the body does nothing with the game or the round.
 */
#include "season/CoursePresentation.h"

#include "Game.h"

namespace velora {

void presentCourse(Game &, int) {}

} // namespace velora
