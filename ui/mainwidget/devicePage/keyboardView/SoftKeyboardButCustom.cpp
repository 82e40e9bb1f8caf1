#include "SoftKeyboardButCustom.h"

#include "ThemeColourRecord.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

namespace {

const char *const kFontFamily = "Microsoft YaHei";
const qreal kCaptionPointSize = 7;
const qreal kSmallestPointSize = 4;

// The keys' weight 75 is bold, written by its name (a sheet reads a bare 75 as the thinnest
// face): the small captions read on their keys only with bold strokes.
QString fontStyle(qreal pointSize)
{
    return QStringLiteral("font: bold %1pt \"%2\";").arg(pointSize).arg(QLatin1String(kFontFamily));
}

const QString &defaultFont()
{
    static const QString font = fontStyle(kCaptionPointSize);
    return font;
}

QString checkedStyle(const QString &colour, bool allSides)
{
    return QStringLiteral("color:%1; %2 %3:1px solid %1; border-radius:3px;")
        .arg(colour, defaultFont(), allSides ? QStringLiteral("border") : QStringLiteral("border-bottom"));
}

QString textStyle(const QString &colour)
{
    return QStringLiteral("color:%1; %2 border-bottom:0px solid #7F8386; border-radius:3px;").arg(colour, defaultFont());
}

// The caption broken into lines after each slash and at blanks ("Korean/English" gives
// "Korean/" and "English").
QString wrapped(const QString &caption)
{
    QString text = caption.trimmed();
    text.replace(QLatin1Char(' '), QLatin1Char('\n'));
    text.replace(QLatin1Char('/'), QStringLiteral("/\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

struct FittedCaption
{
    QString text;
    qreal pointSize;
};

// The caption as the key shows it: in the key font when it fits the room, else wrapped or in
// the largest smaller size (half-point steps) where it fits, one line preferred.
FittedCaption fitCaption(const QString &caption, const QSize &room, const QFont &keyFont)
{
    const int flags = Qt::TextShowMnemonic;
    const QString lines = wrapped(caption);
    for (qreal size = kCaptionPointSize; size >= kSmallestPointSize; size -= 0.5) {
        QFont font = keyFont;
        font.setPointSizeF(size);
        // The text's own size in the whole-pixel metrics the key draws with (a bounding box
        // asked within the room is cut to the room and would always fit).
        const QFontMetrics metrics(font);
        for (const QString &text : {caption, lines}) {
            const QSize needed = metrics.size(flags, text);
            if (needed.width() <= room.width() && needed.height() <= room.height())
                return {text, size};
        }
    }
    return {lines, kSmallestPointSize};
}

QString backgroundStyle(const QString &colour)
{
    return QStringLiteral("background-color:%1;").arg(colour);
}

QString rgb(const QString &components)
{
    return ThemeColourRecord::styleColour(components);
}

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int mode, QWidget *parent)
    : QToolButton(parent)
    , m_nMode(mode)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_strFont = defaultFont();
    m_strChecked0 = checkedStyle(QStringLiteral("#FF3135"), false);
    m_strChecked1 = checkedStyle(QStringLiteral("#FF3135"), true);
    m_strText0 = textStyle(QStringLiteral("#c3c3c3"));
    m_strText1 = textStyle(QStringLiteral("#f5f5f5"));
    m_strBackground0 = backgroundStyle(QStringLiteral("#4b4b4b"));
    m_strBackground1 = backgroundStyle(QStringLiteral("#1e1e1e"));
    if (m_nMode == 1) {
        installEventFilter(this);
        applyStyles(m_strText1, m_strBackground1);
    } else {
        applyStyles(m_strText0, m_strBackground0);
    }
}

SoftKeyboardButCustom::~SoftKeyboardButCustom() = default;

void SoftKeyboardButCustom::setKeySize(int w, int h)
{
    m_nWidth = w;
    m_nHeight = h;
    setFixedSize(qMax(0, w), qMax(0, h));
    showCaption();
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_nKeyDec = keyDec;
    m_strKeyCharacter = keyCharacter;
    QString caption;
    switch (keyDec) {
    case 145: caption = QCoreApplication::translate("QObject", "Chinese"); break;
    case 144: caption = QCoreApplication::translate("QObject", "Korean/English"); break;
    case 226: case 230: caption = QStringLiteral("Alt"); break;
    case 36: caption = QStringLiteral("7&&"); break;
    default: caption = keyCharacter; break;
    }
    m_strCaption = caption;
    showCaption();
}

void SoftKeyboardButCustom::showCaption()
{
    // A caption wider than its key (the long names of the national keys, translations) is
    // wrapped or drawn smaller so that nothing of it is cut off.
    const QSize room(m_nWidth - 2 * kCaptionMarginX, m_nHeight - 2 * kCaptionMarginY);
    FittedCaption fitted {m_strCaption, kCaptionPointSize};
    if (room.width() > 0 && room.height() > 0 && !m_strCaption.isEmpty()) {
        // The font the key's style sheet gives it, in each size tried.
        ensurePolished();
        fitted = fitCaption(m_strCaption, room, font());
    }
    setText(fitted.text);
    const QString font = fontStyle(fitted.pointSize);
    if (font == m_strFont)
        return;
    for (QString *style : {&m_strChecked0, &m_strChecked1, &m_strText0, &m_strText1})
        style->replace(m_strFont, font);
    setStyleSheet(styleSheet().replace(m_strFont, font));
    m_strFont = font;
}

void SoftKeyboardButCustom::setKeyStatus(int status)
{
    if (m_nMode == 0) {
        switch (status) {
        case 0: m_bChecked0 = false; applyStyles(m_strText0, m_strBackground0); break;
        case 1: m_bChecked0 = true; applyStyles(m_strChecked0, m_strBackground0); break;
        case 2: applyStyles(m_strText0, QStringLiteral("background-color:#2c74c1;")); break;
        case 3: applyStyles(m_strText0, QStringLiteral("background-color:#22ba20;")); break;
        case 4: applyStyles(m_strText0, QStringLiteral("background-color:#E81122;")); break;
        default: break;
        }
        return;
    }
    if (status == 0) {
        m_bChecked1 = false;
        applyStyles(m_strText1, m_strBackground1);
    } else if (status == 1) {
        m_bChecked1 = true;
        applyStyles(m_strChecked1, m_strBackground1);
    }
}

void SoftKeyboardButCustom::applyTheme(const QString &textColour, const QString &checkedColour,
                                       const QString &backgroundColour)
{
    m_strTextColour = textColour;
    m_strCheckedColour = checkedColour;
    m_strBackgroundColour = backgroundColour;
    m_strChecked0 = checkedStyle(rgb(checkedColour), false);
    m_strChecked1 = checkedStyle(rgb(checkedColour), true);
    m_strText0 = textStyle(rgb(textColour));
    m_strText1 = textStyle(rgb(textColour));
    m_strBackground0 = QStringLiteral("background-color:%1;").arg(rgb(backgroundColour));
    m_strBackground1 = m_strBackground0;
    for (QString *style : {&m_strChecked0, &m_strChecked1, &m_strText0, &m_strText1})
        style->replace(defaultFont(), m_strFont);
    applyStyles(m_bChecked0 ? m_strChecked0 : m_strText0, m_strBackground0);
    applyStyles(m_bChecked1 ? m_strChecked1 : m_strText1, m_strBackground1);
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (m_nMode == 1 && watched == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        emit sigButtonMouseRightKeyClicked(m_nKeyDec, m_strKeyCharacter);
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_bHovered = true;
    if (m_nMode == 1) {
        applyStyles(m_strChecked1, m_strBackground1);
        emit sigCustomButMouseEnter();
    } else {
        applyStyles(m_strChecked0, m_strBackground0);
    }
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_bHovered = false;
    if (m_bRestoreOnLeave) {
        if (m_nMode == 0)
            applyStyles(m_strText0, m_strBackground0);
        else if (!m_bChecked1)
            applyStyles(m_strText1, m_strBackground1);
    }
    if (m_nMode == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
