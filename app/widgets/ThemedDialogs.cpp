#include "ThemedDialogs.h"

#include "DDataManager.h"

#include <QMessageBox>
#include <QScrollArea>
#include <QPushButton>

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
    const QString accent = css(c.TextCheckedColor);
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
               "QPushButton:default { border: 1px solid %3; }"
               "QPushButton:disabled { color: %9; }"
               "QLineEdit, QComboBox, QAbstractItemView, QAbstractSpinBox { background-color: %4; color: %2;"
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
        .arg(background, text, accent, control, border, hover, selected, scroll, bar);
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

void clearScrollArea(QScrollArea *area)
{
    // Black at alpha 1 of 255: style sheets read an alpha of 1 or less as a fraction.
    area->setStyleSheet(QStringLiteral("QScrollArea{background-color: rgba(0,0,0,0.004);}"));
    area->viewport()->setAutoFillBackground(false);
    area->widget()->setStyleSheet(
        QStringLiteral("#%1{background-color: rgba(0,0,0,0.004);}").arg(area->widget()->objectName()));
}

} // namespace ThemedDialogs
