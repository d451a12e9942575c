#pragma once
// The commentator's lines: the grid in qualifying, positions and duels in the race,
// retirements and the finish. Each routine only builds the text.
#include <optional>
#include <string>

namespace velora {

std::string poleCommentary(const std::string& team, const std::string& driver);
std::string gridCommentary(int rank, const std::string& team, const std::string& driver);

// What the position commentary needs to know about the car at rank r.
struct PositionFacts {
    int rank = 0;     // r, 0-based, equal to the new place Pn
    int previous = 0; // Pp: the place at the end of the previous lap (the grid on lap 1)
    bool lastLap = false;
    int eventCode = 0;  // kHeldBehindCode, kPassedCode or another code
    std::string name;   // the car's driver
    std::string ahead;  // the driver now one place ahead (r >= 1)
    std::string second; // the driver in second place (for the leader's line)
    // The driver who led at the end of the previous lap, when the leader was not leading.
    std::optional<std::string> formerLeader;
};
std::string positionCommentary(const PositionFacts& f);

// A retired car's line: state 1 by its event code (nothing for an unknown code, the
// line is left as it is); state 2 empties the line.
std::optional<std::string> retireCommentary(int carState, int eventCode, const std::string& name);

std::string tyreBurstCommentary(const std::string& name);

inline constexpr const char* kStartCountdown[] = {"さぁ、いよいよ決勝のスタートです！", "3！",
                                                  "2！", "1！",
                                                  "いま、いっせいにスタートを切った～！"};

} // namespace velora
