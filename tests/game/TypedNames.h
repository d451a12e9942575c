#pragma once
// How the tests print the game's typed names in their messages: a control by its name
// as the window knows it, a step by the number saved for it.
#include "presentation/screens/ControlName.h"
#include "presentation/steps/Step.h"

#include <ostream>

namespace velora {

inline std::ostream& operator<<(std::ostream& os, ControlName control) {
    return os << control.id;
}
inline std::ostream& operator<<(std::ostream& os, Step step) {
    return os << "step " << stepNumber(step);
}

} // namespace velora
