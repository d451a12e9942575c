#pragma once
// The groups of management buttons that the confirm button's steps switch on and
// off together, so the owner can only do what the current step allows.
#include <array>
#include <span>
#include <string_view>

namespace velora {

class Game;

using ButtonSet = std::span<const std::string_view>;
template <size_t N> using Buttons = std::array<std::string_view, N>;

inline constexpr Buttons<2> kTeamPickers = {"Command30", "Command31"};
// Condition, career, "<<", ">>" of each driver panel.
inline constexpr Buttons<4> kFirstDriverPanel = {"Command3", "Command4", "Command6", "Command7"};
inline constexpr Buttons<4> kSecondDriverPanel = {"Command8", "Command2", "Command11", "Command12"};
inline constexpr Buttons<4> kTestDriverPanel = {"Command13", "Command14", "Command16", "Command17"};
// The condition and career buttons of the three driver panels.
inline constexpr Buttons<6> kConditionAndCareer = {"Command3", "Command4",  "Command8",
                                                   "Command2", "Command13", "Command14"};
// What the owner may do while preparing a race; the standings choosers come last.
inline constexpr Buttons<13> kPreparationSet = {
    "Slider1",  "Command32", "Command15", "Combo3",    "Command21", "Command24", "Command25",
    "Command5", "Command9",  "Command10", "Command18", "Combo2",    "Combo1"};
inline constexpr Buttons<1> kEnginePicker = {"Command19"};
inline constexpr Buttons<1> kTyrePicker = {"Command22"};

void setButtonsEnabled(Game& game, ButtonSet buttons, bool enabled);

} // namespace velora
