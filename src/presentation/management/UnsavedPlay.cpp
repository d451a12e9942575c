/*
 * Tells whether play has changed since it was last marked. It hashes the lines a save would write
 * now and compares that hash with the one kept in game.savedPlay.
 */
#include "presentation/management/UnsavedPlay.h"

#include "data/SaveCodec.h"
#include "presentation/Game.h"

#include <functional>
#include <string_view>

namespace velora {
namespace {

std::size_t fingerprint(const Game& game) {
    std::string all;
    // A newline follows every line, so the hash also covers where the lines break.
    for (const std::string& line : saveFileLines(game.tables, game.state)) {
        all += line;
        all += '\n';
    }
    return std::hash<std::string_view>{}(all);
}

} // namespace

void markPlaySaved(Game& game) {
    game.savedPlay = fingerprint(game);
}

bool hasUnsavedPlay(const Game& game) {
    return game.savedPlay && *game.savedPlay != fingerprint(game);
}

} // namespace velora
