#pragma once
// What the player's two drivers say on the radio: after qualifying, during the
// race, at a stop, at a retirement and when the owner changes their pace.
#include <string>

namespace velora {

// Qualifying, by the 0-based grid slot.
std::string qualifyingRadio(int rank);
// The second driver when he out-qualified the first.
std::string outQualifiedRadio(const std::string& secondDriverName);

// Race radio (driComment): by the 1-based position, then replaced by the radio code.
// aheadName is the driver one place ahead; aheadIsTeamMate when that is the other car.
std::string raceRadio(int position, int radioCode, const std::string& aheadName,
                      bool aheadIsTeamMate);

// Retirement radio (driRetireComment), by the radio code.
std::string retireRadio(int radioCode);

// Pit-stop radio (driPitComment), k = 0..2.
std::string pitRadio(int k);

// The answer to a pace order at the new order level v; |v| >= 5 is a crash.
std::string paceRadio(int v);

inline constexpr const char* kTyreWarningRadio =
    "そろそろピットインさせてくれ。タイヤがもうダメだ！";
inline constexpr const char* kTyreFailureRadio = "どうしてピットに入らせてくれなかったんだ！";

} // namespace velora
