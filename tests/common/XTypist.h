#pragma once
// Typing through the X server as a keyboard types (XTest), for the tests that drive the
// whole program with the keyboard alone: after every key the test waits until the focus is
// in the active window with the focus frame drawn around it. Include it last: Xlib's macros.

#include "app/widgets/FocusFrame.h"
#include "devicePage/DDevicePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QStackedWidget>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace ZeblinTest {

// Counts the key releases the program receives.
struct KeyReleases : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && event->spontaneous())
            ++count;
        return false;
    }
};

} // namespace ZeblinTest

#include "../hooks/XTestInjector.h"

namespace ZeblinTest {

// Types through the X server as a keyboard does, and after every key waits until the focus
// is in the active window with the focus frame drawn around it.
struct Typist
{
    explicit Typist(XTestInjector &injector) : x(injector) { qApp->installEventFilter(&releases); }
    ~Typist() { qApp->removeEventFilter(&releases); }

    // Types a key; then waits until reached holds, by default until the program received its
    // release (wherever the system sent it) and what it started has run, and then for the frame.
    bool press(KeySym sym, bool shift = false, const std::function<bool()> &reached = {})
    {
        typed << QString::fromLatin1(XKeysymToString(sym));
        if (shift)
            x.key(x.keycode(XK_Shift_L), true);
        const int before = releases.count;
        x.tap(x.keycode(sym));
        if (shift)
            x.key(x.keycode(XK_Shift_L), false);
        if (reached) {
            if (!QTest::qWaitFor(reached, 2 * ZEBLIN_TRY_TIMEOUT_MS)) {
                typed << QStringLiteral("(not reached)");
                return false;
            }
        } else {
            (void)QTest::qWaitFor([&] { return releases.count > before; }, ZEBLIN_TRY_TIMEOUT_MS);
        }
        QCoreApplication::processEvents();
        return QTest::qWaitFor([] {
            QWidget *focus = QApplication::focusWidget();
            return focus && QApplication::activeWindow() == focus->window() && FocusFrame::framedWidget() == focus;
        }, ZEBLIN_TRY_TIMEOUT_MS);
    }

    // Tabs on until the focus is on what is looked for.
    bool tabTo(const std::function<bool(QWidget *)> &wanted)
    {
        typed.clear();
        QStringList passed;
        for (int i = 0; i < 300; ++i) {
            if (QApplication::focusWidget() && wanted(QApplication::focusWidget()))
                return true;
            if (QApplication::focusWidget())
                passed << QApplication::focusWidget()->objectName();
            if (!press(XK_Tab))
                return false;
        }
        typed = QStringList{"passed"} + passed.mid(0, 60);
        return false;
    }

    // Arrows through a group, towards the named button as it lies on the screen (down or
    // up first, then sideways), until the focus is on it.
    bool arrowTo(const char *name)
    {
        for (int i = 0; i < 20; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QWidget *target = focus->window()->findChild<QWidget *>(QLatin1String(name));
            if (!target || focus == target)
                return target;
            const QPoint from = focus->mapToGlobal(focus->rect().center());
            const QPoint to = target->mapToGlobal(target->rect().center());
            KeySym arrow = to.x() > from.x() ? XK_Right : XK_Left;
            if (qAbs(to.y() - from.y()) > focus->height() / 2)
                arrow = to.y() > from.y() ? XK_Down : XK_Up;
            if (!press(arrow))
                return false;
        }
        return false;
    }

    // A page of the device page from its page button: Tab enters the page buttons on the
    // page shown, the arrows go on to the one wanted, Space shows it.
    bool openPage(DDevicePage *page, const char *button, const char *shown)
    {
        QButtonGroup *buttons = page->pageButtonGroup();
        if (!tabTo([&](QWidget *f) { return buttons->buttons().contains(qobject_cast<QAbstractButton *>(f)); }))
            return false;
        if (QApplication::focusWidget() != buttons->checkedButton())
            return false;
        if (!arrowTo(button) || !press(XK_space))
            return false;
        auto *stack = page->findChild<QStackedWidget *>("stackedWidget");
        return QTest::qWaitFor([&] { return stack->currentWidget()->objectName() == QLatin1String(shown); },
                               ZEBLIN_TRY_TIMEOUT_MS);
    }

    // With ZEBLIN_SHOT_DIR, a picture of the window the focus is in, named by the step and the
    // data row.
    static void shoot(const char *step)
    {
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (dir.isEmpty() || !QApplication::focusWidget())
            return;
        QApplication::focusWidget()->window()->grab().save(
            QStringLiteral("%1/alone_%2_%3.png").arg(dir, QLatin1String(step), QLatin1String(QTest::currentDataTag())));
    }

    // What was typed and where the focus and the frame are.
    QString failure() const
    {
        QWidget *focus = QApplication::focusWidget();
        QWidget *framed = FocusFrame::framedWidget();
        return typed.join(" ")
               + QStringLiteral(": focus %1 (%2) in %3, active %4, frame on %5")
                     .arg(focus ? focus->objectName() : "none", focus ? focus->metaObject()->className() : "",
                          focus ? focus->window()->objectName() : "none",
                          QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none",
                          framed ? framed->objectName() : "none");
    }

    XTestInjector &x;
    KeyReleases releases;
    QStringList typed;
};

inline std::function<bool(QWidget *)> named(const char *name)
{
    return [name](QWidget *f) { return f->objectName() == QLatin1String(name); };
}

// Whether the control of that name has the focus (what a key that opens a window waits for:
// the window takes the focus after the key).
inline std::function<bool()> focusOn(const char *name)
{
    return [name] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name); };
}

} // namespace ZeblinTest
