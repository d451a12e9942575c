/*
 * Walks a UTF-8 text from its first byte. Each lead byte gives a sequence length, and each
 * continuation byte adds six bits. The code falls back to one byte whenever the sequence runs past
 * the end or a follower is not a continuation byte.
 */
#include "data/Utf8Characters.h"

namespace velora {
namespace {

// The length of the sequence a lead byte starts; 1 for a byte no sequence starts with.
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF8 || lead < 0xC0)
        return 1;
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

} // namespace

std::vector<Utf8Character> utf8Characters(std::string_view text) {
    std::vector<Utf8Character> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = sequenceLength(lead);
        // The lead keeps 3, 4 or 5 payload bits. For the bytes C3 A9 that is 0x03, and the one
        // continuation gives (0x03 << 6) | 0x29 = 0xE9.
        uint32_t cp = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
        bool whole = length > 1 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            whole = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        const size_t used = whole ? length : 1;
        out.push_back({whole ? cp : lead, text.substr(i, used)});
        i += used;
    }
    return out;
}

} // namespace velora
