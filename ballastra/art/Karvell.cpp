#include "ballastra/art/Karvell.h"

#include "ballastra/art/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace art {

namespace {

// Stations of the right wing: the engines from the centre line, the inner wing's edges from the nose.
constexpr qreal kInboardEngine = 190;
constexpr qreal kOutboardEngine = 400;
constexpr qreal kLeadingEdge = 380;
constexpr qreal kTrailingEdge = 520;

// Paints shapes given in aircraft units into the picture; gradients and lines are laid out in pixels,
// so a stretched mapping keeps them even.
class Brushwork {
public:
    Brushwork(QPainter& painter, const QTransform& unitsToPicture, const KarvellLook& look)
        : painter_(painter),
          toPicture_(unitsToPicture),
          look_(look)
    {}

    bool Painted() const { return look_.painted; }

    QPainterPath Map(const QPainterPath& units) const { return toPicture_.map(units); }

    // The same brushwork for a part placed by `placement` (units to units) before the mapping.
    Brushwork Moved(const QTransform& placement) const { return Brushwork(painter_, placement * toPicture_, look_); }

    // Polished metal, lit from above (`across` vertical) or from the middle of a round body seen from above.
    void Metal(const QPainterPath& units, Qt::Orientation across = Qt::Vertical) const
    {
        const QPainterPath shape = Map(units);
        if (!Painted()) {
            painter_.fillPath(shape, look_.silhouette);
            return;
        }
        const QRectF box = shape.boundingRect();
        QLinearGradient shade = across == Qt::Vertical ? QLinearGradient(box.topLeft(), box.bottomLeft())
                                                       : QLinearGradient(box.topLeft(), box.topRight());
        if (across == Qt::Vertical) {
            shade.setColorAt(0.0, palette::kMetalLight);
            shade.setColorAt(0.45, palette::kMetalMid);
            shade.setColorAt(1.0, palette::kMetalDark);
        } else {
            shade.setColorAt(0.0, palette::kMetalDark);
            shade.setColorAt(0.35, palette::kMetalLight);
            shade.setColorAt(0.6, palette::kMetalMid);
            shade.setColorAt(1.0, palette::kMetalDark);
        }
        painter_.fillPath(shape, shade);
        Outline(units);
    }

    // A flat coat that only the painted look shows (trim, glass, doors).
    void Coat(const QPainterPath& units, const QBrush& brush) const
    {
        if (Painted())
            painter_.fillPath(Map(units), brush);
    }

    void Outline(const QPainterPath& units) const
    {
        if (!Painted())
            return;
        QColor line = palette::kInk;
        line.setAlpha(190);
        painter_.strokePath(Map(units), QPen(line, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    void Detail(const QPainterPath& units) const
    {
        if (Painted())
            painter_.strokePath(Map(units), QPen(QColor(92, 98, 110, 170), 0.7));
    }

    // A turning propeller: a misty disc with a faint rim.
    void Propeller(const QPainterPath& units) const
    {
        const QPainterPath disc = Map(units);
        if (!Painted()) {
            QColor mist = look_.silhouette;
            mist.setAlpha(150);
            painter_.fillPath(disc, mist);
            return;
        }
        painter_.fillPath(disc, QColor(64, 70, 82, 64));
        painter_.strokePath(disc, QPen(QColor(64, 70, 82, 120), 0.8));
    }

    // Everything drawn until the matching unclip() stays inside `units`.
    void ClipTo(const QPainterPath& units) const
    {
        painter_.save();
        painter_.setClipPath(Map(units), Qt::IntersectClip);
    }
    void Unclip() const { painter_.restore(); }

private:
    QPainter& painter_;
    QTransform toPicture_;
    KarvellLook look_;
};

const QTransform kMirror(-1, 0, 0, 1, 0, 0);  // right side to left side, seen from above

QPainterPath Mirrored(const QPainterPath& rightSide)
{
    return kMirror.map(rightSide);
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// ---- Seen from the side ----

QPainterPath FinSide()
{
    QPainterPath fin;
    fin.moveTo(740, 4);
    fin.cubicTo(830, -6, 880, -50, 906, -112);
    fin.lineTo(962, -115);
    fin.cubicTo(970, -70, 982, -20, 994, 22);
    fin.closeSubpath();
    return fin;
}

QPainterPath TailplaneSide()
{
    QPainterPath tailplane;
    tailplane.moveTo(834, 50);
    tailplane.cubicTo(872, 40, 950, 38, 998, 44);
    tailplane.lineTo(998, 53);
    tailplane.cubicTo(944, 58, 872, 60, 834, 56);
    tailplane.closeSubpath();
    return tailplane;
}

QPainterPath WingSide()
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
void EngineSide(const Brushwork& brush, const QTransform& disc)
{
    QPainterPath nacelle;
    nacelle.moveTo(296, 136);
    nacelle.cubicTo(340, 127, 430, 127, 476, 134);
    nacelle.cubicTo(504, 140, 522, 150, 534, 156);
    nacelle.cubicTo(500, 166, 420, 174, 336, 172);
    nacelle.lineTo(296, 168);
    nacelle.closeSubpath();
    brush.Metal(nacelle);

    QPainterPath cowlRing;
    cowlRing.addRect(QRectF(296, 136, 14, 32));
    brush.ClipTo(nacelle);
    brush.Coat(cowlRing, palette::kBandRed);
    brush.Unclip();
    QPainterPath exhaust;
    exhaust.moveTo(372, 160);
    exhaust.lineTo(420, 160);
    brush.Detail(exhaust);

    QPainterPath spinner;
    spinner.moveTo(297, 141);
    spinner.cubicTo(280, 142, 268, 148, 264, 152);
    spinner.cubicTo(268, 156, 280, 162, 297, 163);
    spinner.closeSubpath();
    brush.Metal(spinner);
    brush.Propeller(disc.map(Ellipse(QPointF(0, 0), 54, 54)));
}

void DrawFin(const Brushwork& brush)
{
    const QPainterPath fin = FinSide();
    brush.Metal(fin);
    brush.ClipTo(fin);
    QPainterPath flash;  // the red top of the fin, cut at a slant
    flash.moveTo(860, -130);
    flash.lineTo(1000, -130);
    flash.lineTo(1000, -40);
    flash.lineTo(860, -60);
    flash.closeSubpath();
    brush.Coat(flash, palette::kBandRed);
    QPainterPath rudder;
    rudder.moveTo(938, -113);
    rudder.cubicTo(944, -70, 956, -30, 966, 8);
    brush.Detail(rudder);
    brush.Unclip();
    brush.Outline(fin);
}

// The fuselage's flank: metal, the red cheatline, windows, windscreen and doors.
void DrawFlank(const Brushwork& brush)
{
    const QPainterPath fuselage = KarvellFuselageSide();
    brush.Metal(fuselage);
    brush.ClipTo(fuselage);
    QPainterPath cheatline;
    cheatline.moveTo(10, 86);
    cheatline.lineTo(170, 40);
    cheatline.lineTo(1000, 36);
    cheatline.lineTo(1000, 58);
    cheatline.lineTo(170, 64);
    cheatline.closeSubpath();
    brush.Coat(cheatline, palette::kBandRed);
    QPainterPath pinstripe;
    pinstripe.moveTo(14, 96);
    pinstripe.lineTo(170, 70);
    pinstripe.lineTo(1000, 64);
    brush.Coat(QPainterPathStroker(QPen(QColor(), 4)).createStroke(pinstripe), palette::kBandRed);

    QPainterPath windows;
    for (qreal x = 206; x <= 760; x += 34)
        windows.addRoundedRect(QRectF(x, 43, 15, 17), 5, 5);
    brush.Coat(windows, palette::kGlass);

    QPainterPath windscreen;
    windscreen.moveTo(54, 50);
    windscreen.lineTo(84, 24);
    windscreen.lineTo(148, 16);
    windscreen.lineTo(150, 40);
    windscreen.lineTo(62, 52);
    windscreen.closeSubpath();
    brush.Coat(windscreen, palette::kGlass);
    QPainterPath frames;
    frames.moveTo(100, 20);
    frames.lineTo(104, 46);
    frames.moveTo(126, 17);
    frames.lineTo(128, 43);
    brush.Detail(frames);

    QPainterPath doors;
    doors.addRoundedRect(QRectF(166, 26, 26, 84), 6, 6);
    doors.addRoundedRect(QRectF(790, 26, 24, 70), 6, 6);
    brush.Detail(doors);
    brush.Unclip();
    brush.Outline(fuselage);
}

void DrawSide(const Brushwork& brush)
{
    DrawFin(brush);
    DrawFlank(brush);
    brush.Metal(TailplaneSide());
    brush.Metal(WingSide());
    const QTransform edgeOn(0.13, 0, 0, 1, 290, 152);
    EngineSide(brush, edgeOn);
    // The outer engine, nearer and a little higher on the wing.
    EngineSide(brush.Moved(QTransform::fromTranslate(30, -7)), edgeOn);
}

// ---- Seen from above ----

QPainterPath FuselageTop()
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

QPainterPath RightTailplaneTop()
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
void DrawWingTop(const Brushwork& brush, bool right)
{
    const QPainterPath wing = KarvellRightWingTop();
    QPainterPath tip;
    tip.addRect(QRectF(548, 380, 60, 120));
    QPainterPath hinges;
    hinges.moveTo(70, 500);
    hinges.lineTo(kOutboardEngine, 500);
    hinges.lineTo(580, 466);
    const QTransform side = right ? QTransform() : kMirror;

    brush.Metal(side.map(wing));
    brush.ClipTo(side.map(wing));
    brush.Coat(side.map(tip), palette::kBandRed);
    brush.Unclip();
    brush.Outline(side.map(wing));
    brush.Detail(side.map(hinges));
}

void EngineTop(const Brushwork& brush, qreal x, bool right)
{
    QPainterPath nacelle;
    nacelle.moveTo(x - 18, 324);
    nacelle.cubicTo(x - 22, 380, x - 20, 480, x - 8, 535);
    nacelle.lineTo(x + 8, 535);
    nacelle.cubicTo(x + 20, 480, x + 22, 380, x + 18, 324);
    nacelle.closeSubpath();
    QPainterPath spinner = Ellipse(QPointF(x, 322), 11, 12);
    QPainterPath blades = Ellipse(QPointF(x, 318), 78, 5);
    if (!right) {
        nacelle = Mirrored(nacelle);
        spinner = Mirrored(spinner);
        blades = Mirrored(blades);
    }
    brush.Metal(nacelle, Qt::Horizontal);
    brush.Metal(spinner, Qt::Horizontal);
    brush.Propeller(blades);
}

void DrawTop(const Brushwork& brush)
{
    const QPainterPath rightTailplane = RightTailplaneTop();
    brush.Metal(rightTailplane);
    brush.Metal(Mirrored(rightTailplane));

    DrawWingTop(brush, true);
    DrawWingTop(brush, false);
    for (const qreal x : {kInboardEngine, kOutboardEngine}) {
        EngineTop(brush, x, true);
        EngineTop(brush, x, false);
    }

    const QPainterPath body = FuselageTop();
    brush.Metal(body, Qt::Horizontal);
    QPainterPath spine;  // the fin, seen edge-on
    spine.addRoundedRect(QRectF(-7, 770, 14, 232), 7, 7);
    brush.Metal(spine, Qt::Horizontal);
    if (!brush.Painted())
        return;
    QPainterPath windscreen;
    windscreen.moveTo(-44, 96);
    windscreen.quadTo(0, 70, 44, 96);
    windscreen.lineTo(50, 116);
    windscreen.quadTo(0, 96, -50, 116);
    windscreen.closeSubpath();
    brush.Coat(windscreen, palette::kGlass);
    QPainterPath crown;  // the red crown stripe along the roof
    crown.addRoundedRect(QRectF(-9, 150, 18, 560), 9, 9);
    brush.Coat(crown, palette::kBandRed);
}

// ---- Seen from behind the left wing and a little above ----
// Every point is drawn where the side view puts it, moved by its distance across the aircraft
// (toward the right wing): the far side slides forward and up, behind the fuselage, the near side back
// and down, in front of it. So the near flank's windows are never covered by the far wing.

constexpr qreal kAcrossToBack = -0.22;
constexpr qreal kAcrossToDown = -0.42;
constexpr qreal kDihedral = 0.06;  // how much the wings rise toward their tips
constexpr qreal kWingRoot = 138;   // height of the wing below the fuselage top
constexpr qreal kTailplaneRoot = 50;
constexpr qreal kFuselageHalfWidth = 70;

// Moves a side-view part to `across` from the centre line; wing-mounted parts rise with the dihedral.
QTransform AcrossTo(qreal across, qreal rise = 0)
{
    return QTransform::fromTranslate(kAcrossToBack * across, kAcrossToDown * across - rise * std::abs(across));
}

// Lays the top view of one side's planform (+1 right, -1 left) into the oblique view at height `root`.
QTransform PlanformAt(int side, qreal root, qreal rise)
{
    return QTransform(kAcrossToBack, kAcrossToDown - side * rise, 1, 0, 0, root);
}

// The propeller's plane, across and up, seen at the oblique angle.
const QTransform kObliqueDisc(kAcrossToBack, kAcrossToDown, 0, 1, 290, 152);

void DrawObliqueSide(const Brushwork& brush, int side)
{
    const QPainterPath tailplane = RightTailplaneTop();
    brush.Moved(PlanformAt(side, kTailplaneRoot, 0)).Metal(side > 0 ? tailplane : Mirrored(tailplane));
    DrawWingTop(brush.Moved(PlanformAt(side, kWingRoot, kDihedral)), side > 0);
    // Farther engines first, so the nearer ones cover them.
    const qreal order[] = {side > 0 ? kOutboardEngine : kInboardEngine, side > 0 ? kInboardEngine : kOutboardEngine};
    for (const qreal across : order)
        EngineSide(brush.Moved(AcrossTo(side * across, kDihedral)), kObliqueDisc);
}

void DrawOblique(const Brushwork& brush)
{
    // Far to near: the far wing and its engines, the fin, the fuselage, the near wing and its engines.
    DrawObliqueSide(brush, +1);
    DrawFin(brush);
    // The fuselage's roof: its outline swept across its width; the near flank goes on top.
    QPainterPath roof;
    const QPainterPath fuselage = KarvellFuselageSide();
    for (qreal across = -kFuselageHalfWidth; across <= kFuselageHalfWidth; across += 10)
        roof = roof.united(AcrossTo(across).map(fuselage));
    brush.Metal(roof);
    DrawFlank(brush.Moved(AcrossTo(-kFuselageHalfWidth)));
    DrawObliqueSide(brush, -1);
}

}  // namespace

QRectF KarvellBounds(KarvellView view)
{
    switch (view) {
    case KarvellView::Side:
        return QRectF(0, -116, 1000, 325);
    case KarvellView::Top:
        return QRectF(-600, 0, 1200, 1002);
    case KarvellView::Oblique:
        break;
    }
    // The wings with the propellers ahead of them; the engines hang up to 80 below their wing.
    const QRectF wing = KarvellRightWingTop().boundingRect().adjusted(0, -100, 0, 0);
    const QRectF nearWing = PlanformAt(-1, kWingRoot, kDihedral).mapRect(kMirror.mapRect(wing)).adjusted(0, 0, 0, 80);
    const QRectF farWing = PlanformAt(+1, kWingRoot, kDihedral).mapRect(wing).adjusted(0, 0, 0, 80);
    return KarvellBounds(KarvellView::Side).united(nearWing).united(farWing);
}

QPainterPath KarvellFuselageSide()
{
    QPainterPath fuselage;
    fuselage.moveTo(2, 96);
    fuselage.cubicTo(2, 50, 50, 0, 170, 0);
    fuselage.lineTo(700, 0);
    fuselage.cubicTo(820, 0, 940, 4, 990, 16);
    fuselage.cubicTo(1000, 19, 1000, 34, 990, 38);
    // The belly runs straight to the rear door, so the cabin keeps its full height along the whole cabin.
    fuselage.cubicTo(930, 56, 880, 145, 800, 145);
    fuselage.lineTo(170, 145);
    fuselage.cubicTo(60, 145, 2, 132, 2, 96);
    fuselage.closeSubpath();
    return fuselage;
}

QPainterPath KarvellRightWingTop()
{
    QPainterPath wing;
    wing.moveTo(40, kLeadingEdge);
    wing.lineTo(kOutboardEngine, kLeadingEdge);
    wing.lineTo(586, 408);
    wing.cubicTo(602, 410, 604, 470, 588, 474);
    wing.lineTo(kOutboardEngine, kTrailingEdge - 8);
    wing.lineTo(40, kTrailingEdge);
    wing.closeSubpath();
    return wing;
}

void DrawKarvell(QPainter& painter, KarvellView view, const QTransform& unitsToPicture, const KarvellLook& look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Brushwork brush(painter, unitsToPicture, look);
    switch (view) {
    case KarvellView::Side:
        DrawSide(brush);
        break;
    case KarvellView::Top:
        DrawTop(brush);
        break;
    case KarvellView::Oblique:
        DrawOblique(brush);
        break;
    }
    painter.restore();
}

}  // namespace art
