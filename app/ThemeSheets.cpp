#include "app/ThemeSheets.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ThemeSheets {

namespace {

// Whether every clearly drawn pixel of the picture has nearly the colour of its most opaque
// one (the soft edges of a drawing may stray a little).
bool oneColour(const QImage &picture)
{
    QRgb first = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > qAlpha(first))
                first = picture.pixel(x, y);
    if (qAlpha(first) == 0)
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) >= 128
                && std::max({std::abs(qRed(p) - qRed(first)), std::abs(qGreen(p) - qGreen(first)),
                             std::abs(qBlue(p) - qBlue(first))}) > 32)
                return false;
        }
    }
    return true;
}

// The picture in `colour` ("r,g,b"): the path of a copy made once per run in a folder of its
// own that goes when the program ends, or the picture itself where it cannot be made.
QString tinted(const QString &picture, const QString &colour)
{
    const QColor tint = ThemeColourRecord::colour(colour);
    const QString name = tint.name().mid(1) + picture.mid(1);
    static QHash<QString, QString> made;
    if (const auto found = made.constFind(name); found != made.constEnd())
        return *found;
    QString result = picture;
    QImage image = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zeblin-pictures-XXXXXX"));
    if (!image.isNull() && oneColour(image) && folder.isValid()) {
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgba(tint.red(), tint.green(), tint.blue(), qAlpha(line[x]));
        }
        const QString path = folder.filePath(name);
        if (QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG"))
            result = path;
    }
    made.insert(name, result);
    return result;
}

QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}

} // namespace

QString scrollBars(const ThemeColourRecord &c, int bars, int endMargin)
{
    QString sheet;
    for (const ScrollBars bar : {Vertical, Horizontal}) {
        if (!(bars & bar))
            continue;
        const bool vertical = bar == Vertical;
        const QString margin = vertical ? QStringLiteral("%1px 0px %1px 0px") : QStringLiteral("0px %1px 0px %1px");
        sheet += QStringLiteral("QScrollBar:%1{%2: 4px; background: transparent; margin: %7;}"
                                "QScrollBar::handle:%1{background: %3; min-%4: 20px; border-radius: 2px;}"
                                "QScrollBar::handle:%1:hover{background: %5;}"
                                "QScrollBar::add-page:%1, QScrollBar::sub-page:%1{background: %6; border-radius: 3px;}"
                                "QScrollBar::add-line:%1, QScrollBar::sub-line:%1{height: 0px; width: 0px;}")
                     .arg(vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
                          vertical ? QStringLiteral("width") : QStringLiteral("height"), css(c.AllScrollBarColorDef),
                          vertical ? QStringLiteral("height") : QStringLiteral("width"), css(c.AllScrollBarColorHover),
                          css(c.AllScrollBgColor), margin.arg(endMargin));
    }
    return sheet;
}

QString radioButtons(const ThemeColourRecord &c)
{
    return QStringLiteral("QRadioButton{color: %1; font: 10pt \"%3\";}"
                          "QRadioButton:checked{color: %4;}"
                          "QRadioButton::indicator:checked{background-color: %2; border-radius: 6px; border: 2px solid white;}")
        .arg(css(c.TextDefaultColor), css(c.TextCheckedColor), c.TextFont, css(c.TextCheckedLabelColor));
}

QString checkBoxes(const ThemeColourRecord &c)
{
    return QStringLiteral("QCheckBox{color: %1; font: 10pt \"%3\";}"
                          "QCheckBox:checked{color: %2;}"
                          "QCheckBox::indicator{width: 13px; height: 13px;}"
                          "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                          "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
        .arg(css(c.TextDefaultColor), css(c.TextCheckedLabelColor), c.TextFont);
}

// The text is padded on both sides: right to left it starts at the right edge.
QString comboBoxes(const ThemeColourRecord &c, const QString &background, const QString &border,
                   const QString &selection)
{
    return themedPictures(c, QStringLiteral("QComboBox{background-color: %1; padding-left: 5px; padding-right: 5px; border: 1px solid %2;"
                          " font: 10pt \"%3\"; color: %4; border-radius: 4px;}"
                          "QComboBox:hover{border: 1px solid %7;}"
                          "QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}"
                          "QComboBox QAbstractItemView{outline: 0px; background-color: %1; color: %4;"
                          " border: 1px solid %2; selection-background-color: %6; selection-color: %5;}"
                          "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected"
                          "{background-color: %6; color: %5;}"
                          "QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px;}"
                          "QComboBox::down-arrow:hover{image: url(:/images/publicIco/comboxDef.png);}"
                          "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}"
                          "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; border: none;}")
        .arg(css(background), css(border), c.TextFont, css(c.TextDefaultColor), css(c.TextCheckedLabelColor), css(selection))
        .arg(css(c.TextCheckedColor)));
}

void styledRows(QComboBox *box)
{
    if (!qobject_cast<QStyledItemDelegate *>(box->itemDelegate()))
        box->setItemDelegate(new QStyledItemDelegate(box));
}

QString themedPictures(const ThemeColourRecord &c, const QString &sheet)
{
    if (c.IconColor.isEmpty() && c.IconCheckedColor.isEmpty())
        return sheet;
    static const QRegularExpression picture(QStringLiteral("url\\((:/images/[^)]*(Def|Sel)\\.png)\\)"));
    QString result;
    int from = 0;
    for (auto it = picture.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString &colour = m.captured(2) == QLatin1String("Def") ? c.IconColor : c.IconCheckedColor;
        result += sheet.mid(from, m.capturedStart() - from);
        result += colour.isEmpty() ? m.captured() : QStringLiteral("url(\"%1\")").arg(tinted(m.captured(1), colour));
        from = m.capturedEnd();
    }
    return result + sheet.mid(from);
}

void themePictures(QWidget *widget, const ThemeColourRecord &c)
{
    static const char *const own = "zeblinOwnSheet";
    if (!widget->property(own).isValid()) {
        if (!widget->styleSheet().contains(QLatin1String("url(:/images/")))
            return;
        widget->setProperty(own, widget->styleSheet());
    }
    widget->setStyleSheet(themedPictures(c, widget->property(own).toString()));
}

QIcon themedIcon(const QString &picture, const ThemeColourRecord &c)
{
    return QIcon(c.IconColor.isEmpty() ? picture : tinted(picture, c.IconColor));
}

} // namespace ThemeSheets
