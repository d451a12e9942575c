#pragma once
// The save file data.if1: the tables and the season's state, one value a line, in Shift-JIS.
#include <string>
#include <string_view>
#include <vector>

namespace velora {

class Game;
struct GameState;

// Full path of data.if1: in saveFolder, or beside the program when none is set.
std::string saveFilePath(const GameState& state);

// Writes data.if1 in full beside the old one and only then replaces it, so a
// failed save never costs the last good one; the three saves before it are kept
// as data.if1.1 (the newest), .2 and .3. False, with the reason on the
// secretary's line, when it failed.
bool saveGame(Game& game);
// The save made before each race weekend, kept beside data.if1 in a file of its own
// in the same format; silent, and never a backup of data.if1.
inline constexpr const char* kAutoSaveFile = "autosave.if1";
std::string autoSaveFilePath(const GameState& state);
bool autoSave(Game& game);

// Reads and checks every line of data.if1 before changing anything; on any fault
// nothing changes, the secretary says why, and false is returned.
bool loadGame(Game& game);
// The same for another save file (the automatic save, a backup).
bool loadGameFrom(Game& game, const std::string& path);
// The same for the file's bytes already in memory.
bool loadGameFromBytes(Game& game, std::string_view bytes);

// A save the load can take: its file and how the chooser names it ("最新のセーブ
// （3年目 Rd.5  12/13 14:05）").
struct SaveChoice {
    std::string path;
    std::string label;
};
// The saves there are: the last one, the automatic one, then the backups, newest first.
std::vector<SaveChoice> saveChoices(const GameState& state);

// Far above any save the game writes: even 100 names of 10,000 characters each
// make a file of about 2 MB.
inline constexpr long long kMaxSaveFileBytes = 64LL * 1024 * 1024;

// The secretary's answers when the save file lets the player down.
namespace saveMessages {
inline constexpr const char* kResume = "それでは前回セーブされたところから始めます。";
inline constexpr const char* kNoFile = "セーブデータが見つかりません。ロードを中止しました。";
inline constexpr const char* kCannotRead = "セーブデータを開けませんでした。ロードを中止しました。";
inline constexpr const char* kNotAFile =
    "セーブデータが普通のファイルではありません。ロードを中止しました。";
inline constexpr const char* kTooLarge = "セーブデータが大きすぎます。ロードを中止しました。";
inline constexpr const char* kTooLong = "セーブデータの行数が多すぎます。ロードを中止しました。";
// Followed by the line number and kDamagedTail.
inline constexpr const char* kDamagedHead = "セーブデータの";
inline constexpr const char* kDamagedTail = "行目が壊れています。ロードを中止しました。";
// A line the game could not have written with the others: kDamagedHead, the line
// number, kFieldHead, what the line holds, kFieldTail.
inline constexpr const char* kFieldHead = "行目（";
inline constexpr const char* kFieldTail = "）が壊れています。ロードを中止しました。";
inline constexpr const char* kEmpty = "セーブデータが空です。ロードを中止しました。";
// kCutHead, the lines the game writes, kCutMiddle, the whole lines found, kCutTail.
inline constexpr const char* kCutHead = "セーブデータが途中で切れています（";
inline constexpr const char* kCutMiddle = "行のうち";
inline constexpr const char* kCutTail = "行）。ロードを中止しました。";
// What the dialogue step's line holds, for the message of a step the game does not have.
inline constexpr const char* kStepField = "会話の進行";
inline constexpr const char* kCannotWrite =
    "セーブできませんでした。前回のセーブデータはそのまま残っています。";
inline constexpr const char* kUnwritableName =
    "セーブできない文字を含む名前があるため、セーブできませんでした。";
inline constexpr const char* kRefusedName =
    "その名前にはセーブできない文字（改行や一部の記号など）が含まれています。名前は変更しませんでした。";
} // namespace saveMessages

} // namespace velora
