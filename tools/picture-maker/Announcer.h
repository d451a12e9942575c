#pragma once
// The announcer's portrait.
#include <QImage>

namespace pictures {

QImage makeAnnouncer();

} // namespace pictures
