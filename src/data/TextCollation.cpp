#include "data/TextCollation.h"

#include "data/Utf8Characters.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velora {
namespace {

// Groups in their order in the list.
enum Group : uint8_t { kBlank, kSymbol, kDigit, kLetter, kKana, kOther };

struct Weight {
    Group group = kOther;
    uint32_t primary = 0;
    uint8_t secondary = 0; // kana voicing: 0 plain, 1 voiced, 2 semi-voiced
    uint8_t tertiary = 0;  // small before large, hiragana, katakana, half width, long mark
};

// Code points of a text, a stray byte standing for itself.
std::vector<uint32_t> codePoints(const std::string& text) {
    std::vector<uint32_t> out;
    for (const Utf8Character& c : utf8Characters(text))
        out.push_back(c.codePoint);
    return out;
}

// Half-width katakana U+FF66..U+FF9D as their full-width forms.
constexpr std::array<uint16_t, 56> kHalfWidthKana = {
    0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2,
    0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9,
    0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE,
    0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6,
    0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3};

// The plain large kana (as hiragana) of each vowel: the vowel a long mark repeats.
constexpr std::array<std::array<uint16_t, 10>, 5> kVowelRows = {{
    {0x3042, 0x304B, 0x3055, 0x305F, 0x306A, 0x306F, 0x307E, 0x3084, 0x3089, 0x308F},
    {0x3044, 0x304D, 0x3057, 0x3061, 0x306B, 0x3072, 0x307F, 0x308A, 0x3090, 0},
    {0x3046, 0x304F, 0x3059, 0x3064, 0x306C, 0x3075, 0x3080, 0x3086, 0x308B, 0},
    {0x3048, 0x3051, 0x305B, 0x3066, 0x306D, 0x3078, 0x3081, 0x308C, 0x3091, 0},
    {0x304A, 0x3053, 0x305D, 0x3068, 0x306E, 0x307B, 0x3082, 0x3088, 0x308D, 0x3092},
}};

// The vowel kana that a long mark after `base` stands for, or 0 after ん.
uint32_t vowelOf(uint32_t base) {
    for (size_t v = 0; v < kVowelRows.size(); ++v)
        for (uint16_t k : kVowelRows[v])
            if (k == base)
                return kVowelRows[v][0];
    return 0;
}

struct Kana {
    uint32_t base;   // plain large hiragana
    uint8_t voicing; // 0, 1 (゛) or 2 (゜)
    bool small;
};

// A hiragana U+3041..U+3096 as its plain large form, voicing and size.
Kana hiraganaKana(uint32_t h) {
    if (h <= 0x304A) // ぁあぃいぅうぇえぉお
        return {h % 2 == 1 ? h + 1 : h, 0, h % 2 == 1};
    if (h <= 0x3062) // か..ぢ: plain, voiced
        return {h - (h - 0x304B) % 2, static_cast<uint8_t>((h - 0x304B) % 2), false};
    if (h == 0x3063) // っ
        return {0x3064, 0, true};
    if (h <= 0x3069) // つ..ど
        return {h - (h - 0x3064) % 2, static_cast<uint8_t>((h - 0x3064) % 2), false};
    if (h <= 0x306E) // な..の
        return {h, 0, false};
    if (h <= 0x307D) // は..ぽ: plain, voiced, semi-voiced
        return {h - (h - 0x306F) % 3, static_cast<uint8_t>((h - 0x306F) % 3), false};
    if (h <= 0x3082) // ま..も
        return {h, 0, false};
    if (h <= 0x3088) // ゃやゅゆょよ
        return {(h - 0x3083) % 2 == 0 ? h + 1 : h, 0, (h - 0x3083) % 2 == 0};
    if (h <= 0x308D) // ら..ろ
        return {h, 0, false};
    if (h == 0x308E) // ゎ
        return {0x308F, 0, true};
    if (h <= 0x3093) // わゐゑをん
        return {h, 0, false};
    if (h == 0x3094) // ゔ
        return {0x3046, 1, false};
    return {h == 0x3095 ? 0x304Bu : 0x3051u, 0, true}; // ゕ ゖ
}

bool isVoicingMark(uint32_t cp) {
    return cp == 0x3099 || cp == 0x309A || cp == 0x309B || cp == 0x309C || cp == 0xFF9E ||
           cp == 0xFF9F;
}

uint8_t voicingOfMark(uint32_t cp) {
    return cp == 0x3099 || cp == 0x309B || cp == 0xFF9E ? 1 : 2;
}

bool isSymbol(uint32_t cp) {
    return (cp >= 0x21 && cp <= 0x2F) || (cp >= 0x3A && cp <= 0x40) || (cp >= 0x5B && cp <= 0x60) ||
           (cp >= 0x7B && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0xBF) ||
           (cp >= 0x2000 && cp <= 0x2BFF) || (cp >= 0x3001 && cp <= 0x303F) || cp == 0x30FB ||
           cp == 0xFF65 || (cp >= 0xFE30 && cp <= 0xFE6F);
}

// Weight of a kana already known to be one, with its tertiary script mark.
Weight kanaWeight(uint32_t hiragana, uint8_t script) {
    const Kana k = hiraganaKana(hiragana);
    return {kKana, k.base, k.voicing, static_cast<uint8_t>((k.small ? 0 : 8) + script)};
}

// The weight of a character that stands on its own: kana, blanks, digits, letters,
// symbols and everything else.
Weight characterWeight(uint32_t cp, uint8_t width) {
    if (cp >= 0x3041 && cp <= 0x3096)
        return kanaWeight(cp, 0);
    if (cp >= 0x30A1 && cp <= 0x30F6)
        return kanaWeight(cp - 0x60, 1);
    if (cp >= 0x30F7 && cp <= 0x30FA) { // ヷヸヹヺ: voiced わゐゑを
        Weight w = kanaWeight(cp - 0x30F7 + 0x308F, 1);
        w.secondary = 1;
        return w;
    }
    if (cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x3000)
        return {kBlank, 0, 0, static_cast<uint8_t>(cp == 0x3000 ? 1 : 0)};
    if (cp >= '0' && cp <= '9')
        return {kDigit, cp - '0', 0, width};
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'))
        return {kLetter, (cp | 0x20u) - 'a', 0, width}; // case does not count
    if (isSymbol(cp))
        return {kSymbol, cp, 0, width};
    return {kOther, cp, 0, width};
}

// The collation weights of a text, element by element.
std::vector<Weight> weights(const std::string& text) {
    std::vector<Weight> out;
    for (uint32_t cp : codePoints(text)) {
        if (isVoicingMark(cp) && !out.empty() && out.back().group == kKana) {
            out.back().secondary = voicingOfMark(cp);
            continue;
        }
        uint8_t width = 0;
        // Full-width ASCII forms weigh as their ASCII letters, digits and signs.
        if (cp >= 0xFF01 && cp <= 0xFF5E) {
            cp -= 0xFEE0;
            width = 1;
        }
        if (cp >= 0xFF66 && cp <= 0xFF9D) { // half-width katakana
            const uint32_t full = kHalfWidthKana[cp - 0xFF66];
            if (full == 0x30FC)
                cp = full; // the long mark, handled below
            else {
                out.push_back(kanaWeight(full - 0x60, 2));
                continue;
            }
            width = 1;
        }
        if (cp == 0x30FC) { // ー repeats the vowel before it
            const uint32_t vowel =
                !out.empty() && out.back().group == kKana ? vowelOf(out.back().primary) : 0;
            if (vowel != 0)
                out.push_back({kKana, vowel, 0, static_cast<uint8_t>(12 + width)});
            else
                out.push_back({kSymbol, cp, 0, width});
            continue;
        }
        out.push_back(characterWeight(cp, width));
    }
    return out;
}

template <typename Key>
int compareBy(const std::vector<Weight>& a, const std::vector<Weight>& b, Key key) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = key(a[i]), y = key(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace

int collateText(const std::string& a, const std::string& b) {
    const std::vector<Weight> x = weights(a), y = weights(b);
    if (int c =
            compareBy(x, y, [](const Weight& w) { return uint64_t{w.group} << 32 | w.primary; }))
        return c;
    if (int c = compareBy(x, y, [](const Weight& w) { return w.secondary; }))
        return c;
    return compareBy(x, y, [](const Weight& w) { return w.tertiary; });
}

} // namespace velora
