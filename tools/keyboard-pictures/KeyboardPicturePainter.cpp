#include "KeyboardPicturePainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMap>
#include <QStringList>
#include <QPainter>
#include <QPainterPath>

namespace {

enum class CapKind { Alpha, Modifier, Accent, Game };

struct CapColours
{
    QColor skirt;
    QColor faceTop;
    QColor faceBottom;
    QColor legend;
};

CapColours coloursOf(CapKind kind)
{
    switch (kind) {
    case CapKind::Modifier:
        return {QColor(24, 26, 31), QColor(42, 45, 54), QColor(35, 37, 45), QColor(244, 246, 250)};
    // The light caps carry black legends, drawn bold (white on them would not read): they
    // still read under the view's marks, which tint a key's face and legend alike.
    case CapKind::Accent:
        return {QColor(150, 62, 18), QColor(248, 146, 70), QColor(242, 134, 58), QColor(0, 0, 0)};
    case CapKind::Game:
        return {QColor(16, 96, 104), QColor(88, 216, 224), QColor(72, 202, 212), QColor(0, 0, 0)};
    case CapKind::Alpha:
    default:
        return {QColor(32, 34, 40), QColor(53, 56, 66), QColor(44, 47, 56), QColor(255, 255, 255)};
    }
}

bool isModifier(int code)
{
    switch (code) {
    case 41: case 42: case 43: case 57: case 40: case 88: case 101: case KeyboardLayout::FnKeyCode:
    case 70: case 71: case 72: case 73: case 74: case 75: case 76: case 77: case 78:
    case 79: case 80: case 81: case 82: case 83: case 84: case 85: case 86: case 87:
        return true;
    default:
        return code >= 224 && code <= 231;
    }
}

bool isGameKey(int code)
{
    // W, A, S, D and the arrows
    return code == 26 || code == 4 || code == 22 || code == 7 || (code >= 79 && code <= 82);
}

// The legend printed on a cap: two lines (shifted above unshifted) on the symbol keys.
QString legendOf(const KeyLayoutItem &key, PictureVariant variant)
{
    const int code = key.entry.code;
    if (variant == PictureVariant::Mac) {
        if (code == 227 || code == 231)
            return QStringLiteral("Cmd");
        if (code == 226 || code == 230)
            return QStringLiteral("Opt");
    }
    switch (code) {
    case 30: return QStringLiteral("!\n1");
    case 31: return QStringLiteral("@\n2");
    case 32: return QStringLiteral("#\n3");
    case 33: return QStringLiteral("$\n4");
    case 34: return QStringLiteral("%\n5");
    case 35: return QStringLiteral("^\n6");
    case 36: return QStringLiteral("&\n7");
    case 37: return QStringLiteral("*\n8");
    case 38: return QStringLiteral("(\n9");
    case 39: return QStringLiteral(")\n0");
    case 45: return QStringLiteral("_\n-");
    case 46: return QStringLiteral("+\n=");
    case 47: return QStringLiteral("{\n[");
    case 48: return QStringLiteral("}\n]");
    case 49: return QStringLiteral("|\n\\");
    case 50: return QStringLiteral("~\n#");
    case 51: return QStringLiteral(":\n;");
    case 52: return QStringLiteral("\"\n'");
    case 53: return QStringLiteral("~\n`");
    case 54: return QStringLiteral("<\n,");
    case 55: return QStringLiteral(">\n.");
    case 56: return QStringLiteral("?\n/");
    case 100: return QStringLiteral("|\n\\");
    case 224: case 228: return QStringLiteral("Ctrl");
    case 225: case 229: return QStringLiteral("Shift");
    case 226: case 230: return QStringLiteral("Alt");
    case 227: case 231: return QStringLiteral("Win");
    case 44: return QString();
    case 82: return QString(QChar(0x2191));
    case 80: return QString(QChar(0x2190));
    case 81: return QString(QChar(0x2193));
    case 79: return QString(QChar(0x2192));
    case 83: return QStringLiteral("Num");
    case 88: return QStringLiteral("Ent");
    case 99: return QStringLiteral(".\nDel"); // a lone dot is too small to find
    default: break;
    }
    if (code >= 84 && code <= 99 && code != 88)
        return key.character.mid(4); // "Num 7" -> "7"
    return key.character;
}

QPainterPath roundedRect(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The outline of a cap, or of its top face inset by the given margins.
QPainterPath capPath(const QRectF &r, bool lShape, int notchX, int notchY, qreal left, qreal top, qreal right,
                     qreal bottom, qreal radius)
{
    if (!lShape)
        return roundedRect(r.adjusted(left, top, -right, -bottom), radius);
    const QRectF upper(r.x(), r.y(), r.width(), notchY);
    const QRectF lower(r.x() + notchX, r.y(), r.width() - notchX, r.height());
    QPainterPath path = roundedRect(upper.adjusted(left, top, -right, -bottom), radius);
    return path.united(roundedRect(lower.adjusted(left, top, -right, -bottom), radius)).simplified();
}

// The smallest legend drawn at zoom 1, in pixels: below it the letters do not read.
constexpr int kMinLegendPixel = 10;

// Shorter legends for keys too small for the whole one, longest first.
QStringList shorterLegends(const QString &legend)
{
    static const QMap<QString, QStringList> shorter = {
        {QStringLiteral("PrtSc"), {QStringLiteral("Prt")}},   {QStringLiteral("ScrLk"), {QStringLiteral("Scr")}},
        {QStringLiteral("Pause"), {QStringLiteral("Brk")}},   {QStringLiteral("Home"), {QStringLiteral("Hm")}},
        {QStringLiteral("PgUp"), {QStringLiteral("PgU")}},    {QStringLiteral("PgDn"), {QStringLiteral("PgD")}},
        {QStringLiteral("Backspace"), {QStringLiteral("Bksp")}}, {QStringLiteral("Caps Lock"), {QStringLiteral("Caps")}},
        {QStringLiteral("Insert"), {QStringLiteral("Ins")}},  {QStringLiteral("Delete"), {QStringLiteral("Del")}},
        {QStringLiteral("Menu"), {QStringLiteral("Mnu")}},    {QStringLiteral("Shift"), {QStringLiteral("Shft")}},
    };
    QStringList out = shorter.value(legend);
    // Two lines that do not fit stand side by side.
    if (legend.contains(QLatin1Char('\n')))
        out << QString(legend).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

bool isArrow(QChar c)
{
    return c.unicode() >= 0x2190 && c.unicode() <= 0x2193;
}

// Single characters and the thin strokes of punctuation are drawn bold.
bool isBoldLegend(const QString &text)
{
    if (text.size() == 1)
        return true;
    for (const QChar c : text)
        if (c.isLetterOrNumber() && !c.isDigit())
            return false;
    return true;
}

void drawLegend(QPainter &p, const QRectF &face, const QString &legend, const QColor &colour, int pitch, bool bold)
{
    if (legend.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::PreferAntialias);
    const QRectF area = face.adjusted(1, 0, -1, 0);
    // The whole legend where it fits at the smallest size or more, else the first shorter one
    // that does; each at the largest size that fits, up to the size of its kind.
    QStringList candidates = QStringList(legend) + shorterLegends(legend);
    QString chosen = candidates.last();
    int pixel = kMinLegendPixel;
    bool found = false;
    for (const QString &text : qAsConst(candidates)) {
        const bool single = text.size() == 1;
        font.setBold(bold || isBoldLegend(text));
        int preferred = single ? qMax(kMinLegendPixel + 1, pitch * 36 / 100)
                               : qMax(kMinLegendPixel, pitch * (text.contains(QLatin1Char('\n')) ? 28 : 26) / 100);
        if (single && isArrow(text.at(0)))
            preferred = qMax(18, pitch * 66 / 100); // an arrow's head is low: draw it large
        for (int size = preferred; size >= kMinLegendPixel; --size) {
            font.setPixelSize(size);
            // A single character fits by its ink, other legends by their lines.
            const QFontMetrics fm(font);
            const QRect needed = single ? fm.tightBoundingRect(text)
                                        : fm.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignCenter, text);
            if (needed.width() <= area.width() && needed.height() <= area.height()) {
                chosen = text;
                pixel = size;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    font.setPixelSize(pixel);
    font.setBold(bold || isBoldLegend(chosen));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, chosen);
}

void drawCap(QPainter &p, const KeyLayoutItem &key, const PictureModel &model, PictureVariant variant, bool lShape,
             int pitch)
{
    const KeyLayoutEntry &e = key.entry;
    const QRectF r(e.posX, e.posY, e.width, e.height);
    const int code = e.code;
    CapKind kind = isModifier(code) ? CapKind::Modifier : CapKind::Alpha;
    if (code == 41 || code == 40)
        kind = CapKind::Accent;
    if (variant == PictureVariant::Game && isGameKey(code))
        kind = CapKind::Game;
    const CapColours c = coloursOf(kind);
    const qreal radius = qMax<qreal>(3.0, pitch * 0.12);

    // Shadow on the plate, then the skirt, then the dished top face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(capPath(r.translated(0, 1.5), lShape, model.enterNotchX, model.enterNotchY, 0, 0, 0, 0, radius));
    QLinearGradient skirt(r.topLeft(), r.bottomLeft());
    skirt.setColorAt(0, c.skirt.lighter(135));
    skirt.setColorAt(1, c.skirt);
    p.setBrush(skirt);
    p.drawPath(capPath(r, lShape, model.enterNotchX, model.enterNotchY, 0, 0, 0, 0, radius));
    const qreal side = qMax<qreal>(2.0, pitch * 0.09);
    const QPainterPath face = capPath(r, lShape, model.enterNotchX, model.enterNotchY, side, side * 0.6, side,
                                      side * 1.7, radius * 0.8);
    QLinearGradient top(r.topLeft(), r.bottomLeft());
    top.setColorAt(0, c.faceTop);
    top.setColorAt(1, c.faceBottom);
    p.setBrush(top);
    p.drawPath(face);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);

    QColor legendColour = c.legend;
    if (variant == PictureVariant::Game && (code == 227 || code == 231))
        legendColour = QColor(222, 225, 232); // locked: dimmed, still readable
    QRectF legendArea = face.boundingRect();
    if (lShape)
        legendArea = QRectF(legendArea.x(), legendArea.y(), legendArea.width(), model.enterNotchY - side * 2.3);
    drawLegend(p, legendArea, legendOf(key, variant), legendColour, pitch,
               kind == CapKind::Accent || kind == CapKind::Game);
}

void drawBrand(QPainter &p, const QRectF &area, const QString &text, const QColor &colour, int pixel, Qt::Alignment align)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixel);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, align, text);
}

} // namespace

QImage paintKeyboardPicture(const KeyboardLayoutDocument &layout, const PictureModel &model, PictureVariant variant,
                            int scale)
{
    QImage image(model.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // The key area and the key pitch of the model.
    QRect keys;
    int pitch = 0;
    for (const KeyLayoutItem &key : layout.keys) {
        const KeyLayoutEntry &e = key.entry;
        if (e.code == 0 || e.width <= 0 || e.height <= 0)
            continue;
        keys |= QRect(e.posX, e.posY, e.width, e.height);
        if (pitch == 0 || e.height < pitch)
            pitch = e.height;
    }
    pitch += 3;

    // Case: a rounded aluminium-grey body with a darker rim, then the plate.
    const QRectF body(0.5, 0.5, model.size.width() - 1.0, model.size.height() - 1.0);
    QLinearGradient bodyShade(body.topLeft(), body.bottomLeft());
    bodyShade.setColorAt(0, QColor(70, 73, 84));
    bodyShade.setColorAt(0.5, QColor(50, 52, 61));
    bodyShade.setColorAt(1, QColor(34, 35, 42));
    p.setPen(QPen(QColor(96, 100, 112), 1));
    p.setBrush(bodyShade);
    p.drawRoundedRect(body, 14, 14);
    p.setPen(QPen(QColor(20, 21, 26), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(2, 2, -2, -2), 12, 12);

    const QRectF plate = QRectF(keys).adjusted(-4, -4, 4, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 19, 24));
    p.drawRoundedRect(plate, 6, 6);

    if (layout.info.sideLightHave) {
        // Light diffusers along the edges of the case.
        p.setBrush(QColor(150, 156, 170, 70));
        p.drawRoundedRect(QRectF(16, 2.5, model.size.width() - 32, 2), 1, 1);
        p.drawRoundedRect(QRectF(16, model.size.height() - 4.5, model.size.width() - 32, 2), 1, 1);
        p.drawRoundedRect(QRectF(2.5, 16, 2, model.size.height() - 32), 1, 1);
        p.drawRoundedRect(QRectF(model.size.width() - 4.5, 16, 2, model.size.height() - 32), 1, 1);
    }

    for (const KeyLayoutItem &key : layout.keys) {
        const KeyLayoutEntry &e = key.entry;
        if (e.code == 0 || e.width <= 0 || e.height <= 0)
            continue;
        const bool lShape = layout.info.specialEnterKey && e.code == KeyboardLayout::EnterKeyCode;
        drawCap(p, key, model, variant, lShape, pitch);
    }

    // Brand and the mode indicator in the widest free band of the case.
    const QColor brand(150, 156, 170);
    QString indicator;
    if (variant == PictureVariant::Mac)
        indicator = QStringLiteral("MAC");
    else if (variant == PictureVariant::Game)
        indicator = QStringLiteral("GAME");
    else if (variant == PictureVariant::Windows)
        indicator = QStringLiteral("WIN");
    const qreal topBand = keys.top() - 4;
    const qreal bottomBand = model.size.height() - plate.bottom();
    if (topBand >= 20) {
        const QRectF band(16, 2, model.size.width() - 32, topBand - 2);
        drawBrand(p, band, QStringLiteral("ZEBLIN"), brand, qMin(14, int(topBand * 0.5)), Qt::AlignLeft | Qt::AlignVCenter);
        drawBrand(p, band, model.name + (indicator.isEmpty() ? QString() : QStringLiteral("  ") + indicator), brand,
                  qMin(10, int(topBand * 0.35)), Qt::AlignRight | Qt::AlignVCenter);
    } else if (bottomBand >= 9) {
        const QRectF band(16, plate.bottom(), model.size.width() - 32, bottomBand - 2);
        const int pixel = qBound(6, int(bottomBand * 0.6), 10);
        drawBrand(p, band, QStringLiteral("ZEBLIN"), brand, pixel, Qt::AlignRight | Qt::AlignVCenter);
        if (!indicator.isEmpty())
            drawBrand(p, band, indicator, QColor(240, 128, 52), pixel, Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.end();
    return image;
}
