#pragma once
// The name of one control of a window. The rules name controls only through the
// constants each window declares (screens/*Controls.h), so a misspelt name does not
// compile. The text is the widget's objectName and the name scripts use.
#include <string>
#include <string_view>

namespace velora {

struct ControlName {
    constexpr explicit ControlName(std::string_view text) : id(text) {}
    std::string str() const { return std::string(id); }
    friend constexpr bool operator==(ControlName, ControlName) = default;

    std::string_view id;
};

} // namespace velora
