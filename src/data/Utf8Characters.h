#pragma once
// The characters of a UTF-8 text, one by one, for the screens that measure or order
// texts. A byte that does not start a whole sequence stands for itself, so a broken
// text is still read to its end and never past it.
#include <cstdint>
#include <string_view>
#include <vector>

namespace velora {

struct Utf8Character {
    uint32_t codePoint; // a stray byte's own value
    std::string_view bytes;
};

std::vector<Utf8Character> utf8Characters(std::string_view text);

} // namespace velora
