// Fuzz target: a file loaded the way the player loads it (the settings window's
// Load, then the refreshed management screen), then a few presses of the confirm
// button, which may open the race weekend.
#include "SavePlay.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velora::test::PlayOnHost host;
    velora::Game game(host);
    velora::test::loadAndPlayOn(game, std::string_view(reinterpret_cast<const char*>(data), size),
                                3, 0);
    return 0;
}
