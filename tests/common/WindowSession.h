#pragma once
// The main window with one emulated keyboard plugged before it starts, and its device page:
// the session of the tests that drive the whole program against a keyboard. A test derives
// its own session from it for what it reads of the page.

#include "DMainWidget.h"
#include "QtLinguist.h"
#include "devicePage/DDevicePage.h"
#include "DDataManager.h"
#include "devicePage/deviceList/DDeviceListItem.h"
#include "devicePage/keyboardView/keyboardButCustom.h"
#include "widgets/CbNotice.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>

namespace ZeblinTest {

// A serial number of the running test function and a tag (its data row, a model): each gets
// its own profile folder.
inline QByteArray serialOfTest(const QByteArray &tag)
{
    return QCryptographicHash::hash(QByteArray(QTest::currentTestFunction()) + '/' + tag, QCryptographicHash::Md5)
        .toHex();
}

struct WindowSession
{
    ZeblinEmu::DevicePtr kb;
    std::unique_ptr<DMainWidget> window;
    DDevicePage *page = nullptr;

    // prepare sets the keyboard up before the window sees it; with receiver the keyboard is
    // reached through its 2.4 GHz receiver.
    WindowSession(const QString &model, const QByteArray &serial,
                  const std::function<void(ZeblinEmu::EmulatedKeyboard &)> &prepare = {}, bool receiver = false)
    {
        kb = ZeblinEmu::EmulatorHub::instance().plug(model, serial, receiver);
        if (kb && prepare)
            prepare(*kb);
        window = std::make_unique<DMainWidget>();
        page = window->devicePage();
    }
    // The program started again with a keyboard that stayed plugged: it keeps what it was
    // sent, and stays plugged when this session ends.
    explicit WindowSession(const ZeblinEmu::DevicePtr &plugged) : kb(plugged), m_unplug(false)
    {
        window = std::make_unique<DMainWidget>();
        page = window->devicePage();
    }
    ~WindowSession()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (kb && m_unplug)
            ZeblinEmu::EmulatorHub::instance().unplug(kb);
    }
    WindowSession(const WindowSession &) = delete;
    WindowSession &operator=(const WindowSession &) = delete;

    // The page has read the keyboard's profiles.
    bool waitProfiles(int ms = 15000)
    {
        return QTest::qWaitFor([&] { return !page->getProfileXmlPath().isEmpty(); }, ms);
    }
    // ... and talks to it.
    bool waitLinked(int ms = 15000)
    {
        return QTest::qWaitFor([&] { return !page->getProfileXmlPath().isEmpty() && page->getCurrentHidLink(); }, ms);
    }
    QByteArray path() const { return QFile::encodeName(page->getProfileXmlPath()); }
    QByteArray index() const { return QByteArray::number(page->getProfileIndex()); }
    QString toast() const { return page->pageNotice()->text(); }
    // The window shown at the size the page tests use, in a language.
    bool showInLanguage(QtLinguist &linguist, int language)
    {
        window->resize(1450, 900);
        window->show();
        if (!linguist.loadLanguage(language))
            return false;
        window->omUpdataAllUI();
        return true;
    }
    // The window shown at that size and active.
    bool showActive()
    {
        window->resize(1450, 900);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    void invoke(const char *slot) { QVERIFY(QMetaObject::invokeMethod(page, slot)); }
    // The key of the picture with that character picked on the key page, as a click picks it:
    // true once the page took it.
    bool pickKey(const QString &character)
    {
        page->findChild<QAbstractButton *>("toolButton_CustomKey")->click();
        keyboardButCustom *picked = nullptr;
        for (keyboardButCustom *key : page->findChildren<keyboardButCustom *>())
            if (!picked && key->isVisible() && key->isRemappable() && key->getKeyCharacter() == character)
                picked = key;
        if (!picked)
            return false;
        picked->click();
        return QTest::qWaitFor([picked] { return DDataManager::getInstance()->getClickedKeyCode() == picked->getKeyDec(); });
    }
    // The model of the keyboard chosen in the device list; empty with none chosen.
    QString currentModel() const
    {
        DDeviceListItem *item = page->getCurrentHidItem();
        return item ? QString::fromLatin1(item->getHidInfo().modelName) : QString();
    }
    // How many keyboards the device list shows.
    int listedKeyboards() const
    {
        int shown = 0;
        for (DDeviceListItem *item : page->findChildren<DDeviceListItem *>())
            shown += item->isVisible() ? 1 : 0;
        return shown;
    }

private:
    bool m_unplug = true;
};

} // namespace ZeblinTest
