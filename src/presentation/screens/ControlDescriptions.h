#pragma once
// What a screen reader says for the controls whose text does not say what they are:
// the sliders, lists to pick from and name boxes, which have no text, and the "<<" /
// ">>" pickers, whose arrows say only which way. A label's name is its tooltip too:
// the race's lap count reads as laps to go.
#include "presentation/screens/ControlName.h"

#include <span>
#include <string_view>

namespace velora {

struct ControlDescription {
    std::string_view form;
    ControlName control;
    std::string_view name;
};

std::span<const ControlDescription> controlDescriptions();

} // namespace velora
