#pragma once
// The secretary's portrait.
#include <QImage>

namespace pictures {

QImage makeSecretary();

} // namespace pictures
