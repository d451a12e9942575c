#pragma once
// Conversion between the game's UTF-8 texts and the Windows Japanese code page
// (CP932) of the save file. CP932 rather than plain Shift-JIS: its mappings for
// "～" and a few other signs are the ones Japanese Windows writes.
#include <optional>
#include <string>
#include <string_view>

namespace velora {

// Nothing when the text holds a character CP932 lacks, or is not valid UTF-8.
std::optional<std::string> utf8ToCp932(std::string_view utf8);

// True when every byte is below 0x80: such text reads the same in both encodings.
bool isPlainAscii(std::string_view text);

// Nothing when the bytes are not valid CP932 (a stray or cut-off lead byte).
std::optional<std::string> cp932ToUtf8(std::string_view cp932);

} // namespace velora
