#pragma once
// The settings window's controls, by what they are. Each quoted text is the control's
// name as the window knows it: the widget's objectName and the name scripts use.
#include "presentation/screens/ControlName.h"

namespace velora::settings_screen {

// Renaming: a heading, pickers, the name box and its button for each kind of name.
inline constexpr ControlName kTeamHeading{"Label21"};
inline constexpr ControlName kTeamPrevious{"Command8"};
inline constexpr ControlName kTeamNext{"Command5"};
inline constexpr ControlName kTeamNameBox{"Text1"};
inline constexpr ControlName kRenameTeamButton{"Command3"};
inline constexpr ControlName kDriverHeading{"Label22(0)"};
inline constexpr ControlName kDriverPrevious{"Command10"};
inline constexpr ControlName kDriverNext{"Command9"};
inline constexpr ControlName kDriverNameBox{"Text2"};
inline constexpr ControlName kRenameDriverButton{"Command13"};
inline constexpr ControlName kEngineHeading{"Label22(1)"};
inline constexpr ControlName kEngineNext{"Command11"};
inline constexpr ControlName kEngineNameBox{"Text3"};
inline constexpr ControlName kRenameEngineButton{"Command14"};
inline constexpr ControlName kTyreHeading{"Label22(2)"};
inline constexpr ControlName kTyreNext{"Command6"};
inline constexpr ControlName kTyreNameBox{"Text4"};
inline constexpr ControlName kRenameTyreButton{"Command15"};

// Game speed.
inline constexpr ControlName kSlowLabel{"Label2"};
inline constexpr ControlName kGameSpeed{"Slider1"};
inline constexpr ControlName kFastLabel{"Label1"};

// Saving, loading, closing and quitting.
inline constexpr ControlName kSave{"Command1"};
inline constexpr ControlName kLoad{"Command2"};
inline constexpr ControlName kClose{"Command12"};
inline constexpr ControlName kQuit{"Command7"};

} // namespace velora::settings_screen
