// Flags and small icons drawn with QPainter, so the program ships no image files.
#include "qt/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace ombrix {

namespace {

// Paints in layers, back to front: diagonals first, then the upright cross over them, each white
// band before its narrower red one. All widths are multiples of a thirtieth of the height, so at
// height 30 the white cross is 10 wide and the red 6, leaving a white edge of 2 on either side.
void British_Flag(QPainter& p, const QRectF& r) {
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(r, blue);
    const double w = r.width(), h = r.height();
    const double unit = h / 30.0;
    p.save();
    // Thick diagonal lines reach past the corners they join, so without the clip they would paint
    // outside the flag, onto the tile of the program icon. The restore below drops both the clip
    // and the pens.
    p.setClipRect(r);
    QPen white_diagonal(Qt::white, unit * 6);
    p.setPen(white_diagonal);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    QPen red_diagonal(red, unit * 2);
    p.setPen(red_diagonal);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.restore();
    p.fillRect(QRectF(r.left(), r.top() + h / 2 - unit * 5, w, unit * 10), Qt::white);
    p.fillRect(QRectF(r.left() + w / 2 - unit * 5, r.top(), unit * 10, h), Qt::white);
    p.fillRect(QRectF(r.left(), r.top() + h / 2 - unit * 3, w, unit * 6), red);
    p.fillRect(QRectF(r.left() + w / 2 - unit * 3, r.top(), unit * 6, h), red);
}

void Finnish_Flag(QPainter& p, const QRectF& r) {
    const QColor blue(0, 47, 108);
    p.fillRect(r, Qt::white);
    const double w = r.width(), h = r.height();
    // The cross: 3 units wide on an 18 x 11 field, its upright 5 units from the hoist.
    p.fillRect(QRectF(r.left(), r.top() + h * 4 / 11, w, h * 3 / 11), blue);
    // On a field 180 wide this covers 50 to 80, leaving the longer arm on the right.
    p.fillRect(QRectF(r.left() + w * 5 / 18, r.top(), w * 3 / 18, h), blue);
}

void Search_Glass(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(r.width(), r.height());
    QPen pen(QColor(40, 40, 40), d / 9);
    p.setPen(pen);
    p.setBrush(QColor(220, 235, 250));
    // The lens is placed from the top left by the shorter side, so in an oblong area the glass is
    // not centred.
    const QRectF lens(r.left() + d * 0.12, r.top() + d * 0.12, d * 0.52, d * 0.52);
    p.drawEllipse(lens);
    pen.setWidthF(d / 6);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // The handle starts at 0.58, within the thickness of the lens rim on the diagonal, so the two
    // join without a gap.
    p.drawLine(QPointF(r.left() + d * 0.58, r.top() + d * 0.58),
               QPointF(r.left() + d * 0.88, r.top() + d * 0.88));
}

void Save_Disk(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(r.width(), r.height());
    // Centred across but not down: in a 40 by 20 area the body starts at 12, 2 and measures 16 by
    // 16.
    const QRectF body(r.left() + (r.width() - d) / 2 + d * 0.1, r.top() + d * 0.1, d * 0.8, d * 0.8);
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(40, 80, 160));
    p.drawRoundedRect(body, d * 0.06, d * 0.06);
    p.setBrush(Qt::white);
    p.drawRect(
        QRectF(body.left() + body.width() * 0.2, body.top(), body.width() * 0.6, body.height() * 0.35));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(body.left() + body.width() * 0.15, body.top() + body.height() * 0.55,
                      body.width() * 0.7, body.height() * 0.45));
}

void Decoration(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 160, 160));
    g.setColorAt(1, QColor(0, 96, 96));
    p.fillRect(r, g);
}

} // namespace

QPixmap Draw_Picture(Picture picture, QSize size, qreal pixel_ratio) {
    // An empty size becomes at least 1 by 1, since a painter cannot open a null pixmap.
    const QSize logical = size.expandedTo(QSize(1, 1));
    QPixmap pixmap((QSizeF(logical) * pixel_ratio).toSize());
    // Lets the drawing code work in logical units: 24 by 24 at ratio 1.5 has 36 by 36 pixels, yet
    // is still painted as 24 by 24.
    pixmap.setDevicePixelRatio(pixel_ratio);
    // A new pixmap has undefined contents, and `Picture::None` paints nothing over them.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QRectF r(0, 0, logical.width(), logical.height());
    switch (picture) {
    case Picture::BritishFlag:
        British_Flag(p, r);
        break;
    case Picture::FinnishFlag:
        Finnish_Flag(p, r);
        break;
    case Picture::SearchGlass:
        Search_Glass(p, r);
        break;
    case Picture::SaveDisk:
        Save_Disk(p, r);
        break;
    case Picture::Decoration:
        Decoration(p, r);
        break;
    case Picture::None:
        break;
    }
    return pixmap;
}

// Needs a positive side, as a zero one gives a null image; the icon tool checks this before it
// calls.
QImage Draw_Program_Icon(int side) {
    // A teal tile with the two flags of the window, one over the other's corner.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 128));
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    const QRectF finnish(s * 0.12, s * 0.16, s * 0.54, s * 0.33);
    const QRectF british(s * 0.34, s * 0.51, s * 0.54, s * 0.33);
    // Both shadows go down before either flag, so just a strip at the right and bottom of each can
    // show.
    for (const QRectF& r : {finnish, british}) {
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRect(r.translated(s * 0.02, s * 0.02));
    }
    Finnish_Flag(p, finnish);
    British_Flag(p, british);
    // The painter is still in scope at the return, so it is ended here to let go of the image
    // first.
    p.end();
    return image;
}

} // namespace ombrix
