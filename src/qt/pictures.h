// The pictures of the windows, drawn rather than shipped: flags, search glass, save disk.
#pragma once

#include "forms/controls.h"

#include <QImage>
#include <QPixmap>

namespace ombrix {

/// The picture at the given size in pixels, drawn for a screen with that many device pixels to
/// a pixel, so that it stays sharp on a scaled screen.
QPixmap Draw_Picture(Picture picture, QSize size, qreal pixel_ratio = 1.0);
/// The program's icon, a square of the given side in pixels. An image rather than a pixmap, so
/// that it can be drawn without a display (the build writes the icon files with it).
QImage Draw_Program_Icon(int side);

} // namespace ombrix
