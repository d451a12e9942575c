#pragma once
// The settings window's pickers: the entry last shown in each group and whether the
// group's picker has been pressed since the window was loaded.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velora {

enum RenameGroup : int { kRenameTeam, kRenameDriver, kRenameEngine, kRenameTyre };

struct SettingsVars {
    std::array<int16_t, 4> cursor{};
    std::array<bool, 4> picked{};
    std::vector<std::string> loadPaths; // the saves the load chooser lists, in its order
};

} // namespace velora
