// Fuzz target: the save decoder alone, bytes to tables and state, without files or
// windows. Whatever it accepts must survive a save and a second load unchanged.
#include "FakeHost.h"
#include "data/SaveCodec.h"
#include "engine/World.h"

#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

// The tables and state a file is loaded over: the opening world.
const velora::Game& openingWorld() {
    static velora::test::FakeHost host;
    static velora::Game game(host);
    static bool made = (velora::createWorld(game), true);
    (void)made;
    return game;
}

bool assign(std::string_view bytes, velora::Tables& tables, velora::GameState& state) {
    auto decoded = velora::decodeSaveFile(bytes);
    if (std::holds_alternative<velora::SaveFault>(decoded))
        return false;
    // Loaded over the opening world, as the game loads over the world in play.
    tables = openingWorld().tables;
    state = openingWorld().state;
    return !velora::assignSaveLines(std::get<0>(decoded), tables, state);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    velora::Tables tables;
    velora::GameState state;
    if (!assign(bytes, tables, state))
        return 0;
    // Saved again and loaded again, an accepted file gives the very same lines.
    const auto lines = velora::saveFileLines(tables, state);
    auto encoded = velora::encodeSaveFile(tables, state);
    if (!std::holds_alternative<std::string>(encoded))
        std::abort(); // a loaded name that cannot be saved again
    velora::Tables again;
    velora::GameState againState;
    if (!assign(std::get<std::string>(encoded), again, againState) ||
        velora::saveFileLines(again, againState) != lines)
        std::abort();
    return 0;
}
