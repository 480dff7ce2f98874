// The pictures of the windows, drawn rather than shipped: flags, search glass, save disk.
#pragma once

#include "forms/controls.h"

#include <QPixmap>

namespace ombrix {

/// The picture at the given size in pixels.
QPixmap Draw_Picture(Picture picture, QSize size);

} // namespace ombrix
