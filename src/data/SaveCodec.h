#pragma once
// data.if1 as bytes: the tables and saved globals turned into the file's lines
// and back. No file access here; SaveFile does that.
#include "data/GameState.h"
#include "data/Tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velora {

// One number line as the game writes it: a blank (or the minus sign) before,
// one blank after; doubles to 15 significant digits without the zero before the
// point (" 25 ", "-3 ", " .89 ", " 4 ").
std::string integerField(long long value);
std::string doubleField(double value);

// A number line as the game reads it: blanks around it ignored, an optional
// sign, a missing zero before the point and an exponent part accepted. Nothing
// for any other text (including infinities and "nan").
std::optional<double> parseNumberField(std::string_view text);

struct SaveFault {
    enum Kind {
        Unwritable,   // a text that cannot be one line of CP932
        NotANumber,   // a number line holding something else
        OutOfRange,   // a number too large for its field, or an index past its table
        BadText,      // bytes that are not CP932
        TooManyLines, // more lines than the game ever writes
        Empty,        // no line at all
        Cut,          // fewer lines than the game writes, or the last one without its line break
        Inconsistent  // values the game never writes together
    };
    Kind kind;
    int line;                    // 0-based line of the file (for Cut: the whole lines read)
    const char* field = nullptr; // for Inconsistent: what the line holds
};

// The file's lines as UTF-8 texts, in file order (kSaveLines of them).
std::vector<std::string> saveFileLines(const Tables& tables, const GameState& state);

// The whole file: every line in CP932, each ended by CR LF.
std::variant<std::string, SaveFault> encodeSaveFile(const Tables& tables, const GameState& state);

// Splits the file into lines (CR LF or LF) and decodes them from CP932. A file is
// whole or refused: an empty file, one of fewer lines than the game writes and one
// whose last line has no line break (cut while it was written) are refused.
std::variant<std::vector<std::string>, SaveFault> decodeSaveFile(std::string_view bytes);

// Assigns every saved field from its line, then checks that the values could have
// been written together by the game (a season 0, a calendar with no lap to race).
// Writes into the given tables and state even when it fails part way, so callers
// hand it copies and keep them only on success.
std::optional<SaveFault> assignSaveLines(const std::vector<std::string>& lines, Tables& tables,
                                         GameState& state);

// The 0-based line that holds `field`, a member of `tables` or `state`; -1 for none.
int saveLineOf(const Tables& tables, const GameState& state, const void* field);

} // namespace velora
