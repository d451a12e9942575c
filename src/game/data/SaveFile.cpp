/*
 * Saves and loads the game in the file data.if1, and redraws the main screen. A save encodes the
 * tables and state, writes them to a .tmp file, flushes that file to disk, renames it over the
 * save, then flushes the folder. A load reads the whole file, decodes it into lines and fills
 * copies of the tables and state. The game keeps the copies only if every step succeeds. Each
 * failure is reported in the secretary's line and leaves the game as it was.
 */
#include "data/SaveFile.h"

#include "Game.h"
#include "data/Basic.h"
#include "data/CourseText.h"
#include "data/SaveCodec.h"
#include "management/MainScreen.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace velora {
namespace {

// Each message replaces whatever the secretary's line showed before.
void tellSecretary(Game& game, const std::string& line) {
    game.screens.main.setText("Label5(0)", line);
}

// An empty saveFolder falls back to appFolder; if both are empty, the file is named relative to
// the working directory.
std::string folderOf(const GameState& state) {
    return state.saveFolder.empty() ? state.appFolder : state.saveFolder;
}

// Writes all bytes to a fresh file and flushes them to the disk.
bool writeWholeFile(const std::string& path, const std::string& bytes) {
    // O_TRUNC empties any .tmp file left over from an earlier save.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 is treated as a failure, so the loop cannot spin without making
        // progress.
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data is flushed before the rename, so a crash cannot leave the save replaced by a file
    // whose content never reached the disk.
    if (ok && ::fsync(fd) != 0)
        ok = false;
    // A failed close also fails the write.
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

// The rename is on the disk too, not just the data.
void syncFolder(const std::string& folder) {
    // Failures here are ignored: by now the rename has already put the new save in place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

enum class ReadResult { Ok, Missing, Failed };

// Bytes are appended, so the caller passes an empty string. A missing file is told apart from
// other open errors, so each gets its own message.
ReadResult readWholeFile(const std::string& path, std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    // A read error counts as a failure even if some bytes were read.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? ReadResult::Failed : ReadResult::Ok;
}

std::string loadFaultMessage(const SaveFault& fault) {
    if (fault.kind == SaveFault::TooManyLines)
        return saveMessages::kTooLong;
    // Lines are counted from 1 for the player.
    return std::string(saveMessages::kDamagedHead) + numberText(fault.line + 1) +
           saveMessages::kDamagedTail;
}

} // namespace

std::string saveFilePath(const GameState& state) {
    std::string folder = folderOf(state);
    // For example, folder "/x" gives "/x/data.if1".
    return folder.empty() ? std::string("data.if1") : folder + "/data.if1";
}

bool saveGame(Game& game) {
    // An encoding fault is found before any file is touched.
    auto encoded = encodeSaveFile(game.tables, game.state);
    if (std::holds_alternative<SaveFault>(encoded)) {
        tellSecretary(game, saveMessages::kUnwritableName);
        return false;
    }
    const std::string path = saveFilePath(game.state);
    const std::string temporary = path + ".tmp";
    // The old save is touched only by the rename, so on any failure it stays whole; only the .tmp
    // file is removed.
    if (!writeWholeFile(temporary, std::get<std::string>(encoded)) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        tellSecretary(game, saveMessages::kCannotWrite);
        return false;
    }
    syncFolder(folderOf(game.state));
    return true;
}

bool loadGame(Game& game) {
    std::string bytes;
    switch (readWholeFile(saveFilePath(game.state), bytes)) {
    case ReadResult::Missing:
        tellSecretary(game, saveMessages::kNoFile);
        return false;
    case ReadResult::Failed:
        tellSecretary(game, saveMessages::kCannotRead);
        return false;
    case ReadResult::Ok:
        break;
    }
    // Decoding faults are reported before any copy of the game is made.
    auto decoded = decodeSaveFile(bytes);
    if (auto* fault = std::get_if<SaveFault>(&decoded)) {
        tellSecretary(game, loadFaultMessage(*fault));
        return false;
    }
    // Fill copies and keep them only when every line was good.
    Tables tables = game.tables;
    GameState state = game.state;
    if (auto fault = assignSaveLines(std::get<std::vector<std::string>>(decoded), tables, state)) {
        tellSecretary(game, loadFaultMessage(*fault));
        return false;
    }
    // The tables and state are replaced together, so a load never mixes the old and new files.
    game.tables = std::move(tables);
    game.state = std::move(state);
    return true;
}

// Redraws the main screen from the state, for example after a load. It shows the money, the
// season, the round's course and caption, the team's and drivers' pictures, and restores both
// sliders. The resume line replaces any earlier secretary message.
void refreshMainScreen(Game& game) {
    ScreenModel& s = game.screens.main;
    const GameState& st = game.state;
    const TeamRecord& t = game.playerTeam();
    showTeamPanel(game);

    s.setText("Label6", numberText(st.money) + " i");
    s.setText("Label10", numberText(st.season) + "年目");
    s.setText("Label1", courseText(game, st.round));
    s.setText("Label2", roundCaption(game, st.round));
    tellSecretary(game, saveMessages::kResume);

    s.setPicture("Image2(0)", game.teamPicture(st.playerTeam));
    // Image4 slots 0, 1 and 3 show the first, second and test drivers.
    s.setPicture("Image4(0)", game.driverPicture(t.firstDriver));
    s.setPicture("Image4(1)", game.driverPicture(t.secondDriver));
    s.setPicture("Image4(3)", game.driverPicture(t.testDriver));
    s.setPicture("Image1(12)", game.picture("hisyo.gif"));
    s.setPicture("Image3", game.coursePicture(st.round));

    s.setValue("Slider1", st.setupSlider);
    // The game speed belongs to the settings screen's slider, not the main screen's.
    game.screens.settings.setValue("Slider1", st.gameSpeed);
}

} // namespace velora
