#pragma once
// Dialogs and menus of the toolkit (message boxes, file choosers, the tray menu) in the
// current theme's colours, so that none of them falls back to the toolkit's own look.

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>

class QFileDialog;
class QMessageBox;
class QScrollArea;
class QWidget;

namespace ThemedDialogs {

// The theme's background colour (AllBgColor): the fill of pop-ups that are drawn opaque
// where translucent windows are not (platform/TranslucentWindows.h).
QColor windowFill();

// A style sheet of the current theme for a dialog or menu and everything inside it.
QString styleSheet();
// Puts styleSheet() on the widget.
void apply(QWidget *widget);

// A scroll area and its contents drawn see-through, so that the panel behind them shows.
void clearScrollArea(QScrollArea *area);

// A question with two buttons of the given texts ("Yes" the default), in the theme.
std::unique_ptr<QMessageBox> question(QWidget *parent, const QString &title, const QString &text,
                                      const QString &yesText, const QString &noText);

// A question about a list that may be long (what a file brought): `text` above the list,
// `closing` below it, the list in a box of its own that scrolls, so that the whole fits the
// screen. "No" is the default: Return and Escape answer No. Every text is plain.
std::unique_ptr<QMessageBox> listQuestion(QWidget *parent, const QString &title, const QString &text,
                                          const QStringList &items, const QString &closing,
                                          const QString &yesText, const QString &noText);

} // namespace ThemedDialogs
