#pragma once
// Scouting: three graded reports (chassis, engine, tyres) on the team chosen in Combo3.
#include <string>

namespace velora {

class Game;

// The grade texts that follow the team's name (and, for engine and tyres, the maker's
// name). Chassis and tyres need exactly 1.0 for an A; any engine rating up to 1.0 is A.
std::string chassisGradeText(double chassisFactor);
std::string engineGradeText(double rating);
std::string tyreGradeText(double rating);

// A maker's overall rating: the mean of its two factors, times its development factor.
double supplierRating(double straightFactor, double cornerFactor, double devFactor);

void scoutChosenTeam(Game& game); // Command15

} // namespace velora
