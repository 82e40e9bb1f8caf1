#include "ThemedDialogs.h"

#include "DDataManager.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace ThemedDialogs {

QColor windowFill()
{
    return ThemeColourRecord::colour(DDataManager::getInstance()->getThemeColors().AllBgColor);
}

QString styleSheet()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour, 255); };
    const QString background = css(c.SettingsBgColor);
    const QString text = css(c.TextDefaultColor);
    // Chosen and hovered entries' text; the accent itself marks the default button's border.
    const QString accent = css(c.TextCheckedLabelColor);
    const QString control = css(c.SettingsControlDefaultColor);
    const QString border = css(c.SettingsControlBorderColor);
    const QString hover = css(c.SettingsControlHoverBgColor);
    const QString selected = css(c.SettingsControlSelectedBgColor);
    const QString scroll = css(c.AllScrollBgColor);
    const QString bar = css(c.AllScrollBarColorDef);
    return QStringLiteral(
               "QDialog, QMessageBox, QFileDialog, QMenu { background-color: %1; color: %2; }"
               "QWidget { color: %2; }"
               "QLabel { background: transparent; color: %2; }"
               "QMenu { border: 1px solid %5; padding: 4px; }"
               "QMenu::item { padding: 5px 24px 5px 16px; background: transparent; }"
               "QMenu::item:selected { background-color: %6; color: %3; }"
               "QMenu::item:disabled { color: %9; }"
               "QMenu::separator { height: 1px; background: %5; margin: 4px 6px; }"
               "QPushButton, QToolButton { background-color: %4; color: %2; border: 1px solid %5;"
               " border-radius: 4px; padding: 4px 14px; min-height: 20px; }"
               "QToolButton { padding: 2px; }"
               "QPushButton:hover, QToolButton:hover { background-color: %6; color: %3; }"
               "QPushButton:default { border: 1px solid %10; }"
               "QPushButton:disabled { color: %9; }"
               "QLineEdit, QComboBox, QAbstractItemView, QAbstractSpinBox, QPlainTextEdit { background-color: %4; color: %2;"
               " border: 1px solid %5; selection-background-color: %7; selection-color: %3; }"
               "QComboBox QAbstractItemView { background-color: %4; }"
               "QHeaderView::section { background-color: %1; color: %2; border: 0px; border-right: 1px solid %5;"
               " padding: 3px; }"
               "QAbstractItemView::item:hover { background-color: %6; }"
               "QAbstractItemView::item:selected { background-color: %7; color: %3; }"
               "QScrollBar { background: %8; border: 0px; }"
               "QScrollBar:vertical { width: 10px; } QScrollBar:horizontal { height: 10px; }"
               "QScrollBar::handle { background: %9; border-radius: 4px; min-height: 20px; min-width: 20px; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
               "QSplitter::handle { background-color: %5; }")
        .arg(background, text, accent, control, border, hover, selected, scroll, bar)
        .arg(css(c.TextCheckedColor));
}

void apply(QWidget *widget)
{
    widget->setStyleSheet(styleSheet());
}

std::unique_ptr<QMessageBox> question(QWidget *parent, const QString &title, const QString &text,
                                      const QString &yesText, const QString &noText)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box->addButton(yesText, QMessageBox::YesRole);
    box->addButton(noText, QMessageBox::NoRole);
    box->setDefaultButton(yes);
    apply(box.get());
    return box;
}

std::unique_ptr<QMessageBox> listQuestion(QWidget *parent, const QString &title, const QString &text,
                                          const QStringList &items, const QString &closing,
                                          const QString &yesText, const QString &noText)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    box->addButton(yesText, QMessageBox::YesRole);
    QPushButton *no = box->addButton(noText, QMessageBox::NoRole);
    box->setDefaultButton(no);
    box->setEscapeButton(no);

    // The list and the closing text go under the box's own text, in the cell the box keeps
    // for an informative text (none is set).
    auto *below = new QWidget(box.get());
    auto *column = new QVBoxLayout(below);
    column->setContentsMargins(0, 6, 0, 0);
    auto *list = new QPlainTextEdit(below);
    list->setObjectName(QStringLiteral("questionList"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setPlainText(items.join(QLatin1Char('\n')));
    list->setAccessibleName(text);
    list->setTabChangesFocus(true);
    // As tall as its lines, up to a third of the screen; it scrolls beyond that.
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QFontMetrics metrics(list->font());
    const int frame = 2 * list->frameWidth() + int(2 * list->document()->documentMargin());
    const int rowsHeight = metrics.lineSpacing() * std::max(1, int(items.size())) + frame
        + list->horizontalScrollBar()->sizeHint().height();
    list->setFixedHeight(std::min(rowsHeight, available.height() / 3));
    // As wide as its longest line, up to half the screen; it scrolls sideways beyond that.
    int widest = 0;
    for (const QString &item : items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    list->setMinimumWidth(std::min(widest + frame + list->verticalScrollBar()->sizeHint().width(),
                                   std::min(640, available.width() / 2)));
    column->addWidget(list);
    auto *closingLabel = new QLabel(closing, below);
    closingLabel->setObjectName(QStringLiteral("questionClosing"));
    closingLabel->setTextFormat(Qt::PlainText);
    closingLabel->setWordWrap(true);
    column->addWidget(closingLabel);
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        int row = 0, col = 1, rows = 1, cols = 1;
        const int at = grid->indexOf(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        if (at >= 0)
            grid->getItemPosition(at, &row, &col, &rows, &cols);
        grid->addWidget(below, row + 1, col, 1, cols);
    }
    apply(box.get());
    return box;
}

void clearScrollArea(QScrollArea *area)
{
    // Black at alpha 1 of 255: style sheets read an alpha of 1 or less as a fraction.
    area->setStyleSheet(QStringLiteral("QScrollArea{background-color: rgba(0,0,0,0.004);}"));
    area->viewport()->setAutoFillBackground(false);
    area->widget()->setStyleSheet(
        QStringLiteral("#%1{background-color: rgba(0,0,0,0.004);}").arg(area->widget()->objectName()));
}

} // namespace ThemedDialogs
