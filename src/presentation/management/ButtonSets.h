/*
 * Each set is a constexpr array of management-screen control names. An array of any length passes
 * to setButtonsEnabled as a ButtonSet, a span that only views it. The sets overlap: the two
 * standings choosers close the preparation set, and the locked-screen set holds exactly the team
 * pickers, the three driver panels, the engine and tyre pickers and the whole preparation set, 2 +
 * 12 + 2 + 13 = 29 names. Switching one set can therefore undo part of another, so the order of
 * the calls decides which state a shared button ends in.
 */
#pragma once
// The groups of management buttons that the confirm button's steps switch on and
// off together, so the owner can only do what the current step allows.
#include "presentation/screens/MainScreenControls.h"

#include <array>
#include <span>

namespace velora {

// A declaration is enough here, since setButtonsEnabled only takes a reference to it.
class Game;

using ButtonSet = std::span<const ControlName>;
// N must be at least the number of names given, or the initializer does not compile.
template <size_t N> using Buttons = std::array<ControlName, N>;

// Next before previous, the same order in which the locked-screen set lists them.
inline constexpr Buttons<2> kTeamPickers = {main_screen::kTeamNext, main_screen::kTeamPrevious};
// Condition, career, "<<", ">>" of each driver panel.
inline constexpr Buttons<4> kFirstDriverPanel = {
    main_screen::kFirstDriverCondition, main_screen::kFirstDriverCareer,
    main_screen::kFirstDriverPrevious, main_screen::kFirstDriverNext};
// The same four roles in the same order as the first driver's panel.
inline constexpr Buttons<4> kSecondDriverPanel = {
    main_screen::kSecondDriverCondition, main_screen::kSecondDriverCareer,
    main_screen::kSecondDriverPrevious, main_screen::kSecondDriverNext};
// The same four roles and order again; the locked-screen set lists the three panels one after
// another in this order.
inline constexpr Buttons<4> kTestDriverPanel = {
    main_screen::kTestDriverCondition, main_screen::kTestDriverCareer,
    main_screen::kTestDriverPrevious, main_screen::kTestDriverNext};
// The condition and career buttons of the three driver panels.
inline constexpr Buttons<6> kConditionAndCareer = {
    main_screen::kFirstDriverCondition,  main_screen::kFirstDriverCareer,
    main_screen::kSecondDriverCondition, main_screen::kSecondDriverCareer,
    main_screen::kTestDriverCondition,   main_screen::kTestDriverCareer};
// What the owner may do while preparing a race; the standings choosers come last.
inline constexpr Buttons<13> kPreparationSet = {
    main_screen::kSetupSlider,  main_screen::kTestRun,         main_screen::kScout,
    main_screen::kScoutedTeam,  main_screen::kDevelopChassis,  main_screen::kDevelopEngine,
    main_screen::kDevelopTyres, main_screen::kFirstDriverSwap, main_screen::kSecondDriverSwap,
    main_screen::kOlderSeason,  main_screen::kNewerSeason,     main_screen::kDriverRecord,
    main_screen::kTeamRecord};
// What a locked management screen switches off, in this order: everything but the
// confirm and settings buttons and the two standings tables' buttons.
inline constexpr Buttons<29> kManagementControls = {main_screen::kTeamNext,
                                                    main_screen::kTeamPrevious,
                                                    main_screen::kSetupSlider,
                                                    main_screen::kTestRun,
                                                    main_screen::kScout,
                                                    main_screen::kScoutedTeam,
                                                    main_screen::kDevelopChassis,
                                                    main_screen::kDevelopEngine,
                                                    main_screen::kDevelopTyres,
                                                    main_screen::kFirstDriverCondition,
                                                    main_screen::kFirstDriverCareer,
                                                    main_screen::kFirstDriverPrevious,
                                                    main_screen::kFirstDriverNext,
                                                    main_screen::kSecondDriverCondition,
                                                    main_screen::kSecondDriverCareer,
                                                    main_screen::kSecondDriverPrevious,
                                                    main_screen::kSecondDriverNext,
                                                    main_screen::kTestDriverCondition,
                                                    main_screen::kTestDriverCareer,
                                                    main_screen::kTestDriverPrevious,
                                                    main_screen::kTestDriverNext,
                                                    main_screen::kEngineNext,
                                                    main_screen::kTyreNext,
                                                    main_screen::kFirstDriverSwap,
                                                    main_screen::kSecondDriverSwap,
                                                    main_screen::kOlderSeason,
                                                    main_screen::kNewerSeason,
                                                    main_screen::kDriverRecord,
                                                    main_screen::kTeamRecord};
// One-name sets, so that a single picker goes through the same call as the groups.
inline constexpr Buttons<1> kEnginePicker = {main_screen::kEngineNext};
inline constexpr Buttons<1> kTyrePicker = {main_screen::kTyreNext};

// Only the management screen's controls change; every name of the set is switched, duplicates
// included.
void setButtonsEnabled(Game& game, ButtonSet buttons, bool enabled);

} // namespace velora
