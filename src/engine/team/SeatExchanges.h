#pragma once
// Moving drivers between the seats of a team. Seats name driver-table entries and
// car k is driven by entry k, so a driver changes seat by his whole record changing
// entry; the seat indices themselves never move.
namespace velora {

struct GameWorld;

// The whole records of two driver entries change places; the seats that name the
// entries stay as they are.
void exchangeDriverRecords(GameWorld& world, int a, int b);

// Each rival team puts its fastest driver in the first seat.
void reorderRivalSeats(GameWorld& world);

} // namespace velora
