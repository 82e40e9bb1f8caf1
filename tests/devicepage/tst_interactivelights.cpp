// The whole program against an emulated keyboard behind its 2.4 GHz receiver: in Ripple,
// a key typed anywhere lights that key on the keyboard, from a fresh start on which no
// key page was ever shown (the program reads its key tables itself).
#include "ZeblinTestMain.h"
#include "WindowSession.h"
#include "../hooks/DrivenLayer.h"

#include "DDataManager.h"
#include "app/hooks/GlobalHooks.h"
#include "app/hooks/WindowsHookInterface.h"
#include "devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"
#include "devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/LightingController.h"
#include "keyboardView/KeyboardViewKeys.h"
#include "keyboardView/keyboardButCustom.h"
#include "macro/DMacroPage.h"

#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

class TestInteractiveLights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadTheme(0);
        WindowsHookInterface::setInputLayer(&m_layer);
    }
    void cleanupTestCase()
    {
        GlobalHooks::instance()->reset();
        WindowsHookInterface::setInputLayer(nullptr);
    }

    void rippleLightsTheTypedKey()
    {
        // The keyboard's lights are in Ripple when the program starts: the hooks listen and
        // pass every key on.
        ZeblinTest::WindowSession s(
            "ZK75W", ZeblinTest::serialOfTest("ripple"), [](ZeblinEmu::EmulatedKeyboard &kb) { kb.keyLight.bytes[0] = 8; },
            true);
        QVERIFY(s.waitLinked());
        QTRY_VERIFY(s.page->lightingController()->lighting()->isLightSyncRunning());
        QTRY_COMPARE(s.page->lightingController()->lighting()->keyboardSettings().ledType, 8);
        QTRY_VERIFY(GlobalHooks::instance()->isInteractLightsOn());
        QVERIFY(m_layer.keyboard && !m_layer.swallows);
        keyboardButCustom *q = KeyboardViewKeys::instance()->getKeyButtonMap().value(20);
        QVERIFY(q);
        const int row = q->getIndexX(), column = q->getIndexY();

        s.kb->clearWireLog();
        QCOMPARE(m_layer.key(81, 0), 0); // Q, passed on
        QCOMPARE(m_layer.key(81, 0x80), 0);
        // A 0x28 frame of the Ripple mode carries the key's place.
        const auto lit = [&] {
            for (const ZeblinEmu::Report &r : s.kb->receivedReports()) {
                if (r[0] == 0x01 && r[1] == 0x28 && r[4] == 8 && r[5] == row && r[6] == column)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(lit());
        QVERIFY(s.window->findChildren<DSoftKeyboardPage *>().isEmpty());
    }

    void macroEditorGivesTheLightsBack()
    {
        // The lights stop following keys while the macro editor is open, and follow them
        // again once it is closed, without the light mode chosen again.
        ZeblinTest::WindowSession s(
            "ZK75W", ZeblinTest::serialOfTest("editor"), [](ZeblinEmu::EmulatedKeyboard &kb) { kb.keyLight.bytes[0] = 8; },
            true);
        QVERIFY(s.waitLinked());
        QTRY_VERIFY(GlobalHooks::instance()->isInteractLightsOn());
        s.window->show();
        s.page->findChild<QToolButton *>("toolButton_MacroDialog")->click();
        QPointer<DMacroPage> editor = s.window->findChild<DMacroPage *>();
        QVERIFY(editor);
        QVERIFY(!m_layer.keyboard && !GlobalHooks::instance()->isInteractLightsOn());
        editor->findChild<QPushButton *>("pushButton_Close")->click();
        QTRY_VERIFY(!editor);
        QVERIFY(m_layer.keyboard && !m_layer.swallows && GlobalHooks::instance()->isInteractLightsOn());

        keyboardButCustom *q = KeyboardViewKeys::instance()->getKeyButtonMap().value(20);
        QVERIFY(q);
        const int row = q->getIndexX(), column = q->getIndexY();
        s.kb->clearWireLog();
        QCOMPARE(m_layer.key(81, 0), 0);
        QCOMPARE(m_layer.key(81, 0x80), 0);
        const auto lit = [&] {
            const QList<ZeblinEmu::Report> reports = s.kb->receivedReports();
            return std::any_of(reports.cbegin(), reports.cend(), [&](const ZeblinEmu::Report &r) {
                return r[0] == 0x01 && r[1] == 0x28 && r[4] == 8 && r[5] == row && r[6] == column;
            });
        };
        QTRY_VERIFY(lit());
    }

private:
    DrivenLayer m_layer;
};

ZEBLIN_TEST_MAIN(TestInteractiveLights)
#include "tst_interactivelights.moc"
