#pragma once
// Helpers of the trigger settings tests: a device page that found emulated keyboards, the
// 0x29 reports a keyboard received, the toasts it shows (NoticeLog) and clicks on the key
// picture.

#include "CbNotice.h"
#include "NoticeLog.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "device/CurrentKeyboard.h"
#include "trigger/DTriggerSettingPage.h"
#include "device/reports/HallEffectReports.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "keyboardView/keyboardButCustom.h"
#include "zeblinsdk/emulator/HallEffectKeyboard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QtTest>

#include <memory>

namespace TriggerTest {

using ZeblinEmu::DevicePtr;
using ZeblinEmu::Report;

inline ZeblinEmu::EmulatorHub &hub()
{
    return ZeblinEmu::EmulatorHub::instance();
}

// The current keyboard's travel range, debounce and report rate, as the trigger tab reads them.
inline HallEffectValues hallValues(DDevicePage &page)
{
    return page.triggerSettingPage()->currentKeyboard()->hallEffectValues();
}

// A shown page whose current keyboard is the first plugged one, with its Hall-effect
// values known.
inline std::unique_ptr<DDevicePage> openPage()
{
    std::unique_ptr<DDevicePage> page(new DDevicePage);
    page->resize(1280, 700);
    page->show();
    if (!QTest::qWaitFor([&] { return page->getCurrentHidInterface() && page->keyboardFrame(); }, 10000))
        return nullptr;
    if (!QTest::qWaitFor([&] { return hallValues(*page).keyRateOfReturnNum != 0; }, 15000))
        return nullptr;
    return page;
}

inline void showPage(DDevicePage &page, int code)
{
    page.pageButtonGroup()->button(code)->click();
}

// The 0x29 reports of the given sub-commands the keyboard received (all with no list).
inline QList<Report> hallRequests(const DevicePtr &kb, QList<int> subs = {})
{
    QList<Report> out;
    for (const Report &r : kb->receivedReports()) {
        if (r[1] == 0x29 && (subs.isEmpty() || subs.contains(r[6])))
            out << r;
    }
    return out;
}

inline bool waitRequests(const DevicePtr &kb, int count, QList<int> subs = {})
{
    return QTest::qWaitFor([&] { return hallRequests(kb, subs).size() >= count; }, 15000);
}

// The 22 mask bytes of a report.
inline QByteArray maskOf(const Report &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.data() + 7), 22);
}

inline QByteArray maskWith(std::initializer_list<QPair<int, int>> keys)
{
    const HallEffectReports::KeyMask m = HallEffectReports::keyMask(keys);
    return QByteArray(reinterpret_cast<const char *>(m.data()), int(m.size()));
}

using ::NoticeLog;

// A click on a key of the picture as the overlay reports it: hover, press, release.
inline bool clickKey(DDevicePage &page, keyboardButCustom *key)
{
    hidDeviceJoinFrame *frame = page.keyboardFrame();
    const QPoint p = key->mapTo(frame, key->rect().center());
    frame->hoverKeyAt(p.x(), p.y(), page.getCurrentPage());
    if (frame->getHoveredKey() != key)
        return false;
    frame->onDragPressOrRelease(true);
    frame->onDragPressOrRelease(false);
    return true;
}

} // namespace TriggerTest
