#pragma once
// The name of one control of a window. The rules name controls only through the
// constants each window declares (screens/*Controls.h), so a misspelt name does not
// compile. The text is the widget's objectName and the name scripts use.
#include <string>
#include <string_view>
#include <type_traits>

namespace velora {

struct ControlName {
    constexpr explicit ControlName(std::string_view text) : id(text) {}
    std::string str() const { return std::string(id); }
    friend constexpr bool operator==(ControlName, ControlName) = default;

    std::string_view id;
};

// A control of a named window: each window's controls have a type of their own that
// carries the window's name as `form`, so a control cannot be handed to another window.
template <class C>
concept WindowControl =
    std::is_base_of_v<ControlName, C> && std::is_convertible_v<decltype(C::form), std::string_view>;

} // namespace velora
