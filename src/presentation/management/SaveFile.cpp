#include "presentation/management/SaveFile.h"

#include "data/Basic.h"
#include "data/SaveCodec.h"
#include "data/SaveLayout.h"
#include "presentation/Game.h"
#include "presentation/management/UnsavedPlay.h"
#include "presentation/screens/CourseText.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/steps/StepCalendar.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace velora {
namespace {

void tellSecretary(Game& game, const std::string& line) {
    game.screens.main.setText(main_screen::kSecretarySpeech, line);
}

std::string folderOf(const GameState& state) {
    return state.saveFolder.empty() ? state.appFolder : state.saveFolder;
}

// The temporary file of a save: beside data.if1, so the rename stays on one disk.
constexpr const char* kTemporaryTail = ".tmp";

// Writes the bytes and flushes them to the disk before the file is renamed: a power
// cut must not leave an empty data.if1 on a disk that reorders its writes.
bool writeNewFile(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// Creates a temporary file with a name no one else uses; -1 when it cannot. O_EXCL
// and O_NOFOLLOW: a link planted under the name is never followed.
int createTemporary(const std::string& savePath, std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = savePath + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
               kTemporaryTail;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A save killed half way leaves its temporary file behind: the next save clears it.
void removeStaleTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string prefix = "data.if1.";
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // data.if1.tmp too: the name earlier versions used.
        if (name.starts_with(prefix) && name.ends_with(kTemporaryTail))
            ::unlink(it->path().c_str()); // removes a link itself, never its target
    }
}

// The rename is on the disk too, not just the data.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

enum class ReadResult { Ok, Missing, Failed, NotAFile, TooLarge };

// Only a regular file of a sane size is read: a FIFO would block the load for ever and
// a device such as /dev/zero would never end.
ReadResult readSaveFile(const std::string& path, std::string& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat info {};
    ReadResult result = ReadResult::Ok;
    if (::fstat(fd, &info) != 0)
        result = ReadResult::Failed;
    else if (!S_ISREG(info.st_mode))
        result = ReadResult::NotAFile;
    else if (info.st_size > kMaxSaveFileBytes)
        result = ReadResult::TooLarge;
    char buffer[65536];
    while (result == ReadResult::Ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result = ReadResult::Failed;
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (bytes.size() > static_cast<size_t>(kMaxSaveFileBytes))
            result = ReadResult::TooLarge;
    }
    ::close(fd);
    return result;
}

std::string loadFaultMessage(const SaveFault& fault) {
    using namespace saveMessages;
    switch (fault.kind) {
    case SaveFault::TooManyLines:
        return kTooLong;
    case SaveFault::Empty:
        return kEmpty;
    case SaveFault::Cut:
        return std::string(kCutHead) + numberText(kSaveLines) + kCutMiddle +
               numberText(fault.line) + kCutTail;
    case SaveFault::Inconsistent:
        // Lines are counted from 1 for the player.
        return std::string(kDamagedHead) + numberText(fault.line + 1) + kFieldHead +
               (fault.field ? fault.field : "") + kFieldTail;
    default:
        return std::string(kDamagedHead) + numberText(fault.line + 1) + kDamagedTail;
    }
}

// A game can only go on from a step the confirm button runs: a number that is no
// step, or the race's exit (the race window is not open after a load), leaves it
// stuck for good.
std::optional<SaveFault> checkStep(const Game& game, const Tables& tables, const GameState& state) {
    if (game.steps.has(state.dialogueStep))
        return std::nullopt;
    return SaveFault{SaveFault::Inconsistent, saveLineOf(tables, state, &state.dialogueStep),
                     saveMessages::kStepField};
}

} // namespace

std::string saveFilePath(const GameState& state) {
    std::string folder = folderOf(state);
    return folder.empty() ? std::string("data.if1") : folder + "/data.if1";
}

namespace {

// Earlier saves kept beside data.if1: data.if1.1 is the save before, then .2 and .3.
constexpr int kBackups = 3;

std::string backupPath(const std::string& path, int generation) {
    return path + "." + std::to_string(generation);
}

// Moves the backups one generation back and keeps the save about to be replaced as
// the newest: a second name for the same file, so data.if1 is never missing.
void keepBackups(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return; // the first save, or no save of the game's own to keep
    for (int g = kBackups - 1; g >= 1; --g)
        std::rename(backupPath(path, g).c_str(), backupPath(path, g + 1).c_str());
    ::unlink(backupPath(path, 1).c_str());
    ::link(path.c_str(), backupPath(path, 1).c_str()); // no backup where links are refused
}

// Writes the bytes beside `path` and only then puts them in its place, so a failed
// write never costs the file it replaces.
bool replaceFile(const std::string& folder, const std::string& path, const std::string& bytes,
                 bool withBackups) {
    removeStaleTemporaries(folder);
    std::string temporary;
    int fd = createTemporary(path, temporary);
    bool written = fd >= 0 && writeNewFile(fd, bytes);
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    if (written && withBackups)
        keepBackups(path);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (fd >= 0)
            ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace

bool saveGame(Game& game) {
    auto encoded = encodeSaveFile(game.tables, game.state);
    if (std::holds_alternative<SaveFault>(encoded)) {
        tellSecretary(game, saveMessages::kUnwritableName);
        return false;
    }
    if (!replaceFile(folderOf(game.state), saveFilePath(game.state), std::get<std::string>(encoded),
                     true)) {
        tellSecretary(game, saveMessages::kCannotWrite);
        return false;
    }
    markPlaySaved(game);
    return true;
}

std::string autoSaveFilePath(const GameState& state) {
    const std::string folder = folderOf(state);
    return folder.empty() ? std::string(kAutoSaveFile) : folder + "/" + kAutoSaveFile;
}

bool autoSave(Game& game) {
    auto encoded = encodeSaveFile(game.tables, game.state);
    return std::holds_alternative<std::string>(encoded) &&
           replaceFile(folderOf(game.state), autoSaveFilePath(game.state),
                       std::get<std::string>(encoded), false);
}

bool loadGame(Game& game) {
    return loadGameFrom(game, saveFilePath(game.state));
}

bool loadGameFrom(Game& game, const std::string& path) {
    std::string bytes;
    switch (readSaveFile(path, bytes)) {
    case ReadResult::Missing:
        tellSecretary(game, saveMessages::kNoFile);
        return false;
    case ReadResult::Failed:
        tellSecretary(game, saveMessages::kCannotRead);
        return false;
    case ReadResult::NotAFile:
        tellSecretary(game, saveMessages::kNotAFile);
        return false;
    case ReadResult::TooLarge:
        tellSecretary(game, saveMessages::kTooLarge);
        return false;
    case ReadResult::Ok:
        break;
    }
    return loadGameFromBytes(game, bytes);
}

bool loadGameFromBytes(Game& game, std::string_view bytes) {
    auto decoded = decodeSaveFile(bytes);
    if (auto* fault = std::get_if<SaveFault>(&decoded)) {
        tellSecretary(game, loadFaultMessage(*fault));
        return false;
    }
    // Fill copies and keep them only when every line was good.
    Tables tables = game.tables;
    GameState state = game.state;
    auto fault = assignSaveLines(std::get<std::vector<std::string>>(decoded), tables, state);
    if (!fault)
        fault = checkStep(game, tables, state);
    if (fault) {
        tellSecretary(game, loadFaultMessage(*fault));
        return false;
    }
    game.tables = std::move(tables);
    game.state = std::move(state);
    restoreCalendar(game);
    markPlaySaved(game);
    return true;
}

namespace {

// "（3年目 Rd.5  12/13 14:05）" for a save that loads, "（読めません）" for one that does not.
std::string describeSave(const std::string& path) {
    std::string bytes;
    if (readSaveFile(path, bytes) != ReadResult::Ok)
        return "（読めません）";
    auto decoded = decodeSaveFile(bytes);
    Tables tables;
    GameState state;
    if (std::holds_alternative<SaveFault>(decoded) ||
        assignSaveLines(std::get<std::vector<std::string>>(decoded), tables, state))
        return "（読めません）";
    std::string when;
    struct stat info {};
    std::tm local{};
    if (::stat(path.c_str(), &info) == 0 && ::localtime_r(&info.st_mtime, &local) != nullptr) {
        char text[32];
        std::strftime(text, sizeof text, "  %m/%d %H:%M", &local);
        when = text;
    }
    return "（" + numberText(state.season) + "年目 Rd." + numberText(state.round + 1) + when + "）";
}

} // namespace

std::vector<SaveChoice> saveChoices(const GameState& state) {
    const std::string latest = saveFilePath(state);
    const std::pair<std::string, const char*> candidates[] = {
        {latest, "最新のセーブ"},
        {autoSaveFilePath(state), "レース前の自動セーブ"},
        {backupPath(latest, 1), "ひとつ前のセーブ"},
        {backupPath(latest, 2), "ふたつ前のセーブ"},
        {backupPath(latest, 3), "みっつ前のセーブ"},
    };
    std::vector<SaveChoice> choices;
    for (const auto& [path, name] : candidates) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0)
            choices.push_back({path, name + describeSave(path)});
    }
    return choices;
}

} // namespace velora
