#pragma once
// Each team's car picture, and the empty garage shown for no team.
#include <QImage>

namespace pictures {

QImage makeTeamCar(int team);

QImage makeNoTeam();

} // namespace pictures
