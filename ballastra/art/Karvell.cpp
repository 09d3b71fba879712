#include "ballastra/art/Karvell.h"

#include "ballastra/art/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace art {

namespace {

// Stations of the right wing: the engines from the centre line, the inner wing's edges from the nose.
constexpr qreal inboardEngine = 190;
constexpr qreal outboardEngine = 400;
constexpr qreal leadingEdge = 380;
constexpr qreal trailingEdge = 520;

// Paints shapes given in aircraft units into the picture; gradients and lines are laid out in pixels,
// so a stretched mapping keeps them even.
class Brushwork {
public:
    Brushwork(QPainter& painter, const QTransform& unitsToPicture, const KarvellLook& look)
        : painter_(painter),
          toPicture_(unitsToPicture),
          look_(look)
    {}

    bool painted() const { return look_.painted; }

    QPainterPath map(const QPainterPath& units) const { return toPicture_.map(units); }

    // The same brushwork for a part placed by `placement` (units to units) before the mapping.
    Brushwork moved(const QTransform& placement) const { return Brushwork(painter_, placement * toPicture_, look_); }

    // Polished metal, lit from above (`across` vertical) or from the middle of a round body seen from above.
    void metal(const QPainterPath& units, Qt::Orientation across = Qt::Vertical) const
    {
        const QPainterPath shape = map(units);
        if (!painted()) {
            painter_.fillPath(shape, look_.silhouette);
            return;
        }
        const QRectF box = shape.boundingRect();
        QLinearGradient shade = across == Qt::Vertical ? QLinearGradient(box.topLeft(), box.bottomLeft())
                                                       : QLinearGradient(box.topLeft(), box.topRight());
        if (across == Qt::Vertical) {
            shade.setColorAt(0.0, palette::metalLight);
            shade.setColorAt(0.45, palette::metalMid);
            shade.setColorAt(1.0, palette::metalDark);
        } else {
            shade.setColorAt(0.0, palette::metalDark);
            shade.setColorAt(0.35, palette::metalLight);
            shade.setColorAt(0.6, palette::metalMid);
            shade.setColorAt(1.0, palette::metalDark);
        }
        painter_.fillPath(shape, shade);
        outline(units);
    }

    // A flat coat that only the painted look shows (trim, glass, doors).
    void coat(const QPainterPath& units, const QBrush& brush) const
    {
        if (painted())
            painter_.fillPath(map(units), brush);
    }

    void outline(const QPainterPath& units) const
    {
        if (!painted())
            return;
        QColor line = palette::ink;
        line.setAlpha(190);
        painter_.strokePath(map(units), QPen(line, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    void detail(const QPainterPath& units) const
    {
        if (painted())
            painter_.strokePath(map(units), QPen(QColor(92, 98, 110, 170), 0.7));
    }

    // A turning propeller: a misty disc with a faint rim.
    void propeller(const QPainterPath& units) const
    {
        const QPainterPath disc = map(units);
        if (!painted()) {
            QColor mist = look_.silhouette;
            mist.setAlpha(150);
            painter_.fillPath(disc, mist);
            return;
        }
        painter_.fillPath(disc, QColor(64, 70, 82, 64));
        painter_.strokePath(disc, QPen(QColor(64, 70, 82, 120), 0.8));
    }

    // Everything drawn until the matching unclip() stays inside `units`.
    void clipTo(const QPainterPath& units) const
    {
        painter_.save();
        painter_.setClipPath(map(units), Qt::IntersectClip);
    }
    void unclip() const { painter_.restore(); }

private:
    QPainter& painter_;
    QTransform toPicture_;
    KarvellLook look_;
};

const QTransform mirror(-1, 0, 0, 1, 0, 0);  // right side to left side, seen from above

QPainterPath mirrored(const QPainterPath& rightSide)
{
    return mirror.map(rightSide);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// ---- Seen from the side ----

QPainterPath finSide()
{
    QPainterPath fin;
    fin.moveTo(740, 4);
    fin.cubicTo(830, -6, 880, -50, 906, -112);
    fin.lineTo(962, -115);
    fin.cubicTo(970, -70, 982, -20, 994, 22);
    fin.closeSubpath();
    return fin;
}

QPainterPath tailplaneSide()
{
    QPainterPath tailplane;
    tailplane.moveTo(834, 50);
    tailplane.cubicTo(872, 40, 950, 38, 998, 44);
    tailplane.lineTo(998, 53);
    tailplane.cubicTo(944, 58, 872, 60, 834, 56);
    tailplane.closeSubpath();
    return tailplane;
}

QPainterPath wingSide()
{
    QPainterPath wing;
    wing.moveTo(364, 132);
    wing.cubicTo(390, 119, 472, 120, 540, 134);
    wing.lineTo(540, 139);
    wing.cubicTo(470, 150, 392, 150, 364, 141);
    wing.closeSubpath();
    return wing;
}

// An engine hanging under the wing with its spinner and propeller; `disc` lays the propeller's
// plane (across, up) into the side view's units.
void engineSide(const Brushwork& brush, const QTransform& disc)
{
    QPainterPath nacelle;
    nacelle.moveTo(296, 136);
    nacelle.cubicTo(340, 127, 430, 127, 476, 134);
    nacelle.cubicTo(504, 140, 522, 150, 534, 156);
    nacelle.cubicTo(500, 166, 420, 174, 336, 172);
    nacelle.lineTo(296, 168);
    nacelle.closeSubpath();
    brush.metal(nacelle);

    QPainterPath cowlRing;
    cowlRing.addRect(QRectF(296, 136, 14, 32));
    brush.clipTo(nacelle);
    brush.coat(cowlRing, palette::bandRed);
    brush.unclip();
    QPainterPath exhaust;
    exhaust.moveTo(372, 160);
    exhaust.lineTo(420, 160);
    brush.detail(exhaust);

    QPainterPath spinner;
    spinner.moveTo(297, 141);
    spinner.cubicTo(280, 142, 268, 148, 264, 152);
    spinner.cubicTo(268, 156, 280, 162, 297, 163);
    spinner.closeSubpath();
    brush.metal(spinner);
    brush.propeller(disc.map(ellipse(QPointF(0, 0), 54, 54)));
}

void drawFin(const Brushwork& brush)
{
    const QPainterPath fin = finSide();
    brush.metal(fin);
    brush.clipTo(fin);
    QPainterPath flash;  // the red top of the fin, cut at a slant
    flash.moveTo(860, -130);
    flash.lineTo(1000, -130);
    flash.lineTo(1000, -40);
    flash.lineTo(860, -60);
    flash.closeSubpath();
    brush.coat(flash, palette::bandRed);
    QPainterPath rudder;
    rudder.moveTo(938, -113);
    rudder.cubicTo(944, -70, 956, -30, 966, 8);
    brush.detail(rudder);
    brush.unclip();
    brush.outline(fin);
}

// The fuselage's flank: metal, the red cheatline, windows, windscreen and doors.
void drawFlank(const Brushwork& brush)
{
    const QPainterPath fuselage = karvellFuselageSide();
    brush.metal(fuselage);
    brush.clipTo(fuselage);
    QPainterPath cheatline;
    cheatline.moveTo(10, 86);
    cheatline.lineTo(170, 40);
    cheatline.lineTo(1000, 36);
    cheatline.lineTo(1000, 58);
    cheatline.lineTo(170, 64);
    cheatline.closeSubpath();
    brush.coat(cheatline, palette::bandRed);
    QPainterPath pinstripe;
    pinstripe.moveTo(14, 96);
    pinstripe.lineTo(170, 70);
    pinstripe.lineTo(1000, 64);
    brush.coat(QPainterPathStroker(QPen(QColor(), 4)).createStroke(pinstripe), palette::bandRed);

    QPainterPath windows;
    for (qreal x = 206; x <= 760; x += 34)
        windows.addRoundedRect(QRectF(x, 43, 15, 17), 5, 5);
    brush.coat(windows, palette::glass);

    QPainterPath windscreen;
    windscreen.moveTo(54, 50);
    windscreen.lineTo(84, 24);
    windscreen.lineTo(148, 16);
    windscreen.lineTo(150, 40);
    windscreen.lineTo(62, 52);
    windscreen.closeSubpath();
    brush.coat(windscreen, palette::glass);
    QPainterPath frames;
    frames.moveTo(100, 20);
    frames.lineTo(104, 46);
    frames.moveTo(126, 17);
    frames.lineTo(128, 43);
    brush.detail(frames);

    QPainterPath doors;
    doors.addRoundedRect(QRectF(166, 26, 26, 84), 6, 6);
    doors.addRoundedRect(QRectF(790, 26, 24, 70), 6, 6);
    brush.detail(doors);
    brush.unclip();
    brush.outline(fuselage);
}

void drawSide(const Brushwork& brush)
{
    drawFin(brush);
    drawFlank(brush);
    brush.metal(tailplaneSide());
    brush.metal(wingSide());
    const QTransform edgeOn(0.13, 0, 0, 1, 290, 152);
    engineSide(brush, edgeOn);
    // The outer engine, nearer and a little higher on the wing.
    engineSide(brush.moved(QTransform::fromTranslate(30, -7)), edgeOn);
}

// ---- Seen from above ----

QPainterPath fuselageTop()
{
    QPainterPath body;
    body.moveTo(0, 0);
    body.cubicTo(40, 0, 70, 60, 70, 160);
    body.lineTo(70, 640);
    body.cubicTo(70, 800, 30, 960, 12, 1000);
    body.lineTo(-12, 1000);
    body.cubicTo(-30, 960, -70, 800, -70, 640);
    body.lineTo(-70, 160);
    body.cubicTo(-70, 60, -40, 0, 0, 0);
    body.closeSubpath();
    return body;
}

QPainterPath rightTailplaneTop()
{
    QPainterPath tailplane;
    tailplane.moveTo(10, 850);
    tailplane.lineTo(190, 900);
    tailplane.cubicTo(204, 904, 206, 944, 192, 948);
    tailplane.lineTo(10, 980);
    tailplane.closeSubpath();
    return tailplane;
}

// One wing seen from above (or laid into the oblique view): metal, red tip, flap and aileron hinge line.
void drawWingTop(const Brushwork& brush, bool right)
{
    const QPainterPath wing = karvellRightWingTop();
    QPainterPath tip;
    tip.addRect(QRectF(548, 380, 60, 120));
    QPainterPath hinges;
    hinges.moveTo(70, 500);
    hinges.lineTo(outboardEngine, 500);
    hinges.lineTo(580, 466);
    const QTransform side = right ? QTransform() : mirror;

    brush.metal(side.map(wing));
    brush.clipTo(side.map(wing));
    brush.coat(side.map(tip), palette::bandRed);
    brush.unclip();
    brush.outline(side.map(wing));
    brush.detail(side.map(hinges));
}

void engineTop(const Brushwork& brush, qreal x, bool right)
{
    QPainterPath nacelle;
    nacelle.moveTo(x - 18, 324);
    nacelle.cubicTo(x - 22, 380, x - 20, 480, x - 8, 535);
    nacelle.lineTo(x + 8, 535);
    nacelle.cubicTo(x + 20, 480, x + 22, 380, x + 18, 324);
    nacelle.closeSubpath();
    QPainterPath spinner = ellipse(QPointF(x, 322), 11, 12);
    QPainterPath blades = ellipse(QPointF(x, 318), 78, 5);
    if (!right) {
        nacelle = mirrored(nacelle);
        spinner = mirrored(spinner);
        blades = mirrored(blades);
    }
    brush.metal(nacelle, Qt::Horizontal);
    brush.metal(spinner, Qt::Horizontal);
    brush.propeller(blades);
}

void drawTop(const Brushwork& brush)
{
    const QPainterPath rightTailplane = rightTailplaneTop();
    brush.metal(rightTailplane);
    brush.metal(mirrored(rightTailplane));

    drawWingTop(brush, true);
    drawWingTop(brush, false);
    for (const qreal x : {inboardEngine, outboardEngine}) {
        engineTop(brush, x, true);
        engineTop(brush, x, false);
    }

    const QPainterPath body = fuselageTop();
    brush.metal(body, Qt::Horizontal);
    QPainterPath spine;  // the fin, seen edge-on
    spine.addRoundedRect(QRectF(-7, 770, 14, 232), 7, 7);
    brush.metal(spine, Qt::Horizontal);
    if (!brush.painted())
        return;
    QPainterPath windscreen;
    windscreen.moveTo(-44, 96);
    windscreen.quadTo(0, 70, 44, 96);
    windscreen.lineTo(50, 116);
    windscreen.quadTo(0, 96, -50, 116);
    windscreen.closeSubpath();
    brush.coat(windscreen, palette::glass);
    QPainterPath crown;  // the red crown stripe along the roof
    crown.addRoundedRect(QRectF(-9, 150, 18, 560), 9, 9);
    brush.coat(crown, palette::bandRed);
}

// ---- Seen from behind the left wing and a little below ----
// Every point is drawn where the side view puts it, moved by its distance across the aircraft
// (toward the right wing): the far side slides forward and down, the near side back and up.

constexpr qreal acrossToBack = -0.22;
constexpr qreal acrossToDown = 0.26;
constexpr qreal dihedral = 0.06;  // how much the wings rise toward their tips
constexpr qreal wingRoot = 138;   // height of the wing below the fuselage top
constexpr qreal tailplaneRoot = 50;
constexpr qreal fuselageHalfWidth = 70;

// Moves a side-view part to `across` from the centre line; wing-mounted parts rise with the dihedral.
QTransform acrossTo(qreal across, qreal rise = 0)
{
    return QTransform::fromTranslate(acrossToBack * across, acrossToDown * across - rise * std::abs(across));
}

// Lays the top view of one side's planform (+1 right, -1 left) into the oblique view at height `root`.
QTransform planformAt(int side, qreal root, qreal rise)
{
    return QTransform(acrossToBack, acrossToDown - side * rise, 1, 0, 0, root);
}

// The propeller's plane, across and up, seen at the oblique angle.
const QTransform obliqueDisc(acrossToBack, acrossToDown, 0, 1, 290, 152);

void drawObliqueSide(const Brushwork& brush, int side)
{
    const QPainterPath tailplane = rightTailplaneTop();
    brush.moved(planformAt(side, tailplaneRoot, 0)).metal(side > 0 ? tailplane : mirrored(tailplane));
    drawWingTop(brush.moved(planformAt(side, wingRoot, dihedral)), side > 0);
    // Farther engines first, so the nearer ones cover them.
    const qreal order[] = {side > 0 ? outboardEngine : inboardEngine, side > 0 ? inboardEngine : outboardEngine};
    for (const qreal across : order)
        engineSide(brush.moved(acrossTo(side * across, dihedral)), obliqueDisc);
}

void drawOblique(const Brushwork& brush)
{
    drawObliqueSide(brush, +1);
    drawFin(brush);
    // The belly: the fuselage swept across its width; the near flank goes on top.
    QPainterPath belly;
    const QPainterPath fuselage = karvellFuselageSide();
    for (qreal across = -fuselageHalfWidth; across <= fuselageHalfWidth; across += 10)
        belly = belly.united(acrossTo(across).map(fuselage));
    brush.metal(belly);
    drawFlank(brush.moved(acrossTo(-fuselageHalfWidth)));
    drawObliqueSide(brush, -1);
}

}  // namespace

QRectF karvellBounds(KarvellView view)
{
    switch (view) {
    case KarvellView::Side:
        return QRectF(0, -116, 1000, 325);
    case KarvellView::Top:
        return QRectF(-600, 0, 1200, 1002);
    case KarvellView::Oblique:
        break;
    }
    // The wings with the propellers ahead of them; the far engines hang up to 80 below their wing.
    const QRectF wing = karvellRightWingTop().boundingRect().adjusted(0, -100, 0, 0);
    const QRectF nearWing = planformAt(-1, wingRoot, dihedral).mapRect(mirror.mapRect(wing));
    const QRectF farWing = planformAt(+1, wingRoot, dihedral).mapRect(wing).adjusted(0, 0, 0, 80);
    return karvellBounds(KarvellView::Side).united(nearWing).united(farWing);
}

QPainterPath karvellFuselageSide()
{
    QPainterPath fuselage;
    fuselage.moveTo(2, 96);
    fuselage.cubicTo(2, 50, 50, 0, 170, 0);
    fuselage.lineTo(700, 0);
    fuselage.cubicTo(820, 0, 940, 4, 990, 16);
    fuselage.cubicTo(1000, 19, 1000, 34, 990, 38);
    fuselage.cubicTo(900, 52, 760, 145, 620, 145);
    fuselage.lineTo(170, 145);
    fuselage.cubicTo(60, 145, 2, 132, 2, 96);
    fuselage.closeSubpath();
    return fuselage;
}

QPainterPath karvellRightWingTop()
{
    QPainterPath wing;
    wing.moveTo(40, leadingEdge);
    wing.lineTo(outboardEngine, leadingEdge);
    wing.lineTo(586, 408);
    wing.cubicTo(602, 410, 604, 470, 588, 474);
    wing.lineTo(outboardEngine, trailingEdge - 8);
    wing.lineTo(40, trailingEdge);
    wing.closeSubpath();
    return wing;
}

void drawKarvell(QPainter& painter, KarvellView view, const QTransform& unitsToPicture, const KarvellLook& look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Brushwork brush(painter, unitsToPicture, look);
    switch (view) {
    case KarvellView::Side:
        drawSide(brush);
        break;
    case KarvellView::Top:
        drawTop(brush);
        break;
    case KarvellView::Oblique:
        drawOblique(brush);
        break;
    }
    painter.restore();
}

}  // namespace art
