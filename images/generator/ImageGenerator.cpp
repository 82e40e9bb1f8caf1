// Draws every picture of the resource bundle with QPainter, in one consistent style:
// grey outlines for the normal ("Def") form, the accent orange for the selected ("Sel")
// form, on a transparent background. Writes PNG files, the tray icon and the loading
// animation (a GIF written here; Qt has no GIF writer).
//
//   zeblin-imagegen <images folder>

#include "ZeblinAppId.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QVector>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

const QColor kGrey(170, 170, 175);
const QColor kAccent(255, 143, 31);
const QColor kWhite(240, 240, 245);

using Draw = std::function<void(QPainter &, const QSizeF &, const QColor &)>;

QString g_root;
int g_written = 0;

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void save(const QImage &image, const QString &relative)
{
    const QString path = g_root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path);
    if (relative.endsWith(QLatin1String(".png")))
        writer.setFormat("png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        std::exit(1);
    }
    ++g_written;
}

QImage render(int w, int h, const QColor &colour, const Draw &draw)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QSizeF(w, h), colour);
    return image;
}

// A Def/Sel pair of the same drawing.
void pair(const QString &stem, int w, int h, const Draw &draw)
{
    save(render(w, h, kGrey, draw), stem + QStringLiteral("Def.png"));
    save(render(w, h, kAccent, draw), stem + QStringLiteral("Sel.png"));
}

QPen pen(const QColor &c, qreal width)
{
    QPen p(c, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// ---- the drawings (coordinates on a 0..1 square, scaled to the picture) ----

void scaleTo(QPainter &p, const QSizeF &s)
{
    p.scale(s.width(), s.height());
}

void drawClose(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.09));
    p.drawLine(QPointF(0.3, 0.3), QPointF(0.7, 0.7));
    p.drawLine(QPointF(0.7, 0.3), QPointF(0.3, 0.7));
}

void drawMin(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.09));
    p.drawLine(QPointF(0.28, 0.62), QPointF(0.72, 0.62));
}

void drawMax(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.08));
    p.drawRoundedRect(QRectF(0.28, 0.28, 0.44, 0.44), 0.05, 0.05);
}

void drawRestore(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.075));
    p.drawRect(QRectF(0.26, 0.38, 0.36, 0.36));
    QPainterPath back;
    back.moveTo(0.38, 0.38);
    back.lineTo(0.38, 0.26);
    back.lineTo(0.74, 0.26);
    back.lineTo(0.74, 0.62);
    back.lineTo(0.62, 0.62);
    p.drawPath(back);
}

void drawGear(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = (i - 0.5) * M_PI / teeth;
        const qreal a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? 0.36 : 0.28;
        const QPointF pt0(0.5 + r * qCos(a0), 0.5 + r * qSin(a0));
        const QPointF pt1(0.5 + r * qCos(a1), 0.5 + r * qSin(a1));
        if (i == 0)
            gear.moveTo(pt0);
        else
            gear.lineTo(pt0);
        gear.lineTo(pt1);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
    gear.setFillRule(Qt::OddEvenFill);
    p.fillPath(gear, c);
}

void drawChevron(QPainter &p, const QSizeF &s, const QColor &c, bool left)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.1));
    const qreal tip = left ? 0.35 : 0.65, back = left ? 0.62 : 0.38;
    p.drawLine(QPointF(back, 0.25), QPointF(tip, 0.5));
    p.drawLine(QPointF(tip, 0.5), QPointF(back, 0.75));
}

void drawMagnifier(QPainter &p, const QSizeF &s, const QColor &c, bool plus)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.075));
    p.drawEllipse(QPointF(0.44, 0.44), 0.22, 0.22);
    p.drawLine(QPointF(0.6, 0.6), QPointF(0.78, 0.78));
    p.drawLine(QPointF(0.34, 0.44), QPointF(0.54, 0.44));
    if (plus)
        p.drawLine(QPointF(0.44, 0.34), QPointF(0.44, 0.54));
}

// Keycap with a pencil: custom key assignment.
void drawCustomKey(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawRoundedRect(QRectF(0.16, 0.22, 0.56, 0.56), 0.08, 0.08);
    p.drawLine(QPointF(0.5, 0.7), QPointF(0.84, 0.3));
    p.drawLine(QPointF(0.3, 0.4), QPointF(0.5, 0.4));
}

// Travel arrows over a key: Hall-effect trigger settings.
void drawTrigger(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawRoundedRect(QRectF(0.2, 0.56, 0.6, 0.24), 0.05, 0.05);
    p.drawLine(QPointF(0.5, 0.16), QPointF(0.5, 0.46));
    p.drawLine(QPointF(0.4, 0.36), QPointF(0.5, 0.46));
    p.drawLine(QPointF(0.6, 0.36), QPointF(0.5, 0.46));
}

// Two stacked keys with a lightning stroke: advanced keys.
void drawSeniorKey(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawRoundedRect(QRectF(0.16, 0.16, 0.68, 0.68), 0.1, 0.1);
    QPainterPath bolt;
    bolt.moveTo(0.56, 0.26);
    bolt.lineTo(0.38, 0.52);
    bolt.lineTo(0.52, 0.52);
    bolt.lineTo(0.44, 0.74);
    bolt.lineTo(0.64, 0.46);
    bolt.lineTo(0.5, 0.46);
    bolt.closeSubpath();
    p.fillPath(bolt, c);
}

// A bulb with rays: lighting.
void drawLed(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawEllipse(QPointF(0.5, 0.46), 0.16, 0.16);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(0.5 + 0.25 * qCos(a), 0.46 + 0.25 * qSin(a)),
                   QPointF(0.5 + 0.34 * qCos(a), 0.46 + 0.34 * qSin(a)));
    }
}

// A gauge: performance.
void drawPerformance(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawArc(QRectF(0.18, 0.24, 0.64, 0.64), 0 * 16, 180 * 16);
    p.drawLine(QPointF(0.5, 0.56), QPointF(0.68, 0.38));
    p.setBrush(c);
    p.drawEllipse(QPointF(0.5, 0.56), 0.05, 0.05);
}

// A list with a record dot: macros.
void drawMacro(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawLine(QPointF(0.2, 0.28), QPointF(0.62, 0.28));
    p.drawLine(QPointF(0.2, 0.46), QPointF(0.5, 0.46));
    p.drawLine(QPointF(0.2, 0.64), QPointF(0.44, 0.64));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(0.7, 0.64), 0.12, 0.12);
}

// Sliders: keyboard properties.
void drawCapability(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    const qreal ys[3] = {0.28, 0.5, 0.72};
    const qreal knobs[3] = {0.36, 0.62, 0.46};
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(0.18, ys[i]), QPointF(0.82, ys[i]));
        p.setBrush(c);
        p.drawEllipse(QPointF(knobs[i], ys[i]), 0.07, 0.07);
        p.setBrush(Qt::NoBrush);
    }
}

void drawCheck(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.11));
    p.drawLine(QPointF(0.24, 0.52), QPointF(0.42, 0.7));
    p.drawLine(QPointF(0.42, 0.7), QPointF(0.78, 0.3));
}

void drawCheckBox(QPainter &p, const QSizeF &s, const QColor &c, bool checked)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.08));
    p.drawRoundedRect(QRectF(0.08, 0.08, 0.84, 0.84), 0.14, 0.14);
    if (checked) {
        p.setPen(pen(c, 0.12));
        p.drawLine(QPointF(0.26, 0.52), QPointF(0.44, 0.7));
        p.drawLine(QPointF(0.44, 0.7), QPointF(0.76, 0.32));
    }
}

void drawDownArrow(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    QPainterPath tri;
    tri.moveTo(0.15, 0.32);
    tri.lineTo(0.85, 0.32);
    tri.lineTo(0.5, 0.72);
    tri.closeSubpath();
    p.fillPath(tri, c);
}

void drawDots(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(0.24 + i * 0.26, 0.5), 0.07, 0.077);
}

void drawListToggle(QPainter &p, const QSizeF &s, const QColor &c, bool hide)
{
    // A tab at the window's left edge; the chevron points where the list goes.
    QPainterPath tab;
    tab.addRoundedRect(QRectF(0, 0, s.width(), s.height()), s.width() * 0.3, s.width() * 0.3);
    QColor back = c;
    back.setAlpha(60);
    p.fillPath(tab, back);
    drawChevron(p, s, c, hide);
}

// The Z mark of the program.
void drawZMark(QPainter &p, const QRectF &r, const QColor &face, const QColor &mark)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, face.lighter(115));
    g.setColorAt(1, face.darker(125));
    QPainterPath box;
    box.addRoundedRect(r, r.width() * 0.22, r.height() * 0.22);
    p.fillPath(box, g);
    const qreal x0 = r.left() + r.width() * 0.26, x1 = r.right() - r.width() * 0.26;
    const qreal y0 = r.top() + r.height() * 0.27, y1 = r.bottom() - r.height() * 0.27;
    p.setPen(pen(mark, r.width() * 0.11));
    QPainterPath z;
    z.moveTo(x0, y0);
    z.lineTo(x1, y0);
    z.lineTo(x0, y1);
    z.lineTo(x1, y1);
    p.drawPath(z);
}

void drawLogo(QPainter &p, const QSizeF &s, const QColor &c)
{
    drawZMark(p, QRectF(s.width() * 0.04, s.height() * 0.04, s.width() * 0.92, s.height() * 0.92), c, kWhite);
}

// Title-bar logo: the mark and three bars of decreasing length.
void drawTitleLogo(QPainter &p, const QSizeF &s, const QColor &accent, const QColor &bars)
{
    const qreal h = s.height();
    drawZMark(p, QRectF(2, 2, h - 4, h - 4), accent, kWhite);
    p.setPen(Qt::NoPen);
    p.setBrush(bars);
    const qreal x = h + h * 0.2;
    const qreal lengths[3] = {s.width() - x - 4, (s.width() - x - 4) * 0.72, (s.width() - x - 4) * 0.46};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(x, h * (0.2 + i * 0.24), lengths[i], h * 0.14), h * 0.07, h * 0.07);
}

void drawNoConnect(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    // A plug with a broken cable.
    p.setPen(pen(c, 0.035));
    p.drawRoundedRect(QRectF(0.22, 0.32, 0.26, 0.3), 0.04, 0.04);
    p.drawLine(QPointF(0.28, 0.32), QPointF(0.28, 0.2));
    p.drawLine(QPointF(0.42, 0.32), QPointF(0.42, 0.2));
    QPainterPath cable;
    cable.moveTo(0.35, 0.62);
    cable.cubicTo(0.35, 0.8, 0.5, 0.82, 0.56, 0.7);
    p.drawPath(cable);
    QPainterPath rest;
    rest.moveTo(0.64, 0.58);
    rest.cubicTo(0.7, 0.46, 0.8, 0.5, 0.8, 0.64);
    rest.lineTo(0.8, 0.82);
    p.drawPath(rest);
    p.setPen(pen(c, 0.025));
    p.drawLine(QPointF(0.58, 0.56), QPointF(0.62, 0.5));
    p.drawLine(QPointF(0.62, 0.7), QPointF(0.7, 0.72));
}

void drawReset(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.09));
    p.drawArc(QRectF(0.2, 0.2, 0.6, 0.6), 60 * 16, 290 * 16);
    QPainterPath head;
    head.moveTo(0.58, 0.06);
    head.lineTo(0.74, 0.26);
    head.lineTo(0.5, 0.32);
    head.closeSubpath();
    p.fillPath(head, c);
}

void drawCharging(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    QPainterPath bolt;
    bolt.moveTo(0.7, 0.04);
    bolt.lineTo(0.12, 0.56);
    bolt.lineTo(0.48, 0.56);
    bolt.lineTo(0.3, 0.96);
    bolt.lineTo(0.88, 0.42);
    bolt.lineTo(0.52, 0.42);
    bolt.closeSubpath();
    p.fillPath(bolt, c);
}

void drawKeyboard(QPainter &p, const QSizeF &s, const QColor &c)
{
    const QRectF body(s.width() * 0.06, s.height() * 0.18, s.width() * 0.88, s.height() * 0.64);
    p.setPen(pen(c, 3));
    p.setBrush(QColor(60, 60, 80, 120));
    p.drawRoundedRect(body, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const int cols = 12, rows = 4;
    const qreal gap = 4;
    const qreal kw = (body.width() - 24 - gap * (cols - 1)) / cols;
    const qreal kh = (body.height() - 24 - gap * rows) / (rows + 1);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k)
            p.drawRoundedRect(QRectF(body.left() + 12 + k * (kw + gap), body.top() + 12 + r * (kh + gap), kw, kh), 3, 3);
    p.drawRoundedRect(QRectF(body.left() + 12 + 3 * (kw + gap), body.top() + 12 + rows * (kh + gap),
                             6 * kw + 5 * gap, kh), 3, 3);
}

void drawTriggerBg(QPainter &p, const QSizeF &s, const QColor &c)
{
    // A key switch seen from the side with a travel scale.
    QColor frame = c;
    frame.setAlpha(90);
    p.setPen(pen(frame, 2));
    for (int i = 0; i <= 10; ++i) {
        const qreal y = s.height() * (0.15 + 0.07 * i);
        p.drawLine(QPointF(s.width() * 0.78, y), QPointF(s.width() * (i % 5 == 0 ? 0.9 : 0.85), y));
    }
    p.setPen(pen(c, 3));
    p.drawRoundedRect(QRectF(s.width() * 0.24, s.height() * 0.12, s.width() * 0.42, s.height() * 0.22), 8, 8);
    p.drawLine(QPointF(s.width() * 0.45, s.height() * 0.34), QPointF(s.width() * 0.45, s.height() * 0.62));
    p.drawRoundedRect(QRectF(s.width() * 0.18, s.height() * 0.62, s.width() * 0.54, s.height() * 0.22), 6, 6);
}

// ---- GIF writer (palette, LZW with a clear code often enough to stay at 9 bits) ----

class GifWriter
{
public:
    GifWriter(int w, int h) : m_w(w), m_h(h)
    {
        m_out.append("GIF89a", 6);
        put16(w);
        put16(h);
        m_out.append(char(0xF7)); // global colour table, 8 bits, 256 entries
        m_out.append(char(0));
        m_out.append(char(0));
        // Palette: index 0 transparent, then a 6x6x6 colour cube, then greys.
        for (int i = 0; i < 256; ++i) {
            QColor c = paletteColour(i);
            m_out.append(char(c.red()));
            m_out.append(char(c.green()));
            m_out.append(char(c.blue()));
        }
        // Loop for ever.
        m_out.append("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
    }

    void addFrame(const QImage &frame, int delayCs)
    {
        const QImage img = frame.convertToFormat(QImage::Format_ARGB32);
        m_out.append("\x21\xF9\x04", 3);
        m_out.append(char(0x09)); // restore to background, transparent colour
        put16(delayCs);
        m_out.append(char(0));    // transparent index
        m_out.append(char(0));
        m_out.append(char(0x2C));
        put16(0);
        put16(0);
        put16(m_w);
        put16(m_h);
        m_out.append(char(0));
        m_out.append(char(8));    // LZW minimum code size

        QByteArray data;
        quint32 bits = 0;
        int nbits = 0;
        auto emitCode = [&](int code) {
            bits |= quint32(code) << nbits;
            nbits += 9;
            while (nbits >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                nbits -= 8;
            }
        };
        int run = 0;
        emitCode(256);
        for (int y = 0; y < m_h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < m_w; ++x) {
                if (run == 254) {
                    emitCode(256);
                    run = 0;
                }
                emitCode(paletteIndex(line[x]));
                ++run;
            }
        }
        emitCode(257);
        if (nbits > 0)
            data.append(char(bits & 0xFF));
        for (int i = 0; i < data.size(); i += 255) {
            const int n = qMin(255, data.size() - i);
            m_out.append(char(n));
            m_out.append(data.mid(i, n));
        }
        m_out.append(char(0));
    }

    QByteArray finish()
    {
        m_out.append(char(0x3B));
        return m_out;
    }

private:
    static QColor paletteColour(int i)
    {
        if (i == 0)
            return QColor(0, 0, 0);
        if (i <= 216) {
            const int v = i - 1;
            return QColor((v / 36) * 51, ((v / 6) % 6) * 51, (v % 6) * 51);
        }
        const int g = (i - 217) * 255 / 38;
        return QColor(g, g, g);
    }
    static int paletteIndex(QRgb c)
    {
        if (qAlpha(c) < 128)
            return 0;
        auto level = [](int v) { return (v + 25) / 51; };
        return 1 + level(qRed(c)) * 36 + level(qGreen(c)) * 6 + level(qBlue(c));
    }
    void put16(int v)
    {
        m_out.append(char(v & 0xFF));
        m_out.append(char((v >> 8) & 0xFF));
    }

    int m_w, m_h;
    QByteArray m_out;
};

void writeLoadingGif()
{
    const int size = 64, frames = 12;
    GifWriter gif(size, size);
    for (int f = 0; f < frames; ++f) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < frames; ++i) {
            const int age = (f - i + frames) % frames;
            QColor c = age == 0 ? kAccent : (age < 4 ? kAccent.darker(100 + age * 40) : kGrey.darker(160));
            p.setBrush(c);
            const qreal a = i * 2 * M_PI / frames - M_PI / 2;
            p.drawEllipse(QPointF(size / 2 + 22 * qCos(a), size / 2 + 22 * qSin(a)), 4.5, 4.5);
        }
        p.end();
        gif.addFrame(img, 8);
    }
    QFile file(g_root + QStringLiteral("/Loading.gif"));
    if (!file.open(QIODevice::WriteOnly) || file.write(gif.finish()) < 0) {
        std::fprintf(stderr, "cannot write Loading.gif\n");
        std::exit(1);
    }
    ++g_written;
}

void writeTrayIcon()
{
    QImage icon = render(32, 32, kAccent, drawLogo);
    const QString path = g_root + QStringLiteral("/trayLogo.ico");
    QImageWriter writer(path, "ico");
    if (!writer.write(icon.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "cannot write trayLogo.ico: %s\n", qPrintable(writer.errorString()));
        std::exit(1);
    }
    ++g_written;
}

// ---- pictures of the key-assignment, lighting, macro, advanced-key and trigger pages ----

// A 4 x 4 (or 1 x 5 for the side strip) dot matrix: '#' lit, '.' dim. Every light mode
// gets its own pattern, so the buttons read as one family.
void drawDotPattern(QPainter &p, const QSizeF &s, const QColor &c, const char *pattern, int cols, int rows)
{
    scaleTo(p, s);
    p.setPen(Qt::NoPen);
    QColor dim = c;
    dim.setAlpha(70);
    const qreal cell = 0.84 / qMax(cols, rows);
    const qreal x0 = 0.5 - cell * cols / 2, y0 = 0.5 - cell * rows / 2;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            p.setBrush(pattern[r * cols + k] == '#' ? c : dim);
            p.drawRoundedRect(QRectF(x0 + k * cell + cell * 0.12, y0 + r * cell + cell * 0.12, cell * 0.76, cell * 0.76),
                              cell * 0.2, cell * 0.2);
        }
}

void drawArrow(QPainter &p, const QSizeF &s, const QColor &c, qreal angleDeg)
{
    scaleTo(p, s);
    p.translate(0.5, 0.5);
    p.rotate(angleDeg);
    p.setPen(pen(c, 0.1));
    p.drawLine(QPointF(-0.28, 0), QPointF(0.26, 0));
    p.drawLine(QPointF(0.26, 0), QPointF(0.06, -0.2));
    p.drawLine(QPointF(0.26, 0), QPointF(0.06, 0.2));
}

void drawGatherOrSpread(QPainter &p, const QSizeF &s, const QColor &c, bool inward)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.09));
    for (int side = -1; side <= 1; side += 2) {
        const qreal outer = 0.5 + side * 0.4, inner = 0.5 + side * 0.1;
        const qreal tip = inward ? inner : outer, tail = inward ? outer : inner;
        const qreal back = tip - (tip - tail) * 0.45;
        p.drawLine(QPointF(tail, 0.5), QPointF(tip, 0.5));
        p.drawLine(QPointF(tip, 0.5), QPointF(back, 0.32));
        p.drawLine(QPointF(tip, 0.5), QPointF(back, 0.68));
    }
}

void drawTurn(QPainter &p, const QSizeF &s, const QColor &c, bool clockwise)
{
    scaleTo(p, s);
    if (!clockwise) {
        p.translate(1, 0);
        p.scale(-1, 1);
    }
    p.setPen(pen(c, 0.09));
    p.drawArc(QRectF(0.2, 0.2, 0.6, 0.6), 120 * 16, -300 * 16);
    QPainterPath head;
    head.moveTo(0.56, 0.08);
    head.lineTo(0.74, 0.26);
    head.lineTo(0.5, 0.34);
    head.closeSubpath();
    p.fillPath(head, c);
}

void drawSwap(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.08));
    p.drawLine(QPointF(0.2, 0.34), QPointF(0.78, 0.34));
    p.drawLine(QPointF(0.78, 0.34), QPointF(0.64, 0.2));
    p.drawLine(QPointF(0.22, 0.66), QPointF(0.8, 0.66));
    p.drawLine(QPointF(0.22, 0.66), QPointF(0.36, 0.8));
}

void drawKeyPair(QPainter &p, const QSizeF &s, const QColor &c, bool plus)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawRoundedRect(QRectF(0.08, 0.32, 0.3, 0.36), 0.06, 0.06);
    p.drawRoundedRect(QRectF(0.62, 0.32, 0.3, 0.36), 0.06, 0.06);
    if (plus) {
        p.drawLine(QPointF(0.42, 0.5), QPointF(0.58, 0.5));
        p.drawLine(QPointF(0.5, 0.42), QPointF(0.5, 0.58));
    } else {
        p.drawLine(QPointF(0.42, 0.5), QPointF(0.57, 0.5));
        p.drawLine(QPointF(0.57, 0.5), QPointF(0.51, 0.44));
        p.drawLine(QPointF(0.57, 0.5), QPointF(0.51, 0.56));
    }
}

void drawMouse(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawRoundedRect(QRectF(0.3, 0.14, 0.4, 0.72), 0.2, 0.2);
    p.drawLine(QPointF(0.5, 0.16), QPointF(0.5, 0.38));
    p.drawLine(QPointF(0.31, 0.38), QPointF(0.69, 0.38));
}

void drawTextGlyph(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.1));
    p.drawLine(QPointF(0.24, 0.24), QPointF(0.76, 0.24));
    p.drawLine(QPointF(0.5, 0.24), QPointF(0.5, 0.78));
}

void drawDisable(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.08));
    p.drawEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
    p.drawLine(QPointF(0.29, 0.71), QPointF(0.71, 0.29));
}

void drawPlay(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawEllipse(QPointF(0.5, 0.5), 0.34, 0.34);
    QPainterPath tri;
    tri.moveTo(0.42, 0.34);
    tri.lineTo(0.66, 0.5);
    tri.lineTo(0.42, 0.66);
    tri.closeSubpath();
    p.fillPath(tri, c);
}

void drawWindow(QPainter &p, const QSizeF &s, const QColor &c, bool bolt)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawRoundedRect(QRectF(0.14, 0.2, 0.72, 0.6), 0.06, 0.06);
    p.drawLine(QPointF(0.15, 0.34), QPointF(0.85, 0.34));
    if (bolt) {
        QPainterPath b;
        b.moveTo(0.54, 0.4);
        b.lineTo(0.4, 0.58);
        b.lineTo(0.5, 0.58);
        b.lineTo(0.46, 0.74);
        b.lineTo(0.62, 0.54);
        b.lineTo(0.52, 0.54);
        b.closeSubpath();
        p.fillPath(b, c);
    } else {
        p.drawLine(QPointF(0.4, 0.68), QPointF(0.62, 0.46));
        p.drawLine(QPointF(0.62, 0.46), QPointF(0.48, 0.46));
        p.drawLine(QPointF(0.62, 0.46), QPointF(0.62, 0.6));
    }
}

void drawProfiles(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawRoundedRect(QRectF(0.3, 0.14, 0.48, 0.52), 0.06, 0.06);
    p.drawRoundedRect(QRectF(0.2, 0.3, 0.48, 0.52), 0.06, 0.06);
}

void drawBin(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.08));
    p.drawLine(QPointF(0.2, 0.28), QPointF(0.8, 0.28));
    p.drawLine(QPointF(0.4, 0.28), QPointF(0.42, 0.16));
    p.drawLine(QPointF(0.42, 0.16), QPointF(0.58, 0.16));
    p.drawLine(QPointF(0.58, 0.16), QPointF(0.6, 0.28));
    QPainterPath body;
    body.moveTo(0.28, 0.28);
    body.lineTo(0.33, 0.84);
    body.lineTo(0.67, 0.84);
    body.lineTo(0.72, 0.28);
    p.drawPath(body);
}

void drawPlus(QPainter &p, const QSizeF &s, const QColor &c, bool circled)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.09));
    if (circled)
        p.drawEllipse(QPointF(0.5, 0.5), 0.36, 0.36);
    const qreal r = circled ? 0.18 : 0.28;
    p.drawLine(QPointF(0.5 - r, 0.5), QPointF(0.5 + r, 0.5));
    p.drawLine(QPointF(0.5, 0.5 - r), QPointF(0.5, 0.5 + r));
}

void drawClearList(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.08));
    p.drawLine(QPointF(0.16, 0.28), QPointF(0.56, 0.28));
    p.drawLine(QPointF(0.16, 0.5), QPointF(0.46, 0.5));
    p.drawLine(QPointF(0.16, 0.72), QPointF(0.4, 0.72));
    p.drawLine(QPointF(0.58, 0.54), QPointF(0.82, 0.78));
    p.drawLine(QPointF(0.82, 0.54), QPointF(0.58, 0.78));
}

void drawImport(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.08));
    p.drawLine(QPointF(0.5, 0.14), QPointF(0.5, 0.58));
    p.drawLine(QPointF(0.5, 0.58), QPointF(0.34, 0.42));
    p.drawLine(QPointF(0.5, 0.58), QPointF(0.66, 0.42));
    QPainterPath tray;
    tray.moveTo(0.18, 0.6);
    tray.lineTo(0.18, 0.82);
    tray.lineTo(0.82, 0.82);
    tray.lineTo(0.82, 0.6);
    p.drawPath(tray);
}

// An arrow onto (down) or away from (up) a bar: key down and key up.
void drawKeyStroke(QPainter &p, const QSizeF &s, const QColor &c, bool down)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.1));
    const qreal bar = down ? 0.82 : 0.82;
    p.drawLine(QPointF(0.22, bar), QPointF(0.78, bar));
    const qreal tip = down ? 0.64 : 0.16, tail = down ? 0.16 : 0.64;
    const qreal back = down ? tip - 0.18 : tip + 0.18;
    p.drawLine(QPointF(0.5, tail), QPointF(0.5, tip));
    p.drawLine(QPointF(0.5, tip), QPointF(0.32, back));
    p.drawLine(QPointF(0.5, tip), QPointF(0.68, back));
}

void drawSmallKeyboard(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawRoundedRect(QRectF(0.1, 0.26, 0.8, 0.48), 0.08, 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(0.2 + k * 0.16, 0.35 + r * 0.13, 0.08, 0.07));
    p.drawRect(QRectF(0.3, 0.6, 0.4, 0.06));
}

void drawClock(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.08));
    p.drawEllipse(QPointF(0.5, 0.5), 0.34, 0.34);
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, 0.3));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.64, 0.58));
}

void drawRecord(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawEllipse(QPointF(0.5, 0.5), 0.36, 0.36);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(0.5, 0.5), 0.18, 0.18);
}

// Stroke points of an advanced key: an arrow with one or two bars (first or second point).
void drawStroke(QPainter &p, const QSizeF &s, const QColor &c, bool down, int bars)
{
    scaleTo(p, s);
    if (!down) {
        p.translate(0, 1);
        p.scale(1, -1);
    }
    p.setPen(pen(c, 0.09));
    p.drawLine(QPointF(0.36, 0.14), QPointF(0.36, 0.62));
    p.drawLine(QPointF(0.36, 0.62), QPointF(0.22, 0.48));
    p.drawLine(QPointF(0.36, 0.62), QPointF(0.5, 0.48));
    for (int i = 0; i < bars; ++i)
        p.drawLine(QPointF(0.14, 0.76 + i * 0.12), QPointF(0.86, 0.76 + i * 0.12));
    if (bars == 1)
        p.drawLine(QPointF(0.64, 0.3), QPointF(0.64, 0.62));
    else {
        p.drawLine(QPointF(0.6, 0.3), QPointF(0.6, 0.62));
        p.drawLine(QPointF(0.74, 0.3), QPointF(0.74, 0.62));
    }
}

void drawHandle(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(0.5, 0.5), 0.46, 0.46);
    p.setBrush(c);
    p.drawEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
}

// Travel markers: a pin pointing down onto the scale.
void drawMarker(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    QPainterPath pin;
    pin.moveTo(0.5, 0.94);
    pin.lineTo(0.18, 0.46);
    pin.arcTo(QRectF(0.18, 0.06, 0.64, 0.64), 180, -180);
    pin.closeSubpath();
    p.fillPath(pin, c);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(0.5, 0.38), 0.13, 0.13);
}

void drawQuestion(QPainter &p, const QSizeF &s, const QColor &c)
{
    scaleTo(p, s);
    p.setPen(pen(c, 0.07));
    p.drawEllipse(QPointF(0.5, 0.5), 0.42, 0.42);
    QPainterPath q;
    q.moveTo(0.36, 0.38);
    q.cubicTo(0.36, 0.2, 0.64, 0.2, 0.64, 0.37);
    q.cubicTo(0.64, 0.48, 0.5, 0.48, 0.5, 0.6);
    p.setPen(pen(c, 0.08));
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(0.5, 0.74), 0.05, 0.05);
}

void drawFullColour(QPainter &p, const QSizeF &s, const QColor &)
{
    QLinearGradient g(0, 0, s.width(), 0);
    for (int i = 0; i <= 6; ++i)
        g.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 230, 255));
    QPainterPath bar;
    bar.addRoundedRect(QRectF(1, 1, s.width() - 2, s.height() - 2), s.height() / 2 - 1, s.height() / 2 - 1);
    p.fillPath(bar, g);
}

void writePagePictures()
{
    using namespace std::placeholders;

    // Key-function buttons of the key-assignment page.
    const std::pair<const char *, Draw> functions[] = {
        {"default", drawReset},
        {"RemapKey", std::bind(drawKeyPair, _1, _2, _3, false)},
        {"bindSeniorKeys", drawSeniorKey},
        {"combinationKey", std::bind(drawKeyPair, _1, _2, _3, true)},
        {"macro", drawMacro},
        {"mouse", drawMouse},
        {"text", drawTextGlyph},
        {"disable", drawDisable},
        {"multimedia", drawPlay},
        {"Shortcuts", std::bind(drawWindow, _1, _2, _3, true)},
        {"SwitchProfile", drawProfiles},
        {"openApp", std::bind(drawWindow, _1, _2, _3, false)},
        {"onboardLight/KBLightModeChanged", std::bind(drawDotPattern, _1, _2, _3, "#.#..#.##.#..#.#", 4, 4)},
        {"onboardLight/SideLightModeChanged", std::bind(drawDotPattern, _1, _2, _3, "#####", 5, 1)},
        {"onboardLight/keyConfig", drawGear},
    };
    for (const auto &f : functions)
        pair(QStringLiteral("device/") + QLatin1String(f.first), 40, 40, f.second);

    // Light modes of the key matrix and of the side strip.
    const std::pair<const char *, const char *> keyModes[] = {
        {"Static", "################"},       {"Neon", "#...##..###.####"},
        {"Breath", ".....##..##....."},       {"Wave", "#..#.##.#..#.##."},
        {"Twinkle", "#..#..#..#..#..#"},      {"Snack", "####...#####...."},
        {"Radar", "##..##.........."},       {"AutoRipple", "#..#.##..##.#..#"},
        {"Striation", "#.#.#.#.#.#.#.#."},    {"Aurora", "....####....####"},
        {"Ripple", "####.##.#..##..#"},       {"Reactive", "......#........."},
        {"Cross", ".#..####.#...#.."},        {"Dpi", "#..##..##..##..#"},
        {"Fireworks", "#.#..#...#.#...."},    {"SpeedRespond", "###.##..#......."},
        {"MusicalRhythm", "...#..##.#######"}, {"CustomLed", "#.##..#.##.#.#.."},
    };
    for (const auto &m : keyModes)
        pair(QStringLiteral("deviceLed/keyboard/") + QLatin1String(m.first), 40, 40,
             std::bind(drawDotPattern, _1, _2, _3, m.second, 4, 4));
    const std::pair<const char *, const char *> sideModes[] = {
        {"sideStatic", "#####"}, {"sideNeon", "#.#.#"},      {"sideBreath", ".###."},
        {"sideWave", "##..#"},   {"sideCollision", "#...#"}, {"sideClose", "....."},
    };
    for (const auto &m : sideModes)
        pair(QStringLiteral("deviceLed/side/") + QLatin1String(m.first), 40, 40,
             std::bind(drawDotPattern, _1, _2, _3, m.second, 5, 1));

    // Directions.
    pair(QStringLiteral("deviceLed/LightRight"), 28, 28, std::bind(drawArrow, _1, _2, _3, 0));
    pair(QStringLiteral("deviceLed/LightDown"), 28, 28, std::bind(drawArrow, _1, _2, _3, 90));
    pair(QStringLiteral("deviceLed/LightLeft"), 28, 28, std::bind(drawArrow, _1, _2, _3, 180));
    pair(QStringLiteral("deviceLed/LightUp"), 28, 28, std::bind(drawArrow, _1, _2, _3, 270));
    pair(QStringLiteral("deviceLed/LightGather"), 28, 28, std::bind(drawGatherOrSpread, _1, _2, _3, true));
    pair(QStringLiteral("deviceLed/LightDispersion"), 28, 28, std::bind(drawGatherOrSpread, _1, _2, _3, false));
    pair(QStringLiteral("deviceLed/LightCw"), 28, 28, std::bind(drawTurn, _1, _2, _3, true));
    pair(QStringLiteral("deviceLed/LightUncw"), 28, 28, std::bind(drawTurn, _1, _2, _3, false));
    save(render(48, 48, kAccent, drawSwap), QStringLiteral("deviceLed/LightSelectChange.png"));
    save(render(96, 16, kAccent, drawFullColour), QStringLiteral("deviceLed/fullColor.png"));

    // Macro editor.
    pair(QStringLiteral("macro/add"), 40, 40, std::bind(drawPlus, _1, _2, _3, false));
    pair(QStringLiteral("macro/clearMacro"), 40, 40, drawClearList);
    pair(QStringLiteral("macro/delete"), 36, 36, drawBin);
    pair(QStringLiteral("macro/download"), 40, 40, drawImport);
    pair(QStringLiteral("macro/keyDown"), 32, 32, std::bind(drawKeyStroke, _1, _2, _3, true));
    pair(QStringLiteral("macro/keyUp"), 32, 32, std::bind(drawKeyStroke, _1, _2, _3, false));
    pair(QStringLiteral("macro/keyboard"), 36, 36, drawSmallKeyboard);
    pair(QStringLiteral("macro/mouse"), 36, 36, drawMouse);
    pair(QStringLiteral("macro/moveUp"), 40, 40, std::bind(drawArrow, _1, _2, _3, 270));
    pair(QStringLiteral("macro/moveDown"), 40, 40, std::bind(drawArrow, _1, _2, _3, 90));
    pair(QStringLiteral("macro/record"), 44, 44, drawRecord);
    pair(QStringLiteral("macro/time"), 40, 40, drawClock);

    // Advanced keys and trigger settings.
    pair(QStringLiteral("DKS/Down01"), 36, 36, std::bind(drawStroke, _1, _2, _3, true, 1));
    pair(QStringLiteral("DKS/Down02"), 36, 36, std::bind(drawStroke, _1, _2, _3, true, 2));
    pair(QStringLiteral("DKS/Up01"), 36, 36, std::bind(drawStroke, _1, _2, _3, false, 1));
    pair(QStringLiteral("DKS/Up02"), 36, 36, std::bind(drawStroke, _1, _2, _3, false, 2));
    pair(QStringLiteral("DKS/addEvent"), 32, 32, std::bind(drawPlus, _1, _2, _3, true));
    save(render(32, 32, kAccent, drawHandle), QStringLiteral("DKS/slider.png"));
    save(render(24, 24, kGrey, drawMarker), QStringLiteral("device/Sensitivity/slider_C.png"));
    save(render(24, 24, kAccent, drawMarker), QStringLiteral("device/Sensitivity/slider_L.png"));
    save(render(24, 24, QColor(60, 160, 255), drawMarker), QStringLiteral("device/Sensitivity/slider_R.png"));
    save(render(32, 32, kGrey, drawQuestion), QStringLiteral("publicIco/question.png"));
}

struct ThemeLook
{
    const char *name;
    QColor accent;
    QColor title;
    QColor main;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zeblin-imagegen <images folder>\n");
        return 2;
    }
    g_root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    using namespace std::placeholders;

    // Title bar.
    pair(QStringLiteral("mainpage/closeWindow"), 40, 40, drawClose);
    pair(QStringLiteral("mainpage/minWindow"), 40, 40, drawMin);
    pair(QStringLiteral("mainpage/maxWindow"), 40, 40, drawMax);
    pair(QStringLiteral("mainpage/intoMaxWindow"), 40, 40, drawRestore);
    pair(QStringLiteral("mainpage/setting"), 40, 40, drawGear);

    // Device list toggle at the window's edge.
    pair(QStringLiteral("listCtrlHide"), 24, 64, std::bind(drawListToggle, _1, _2, _3, true));
    pair(QStringLiteral("listCtrlShow"), 24, 64, std::bind(drawListToggle, _1, _2, _3, false));

    // Tab and tool buttons of the device page.
    pair(QStringLiteral("customMade"), 56, 56, drawCustomKey);
    pair(QStringLiteral("triggerSetting"), 56, 56, drawTrigger);
    pair(QStringLiteral("SeniorKey"), 56, 56, drawSeniorKey);
    pair(QStringLiteral("led"), 56, 56, drawLed);
    pair(QStringLiteral("performance"), 56, 56, drawPerformance);
    pair(QStringLiteral("macro"), 56, 56, drawMacro);
    pair(QStringLiteral("capability"), 40, 40, drawCapability);
    pair(QStringLiteral("MultipleMoreBig"), 56, 56, std::bind(drawMagnifier, _1, _2, _3, true));
    pair(QStringLiteral("MultipleMoreSmall"), 56, 56, std::bind(drawMagnifier, _1, _2, _3, false));

    // Shared icons.
    pair(QStringLiteral("publicIco/checkBox"), 26, 26, std::bind(drawCheckBox, _1, _2, _3, false));
    save(render(26, 26, kAccent, std::bind(drawCheckBox, _1, _2, _3, true)), QStringLiteral("publicIco/checkBoxSel.png"));
    pair(QStringLiteral("publicIco/combox"), 28, 28, drawDownArrow);
    pair(QStringLiteral("publicIco/dian"), 44, 40, drawDots);
    save(render(24, 44, kAccent, drawCharging), QStringLiteral("publicIco/Charging.png"));
    pair(QStringLiteral("macro/sure"), 36, 36, drawCheck);
    pair(QStringLiteral("macro/cancel"), 36, 36, drawClose);

    // Pictures.
    save(render(128, 128, kAccent, drawLogo), QStringLiteral("zeblinLogo.png"));
    // The launcher icon of the installed program, at the sizes desktops look for.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        save(render(size, size, kAccent, drawLogo),
             QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(QStringLiteral(ZEBLIN_APP_ID)));
    save(render(320, 320, kGrey, drawNoConnect), QStringLiteral("NoConnect.png"));
    save(render(40, 40, kGrey, drawReset), QStringLiteral("Reset.png"));
    save(render(372, 272, kGrey, drawKeyboard), QStringLiteral("hidDefaultImage.png"));
    save(render(400, 300, kGrey, drawTriggerBg), QStringLiteral("triggerBg.png"));
    writeTrayIcon();
    writeLoadingGif();
    writePagePictures();

    // Per-theme title logos, and the background pictures that lie beside the executable.
    const ThemeLook themes[] = {
        {"Black", QColor(255, 143, 31), QColor(34, 34, 58), QColor(26, 27, 49)},
        {"Light", QColor(255, 143, 31), QColor(240, 240, 240), QColor(230, 230, 230)},
        {"Blue", QColor(0, 128, 255), QColor(100, 149, 237), QColor(90, 139, 227)},
        {"Pink", QColor(235, 0, 235), QColor(255, 100, 255), QColor(255, 90, 255)},
        {"Other", QColor(255, 143, 31), QColor(34, 34, 58), QColor(26, 27, 49)},
    };
    for (const ThemeLook &t : themes) {
        const QString name = QString::fromLatin1(t.name);
        const QColor bars = t.title.lightness() > 160 ? QColor(120, 120, 130) : QColor(205, 205, 215);
        QImage logo = canvas(240, 64);
        {
            QPainter p(&logo);
            p.setRenderHint(QPainter::Antialiasing);
            drawTitleLogo(p, QSizeF(240, 64), t.accent, bars);
        }
        save(logo, QStringLiteral("mainpage/leftTopLogo_%1.png").arg(name));

        QImage title(1200, 60, QImage::Format_ARGB32);
        {
            QPainter p(&title);
            QLinearGradient g(0, 0, 1200, 0);
            g.setColorAt(0, t.title.darker(115));
            g.setColorAt(1, t.title.lighter(112));
            p.fillRect(title.rect(), g);
        }
        save(title, QStringLiteral("background/bgImageTitle_%1.png").arg(name));
        QImage mainBg(1200, 800, QImage::Format_ARGB32);
        {
            QPainter p(&mainBg);
            p.setRenderHint(QPainter::Antialiasing);
            QRadialGradient g(QPointF(900, 150), 900);
            g.setColorAt(0, t.main.lighter(125));
            g.setColorAt(1, t.main.darker(115));
            p.fillRect(mainBg.rect(), g);
        }
        save(mainBg, QStringLiteral("background/bgImageMain_%1.png").arg(name));
    }

    std::printf("%d files written to %s\n", g_written, qPrintable(g_root));
    return 0;
}
