#pragma once
// The tyre picture of the parts window.
#include <QImage>

namespace pictures {

QImage makeTyre();

} // namespace pictures
