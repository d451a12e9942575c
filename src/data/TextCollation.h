#pragma once
// The order in which a sorted list keeps its entries: the Japanese locale's text
// order, ignoring case. Blanks come first, then punctuation and symbols, digits by
// value, Latin letters (any case or width), kana in syllabary order (hiragana and
// katakana, full or half width, alike), and then everything else by code point.
// Within the kana, voicing marks and small forms only decide between otherwise
// equal texts, and a long-vowel mark counts as the vowel it lengthens.
#include <string>

namespace velora {

// Negative, zero or positive as `a` sorts before, level with or after `b`.
int collateText(const std::string& a, const std::string& b);

// Ascending text order of a sorted list.
inline bool sortedListLess(const std::string& a, const std::string& b) {
    return collateText(a, b) < 0;
}

} // namespace velora
