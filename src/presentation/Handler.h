#pragma once
// What a control, a window event or a step of the confirm button runs.
#include <functional>

namespace velora {

class Game;
using Handler = std::function<void(Game&)>;

} // namespace velora
