#include "management/Prices.h"

#include "Game.h"

namespace velora {

int16_t supplyPrice(double) { return 0; }

int16_t teamPrice(Game&, int) { return 0; }

int16_t contractFee(Game&, int) { return 0; }

} // namespace velora
