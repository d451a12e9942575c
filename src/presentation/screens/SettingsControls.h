#pragma once
// The settings window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"
#include "presentation/screens/FormNames.h"

namespace velora {

// A control of the settings window.
struct SettingsControl : ControlName {
    using ControlName::ControlName;
    static constexpr const char* form = kSettingsForm;
};

} // namespace velora

namespace velora::settings_screen {

// Renaming: a heading, pickers, the name box and its button for each kind of name.
inline constexpr SettingsControl kTeamHeading{"Label21"};
inline constexpr SettingsControl kTeamPrevious{"Command8"};
inline constexpr SettingsControl kTeamNext{"Command5"};
inline constexpr SettingsControl kTeamNameBox{"Text1"};
inline constexpr SettingsControl kRenameTeamButton{"Command3"};
inline constexpr SettingsControl kDriverHeading{"Label22(0)"};
inline constexpr SettingsControl kDriverPrevious{"Command10"};
inline constexpr SettingsControl kDriverNext{"Command9"};
inline constexpr SettingsControl kDriverNameBox{"Text2"};
inline constexpr SettingsControl kRenameDriverButton{"Command13"};
inline constexpr SettingsControl kEngineHeading{"Label22(1)"};
inline constexpr SettingsControl kEngineNext{"Command11"};
inline constexpr SettingsControl kEngineNameBox{"Text3"};
inline constexpr SettingsControl kRenameEngineButton{"Command14"};
inline constexpr SettingsControl kTyreHeading{"Label22(2)"};
inline constexpr SettingsControl kTyreNext{"Command6"};
inline constexpr SettingsControl kTyreNameBox{"Text4"};
inline constexpr SettingsControl kRenameTyreButton{"Command15"};

// Game speed.
inline constexpr SettingsControl kSlowLabel{"Label2"};
inline constexpr SettingsControl kGameSpeed{"Slider1"};
inline constexpr SettingsControl kFastLabel{"Label1"};

// Saving, loading, closing and quitting.
inline constexpr SettingsControl kSave{"Command1"};
inline constexpr SettingsControl kLoad{"Command2"};
inline constexpr SettingsControl kClose{"Command12"};
inline constexpr SettingsControl kQuit{"Command7"};
// Which save the load takes: the last save, the one made before the race, or a backup.
inline constexpr SettingsControl kLoadChoice{"ListLoad"};

} // namespace velora::settings_screen
