// Low-level hooks on the X display: keys and clicks injected through XTest reach the
// hooks, the capturing modes keep keys from the focused window without taking its focus,
// the interactive-light mode passes them on, removal takes effect at once (also from
// inside an event), the mouse is reported and never held, keys translate as the layouts
// number them, and the refusals give their numbers. It runs on Xvfb and on Xwayland in a
// Wayland session.

#include "HookSpies.h"
#include "app/hooks/WindowsHookInterface.h"
#include "keyboardView/KeyboardLayout.h"
#include "ZeblinTestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "XTestInjector.h" // last: Xlib's macros

namespace {

// Linux input code of a Keyboard/Keypad usage (the kernel's HID table); X key code = + 8.
int evdevOfUsage(int usage)
{
    static const int letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (usage >= 4 && usage <= 29)
        return letters[usage - 4];
    if (usage >= 30 && usage <= 39)
        return usage - 28;            // 1 .. 9, 0
    if (usage >= 58 && usage <= 67)
        return usage + 1;             // F1 .. F10
    static const QMap<int, int> table = {
        {40, 28}, {41, 1}, {42, 14}, {43, 15}, {44, 57}, {45, 12}, {46, 13}, {47, 26}, {48, 27},
        {49, 43}, {50, 43}, {51, 39}, {52, 40}, {53, 41}, {54, 51}, {55, 52}, {56, 53}, {57, 58},
        {68, 87}, {69, 88}, {70, 99}, {71, 70}, {72, 119}, {73, 110}, {74, 102}, {75, 104},
        {76, 111}, {77, 107}, {78, 109}, {79, 106}, {80, 105}, {81, 108}, {82, 103}, {83, 69},
        {84, 98}, {85, 55}, {86, 74}, {87, 78}, {88, 96}, {89, 79}, {90, 80}, {91, 81}, {92, 75},
        {93, 76}, {94, 77}, {95, 71}, {96, 72}, {97, 73}, {98, 82}, {99, 83}, {100, 86},
        {101, 127}, {224, 29}, {225, 42}, {226, 56}, {227, 125}, {228, 97}, {229, 54},
        {230, 100}, {231, 126}};
    return table.value(usage, 0);
}

constexpr int kA = 38, kB = 56, kC = 54, kD = 40, kE = 26;

void showFocused(QWidget *w)
{
    w->move(100, 100);
    w->show();
    w->activateWindow();
}

} // namespace

class X11HooksTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        QVERIFY(m_in.isValid());
        m_in.setNumLock(false);
        m_hook = new WindowsHookInterface(this);
    }
    void cleanup()
    {
        if (m_hook)
            m_hook->removeHooks();
    }
    void cleanupTestCase() { m_in.setNumLock(false); }

    void captureSwallowsWithoutTakingFocus()
    {
        QLineEdit edit;
        showFocused(&edit);
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        qRegisterMetaType<QWindow *>();
        QSignalSpy focusChanges(qApp, &QGuiApplication::focusWindowChanged);
        QSignalSpy keys(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(m_hook->setHookMode(RemapCapture));
        QVERIFY(WindowsHookInterface::keyboardHookInstalled());
        QVERIFY(WindowsHookInterface::inputLayer()->swallowing());
        m_in.tap(kA);
        QTRY_COMPARE(keys.count(), 2);
        QCOMPARE(keyTriples(keys), (QList<int>{65, 1, 0, 65, 0, 0x80}));
        QCOMPARE(keys.at(0).at(1).toInt(), 0x1E);
        QVERIFY(m_hook->removeHooks());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        // The next key reaches the window; the captured one never did (X keeps order).
        m_in.tap(kB);
        QTRY_COMPARE(edit.text(), QStringLiteral("b"));
        QCOMPARE(keys.count(), 2);
        QCOMPARE(focusChanges.count(), 0);
        QVERIFY(edit.isActiveWindow());
    }

    void interactiveLightsPassKeysOn()
    {
        QLineEdit edit;
        showFocused(&edit);
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        QSignalSpy keys(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(m_hook->setHookMode(InteractLights));
        QVERIFY(!WindowsHookInterface::inputLayer()->swallowing());
        m_in.tap(kA);
        QTRY_COMPARE(edit.text(), QStringLiteral("a"));
        QTRY_COMPARE(keys.count(), 2);
        // A mode change while installed takes the grab, and gives it up again.
        QVERIFY(m_hook->setHookMode(CombinationCapture));
        m_in.tap(kC);
        QTRY_COMPARE(keys.count(), 4);
        QVERIFY(m_hook->setHookMode(InteractLights));
        m_in.tap(kD);
        QTRY_COMPARE(edit.text(), QStringLiteral("ad"));
        QTRY_COMPARE(keys.count(), 6);
        QCOMPARE(keyTriples(keys).mid(6, 3), (QList<int>{67, 1, 0}));
    }

    void removedFromInsideAnEvent()
    {
        QLineEdit edit;
        showFocused(&edit);
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        QSignalSpy keys(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        const auto stop = connect(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
                                  [this] { m_hook->removeHooks(); });
        QVERIFY(m_hook->setHookMode(RemapCapture));
        m_in.tap(kA);
        QTRY_COMPARE(keys.count(), 1);
        disconnect(stop);
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        m_in.tap(kE);
        QTRY_COMPARE(edit.text(), QStringLiteral("e"));
        QCOMPARE(keys.count(), 1); // the release came after the removal
        // Installing again works at once.
        QVERIFY(m_hook->setHookMode(RemapCapture));
        m_in.tap(kB);
        QTRY_COMPARE(keys.count(), 3);
    }

    void macroRecordingSeesClicksAndKeys()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("Press"), &window);
        button->setMinimumSize(200, 80);
        layout->addWidget(button);
        showFocused(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy clicked(button, &QPushButton::clicked);
        QSignalSpy mouse(m_hook, &WindowsHookInterface::sigMacroMouseEvent);
        QSignalSpy macroKeys(m_hook, &WindowsHookInterface::sigMacroKeyboardEvent);
        QSignalSpy ownKeys(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(m_hook->setHookMode(MacroRecord));
        QVERIFY(WindowsHookInterface::mouseHookInstalled());

        const QPoint at = button->mapToGlobal(button->rect().center());
        m_in.moveTo(at.x() - 30, at.y());
        m_in.moveTo(at.x(), at.y());
        for (int b : {1, 3, 2, 4, 5, 7, 8})
            m_in.click(b);
        m_in.tap(kA);
        QTRY_VERIFY2(macroKeys.count() == 2, qPrintable(QString::number(mouse.count())));
        // Left, right, middle, a notch up and down, a notch right, the first X button.
        const QList<int> messages = {0x201, 0x202, 0x204, 0x205, 0x207, 0x208, 0x20A, 0x20A, 0x20E, 0x20B, 0x20C};
        const QList<quint32> highWords = {0, 0, 0, 0, 0, 0, 120, 0xFF88, 120, 1, 1};
        QTRY_COMPARE(mouse.count(), messages.size());
        for (int i = 0; i < mouse.count(); ++i) {
            QCOMPARE(int(mouse.at(i).at(1).value<MouseHookWParam>()), messages.at(i));
            const MouseHookEvent e = mouse.at(i).at(2).value<MouseHookEvent>();
            QCOMPARE(e.mouseData >> 16, highWords.at(i));
            QCOMPARE(QPoint(e.x, e.y), at);
        }
        // The clicks were not held back from the window; the key went to recording only.
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(keyTriples(macroKeys), (QList<int>{65, 1, 0, 65, 0, 0x80}));
        QCOMPARE(ownKeys.count(), 0);
    }

    void keypadWithoutNumLock()
    {
        m_in.setNumLock(false);
        QSignalSpy keys(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(m_hook->setHookMode(RemapCapture));
        m_in.tap(79);   // keypad 7
        m_in.tap(110);  // Home
        QTRY_COMPARE(keys.count(), 4);
        QCOMPARE(keyTriples(keys), (QList<int>{36, 1, 0, 36, 0, 0x80, 36, 1, 1, 36, 0, 0x81}));
        QCOMPARE(keys.at(0).at(1).toInt(), 0x47);
        QCOMPARE(keys.at(2).at(1).toInt(), 0x47);
    }

    // Every key of every shipped layout, typed on the X keyboard, arrives with the
    // Windows key code the layout gives it (the two Enter keys told apart by the
    // extended bit, as the key-assignment page reads them).
    void layoutKeysTranslate()
    {
        QMap<int, int> expected; // usage -> layout key code
        const QStringList files = QDir(QStringLiteral(":/images/configDir")).entryList({"KeyInfo_*.config"});
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            QFile f(QStringLiteral(":/images/configDir/") + file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            KeyboardLayoutDocument doc;
            QString error;
            QVERIFY2(KeyboardLayout::parse(f.readAll(), &doc, &error), qPrintable(error));
            for (const KeyLayoutItem &key : qAsConst(doc.keys)) {
                if (key.qtDec > 0 && key.entry.code > 0)
                    expected.insert(key.entry.code, key.qtDec);
            }
        }
        QVERIFY(expected.size() > 100);

        m_in.setNumLock(true);
        QSignalSpy keys(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(m_hook->setHookMode(RemapCapture));
        const QSet<int> lockKeys = {57, 71, 83}; // tapped twice, so the lock state is as before
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const int keycode = evdevOfUsage(it.key()) + 8;
            QVERIFY2(keycode > 8, qPrintable(QStringLiteral("usage %1").arg(it.key())));
            const int first = keys.count();
            const int taps = lockKeys.contains(it.key()) ? 2 : 1;
            for (int t = 0; t < taps; ++t)
                m_in.tap(keycode);
            QTRY_VERIFY2(keys.count() == first + 2 * taps,
                         qPrintable(QStringLiteral("usage %1 (X key %2) not seen").arg(it.key()).arg(keycode)));
            const int vk = keys.at(first).at(0).toInt();
            const int flags = keys.at(first).at(3).toInt();
            int code = vk;
            if (vk == 13)
                code = (flags & 1) ? 998 : 999;
            QVERIFY2(code == it.value(), qPrintable(QStringLiteral("usage %1 (X key %2): %3, layout %4")
                                                      .arg(it.key()).arg(keycode).arg(code).arg(it.value())));
        }
        m_hook->removeHooks();
        m_in.setNumLock(false);
    }

    void refusals()
    {
        QSignalSpy keys(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        // Another client holds the keyboard: no capture, and nothing left half-installed.
        QVERIFY(m_in.grabKeyboard());
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=6");
        QVERIFY(!m_hook->setHookMode(RemapCapture));
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        // Observing alone needs no grab.
        QVERIFY(m_hook->setHookMode(InteractLights));
        m_in.tap(kA);
        QTRY_COMPARE(keys.count(), 2);
        m_hook->removeHooks();
        m_in.ungrabKeyboard();

        // A Wayland session, whose X server is Xwayland: hooked as on X11 (the test also runs
        // in one, where these are the session's own).
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY"), session = qgetenv("XDG_SESSION_TYPE");
        if (wayland.isEmpty())
            qputenv("WAYLAND_DISPLAY", "wayland-0");
        qputenv("XDG_SESSION_TYPE", "wayland");
        QSignalSpy recorded(m_hook, &WindowsHookInterface::sigMacroKeyboardEvent);
        QVERIFY(m_hook->setHookMode(MacroRecord));
        QVERIFY(WindowsHookInterface::mouseHookInstalled() && WindowsHookInterface::inputLayer()->swallowing());
        m_in.tap(kA);
        QTRY_COMPARE(recorded.count(), 2);
        m_hook->removeHooks();
        if (wayland.isEmpty())
            qunsetenv("WAYLAND_DISPLAY");
        if (session.isEmpty())
            qunsetenv("XDG_SESSION_TYPE");
        else
            qputenv("XDG_SESSION_TYPE", session);
    }

private:
    XTestInjector m_in;
    WindowsHookInterface *m_hook = nullptr;
};

ZEBLIN_TEST_MAIN(X11HooksTest)
#include "tst_x11hooks.moc"
