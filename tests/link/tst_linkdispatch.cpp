// The link's dispatch of input reports: each command's bytes to the signals the link
// (and the data manager) emit, including reports that must be dropped.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "device/CurrentKeyboard.h"

#include <QSignalSpy>

#include <cstring>
#include <memory>

namespace {
QByteArray report(const QVector<QPair<int, int>> &bytes)
{
    QByteArray r(64, '\0');
    for (const auto &b : bytes)
        r[b.first] = char(b.second);
    return r;
}

hidStructInfoAll deviceRecord(const char *model, const char *path)
{
    hidStructInfoAll info {};
    std::strncpy(info.modelName, model, sizeof(info.modelName) - 1);
    std::strncpy(info.hidPath, path, sizeof(info.hidPath) - 1);
    return info;
}

// Spies on every signal of an object and tells which ones fired, with their arguments.
class AllSignals
{
public:
    explicit AllSignals(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() == QMetaMethod::Signal)
                m_spies.emplace_back(std::make_unique<QSignalSpy>(object, m));
        }
    }
    // "name(args...)" of every emission, in the order of the signal table.
    QStringList fired() const
    {
        QStringList out;
        for (const auto &spy : m_spies) {
            for (const QList<QVariant> &args : *spy) {
                QStringList texts;
                for (const QVariant &a : args)
                    texts << a.toString();
                out << QString::fromLatin1(spy->signal().left(spy->signal().indexOf('('))) + '(' + texts.join(',') + ')';
            }
        }
        return out;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};
}

class TestLinkDispatch : public QObject
{
    Q_OBJECT
private slots:
    void dispatch_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QString plain = "ZK87";
        QTest::newRow("status") << plain << report({{1, 0x01}, {5, 1}, {9, 1}, {10, 80}, {11, 0}, {12, 1}})
                                << QStringList{"sigSendChargingStatusAndElectricity(1,80,0,1,)"};
        QTest::newRow("status ignored when byte 5 is 0") << plain << report({{1, 0x01}, {9, 1}, {13, 4}}) << QStringList{};
        QTest::newRow("status with download") << plain << report({{1, 0x01}, {5, 1}, {13, 4}})
                                              << QStringList{"sigSendChargingStatusAndElectricity(0,0,0,0,)",
                                                             "sigRuningOnboardDownloadStatus(4)"};
        QTest::newRow("keyboard mode of its model") << "ZK75W" << report({{1, 0x01}, {5, 1}, {14, 0}})
                                                    << QStringList{"sigSendChargingStatusAndElectricity(0,0,0,0,)",
                                                                   "sigTheKeyboardModeChanged(0)"};
        QTest::newRow("no keyboard mode elsewhere") << plain << report({{1, 0x01}, {5, 1}, {14, 2}})
                                                    << QStringList{"sigSendChargingStatusAndElectricity(0,0,0,0,)"};
        QTest::newRow("sleep time acknowledged") << plain << report({{1, 0x14}}) << QStringList{"sigSleepTimeSetSuccessful()"};
        QTest::newRow("0x14 sub-code 1 ignored") << plain << report({{1, 0x14}, {2, 1}}) << QStringList{};
        QTest::newRow("0x19 names slot and packet") << plain << report({{1, 0x19}, {2, 4}, {4, 2}, {5, 1}})
                                                    << QStringList{"sigRuningOnboard0x19Cmd(4,2)"};
        QTest::newRow("0x18") << plain << report({{1, 0x18}}) << QStringList{"sigRuningOnboard0x18Cmd()"};
        QTest::newRow("0x0B") << plain << report({{1, 0x0B}, {2, 7}}) << QStringList{"sigQN9080Recv0x0bCmd(7)"};
        QByteArray text = report({{1, 0x0D}});
        text.replace(6, 11, "a,b,c,d,xyz");
        QTest::newRow("text report") << plain << text << QStringList{"sigWaitForDataReturn_0x0d(emulated:ZK87:1,xyz)"};
        QTest::newRow("custom light slot 1") << plain << report({{1, 0x09}, {2, 1}})
                                             << QStringList{"sigCustomLight_ConfigHaveChanged_HidSend0x09(0,10,1)"};
        QTest::newRow("custom light slot out of range") << plain << report({{1, 0x09}, {2, 2}}) << QStringList{};
        QTest::newRow("light setting while not armed") << plain << report({{1, 0x07}, {6, 3}}) << QStringList{};
        QTest::newRow("key light-mode list") << plain << report({{1, 0x0A}, {6, 1}, {7, 0xA5}, {8, 4}, {9, 4}})
                                             << QStringList{"sigLightSupportChanged()"};
        QTest::newRow("unknown command") << plain << report({{1, 0x33}, {5, 1}}) << QStringList{};
        QTest::newRow("release of a PC-function key") << plain << report({{1, 0x20}, {9, 0x3A}}) << QStringList{};
    }
    void dispatch()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, bytes);
        DDeviceKeyboardLink link;
        // A link whose device does not open: the parser still runs and sends nothing.
        link.openHid(0, deviceRecord(model.toUtf8().constData(), "emulated:ZK87:1"));
        QVERIFY(!link.isReady());
        AllSignals spies(&link);
        link.onHidDataArrived(bytes, 64, 0);
        QTEST(spies.fired(), "expected");
    }

    // The same answers, the Hall-effect ones and a special-key map, read cut on the line:
    // a read that brought fewer than 64 bytes tells nothing and keeps nothing, whatever
    // its buffer holds past them.
    void cutAnswersTellNothing_data()
    {
        dispatch_data();
        const QString hall = "ZM68HE";
        QTest::newRow("travel range") << hall << report({{1, 0x21}, {6, 4}, {7, 40}}) << QStringList{};
        QTest::newRow("anti-shake") << hall << report({{1, 0x21}, {6, 10}, {7, 3}}) << QStringList{};
        QTest::newRow("live travel") << hall << report({{1, 0x21}, {6, 1}, {7, 2}, {8, 3}, {9, 20}}) << QStringList{};
        QTest::newRow("key settings") << hall << report({{1, 0x21}, {6, 5}, {7, 1}, {8, 10}, {9, 12}}) << QStringList{};
        QTest::newRow("key calibration") << hall << report({{1, 0x21}, {6, 7}, {7, 1}}) << QStringList{};
        QTest::newRow("all-keys calibration") << hall << report({{1, 0x21}, {6, 8}, {7, 1}, {8, 0x3F}}) << QStringList{};
        QTest::newRow("sleep times") << hall << report({{1, 0x14}, {2, 2}, {10, 44}, {12, 60}, {13, 1}}) << QStringList{};
        QTest::newRow("special keys") << hall << report({{1, 0x0E}, {6, 0x21}}) << QStringList{};
    }
    void cutAnswersTellNothing()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, bytes);
        for (const int kept : {1, 2, 7, 63}) {
            DDeviceKeyboardLink link;
            link.openHid(0, deviceRecord(model.toUtf8().constData(), "emulated:ZK87:1"));
            AllSignals spies(&link);
            link.onHidDataArrived(bytes, kept, 0);
            link.onHidDataArrived(QByteArray(bytes).replace(kept, 64 - kept, QByteArray(64 - kept, '\0')), kept, 0);
            QCOMPARE(spies.fired(), QStringList());
            const HallEffectValues hall = link.getHallEffectValues();
            QCOMPARE(hall.triggerLevelCount + hall.keyAntiShakeNum + hall.keyRateOfReturnNum, 0);
            QVERIFY(link.getFnKeyPositions().isEmpty() && link.getAllKeysCalibrationMap().isEmpty());
            QVERIFY(!link.hasLightConfig(0) && !link.hasLightConfig(1));
            QCOMPARE(link.prohibitSleepStatus(), 0);
        }
    }

    void dongleTracking()
    {
        DDeviceKeyboardLink link;
        link.openHid(0, deviceRecord("ZK75W", "emulated:ZK75W:1"));
        QSignalSpy spy(&link, &DDeviceKeyboardLink::sigDongleStatus);
        auto status = [&](int mode, int valid) {
            link.onHidDataArrived(report({{1, 0x01}, {5, 1}, {11, mode}, {12, valid}}), 64, 0);
        };
        status(1, 0); // not tracking yet
        QCOMPARE(spy.count(), 0);
        link.setDongleTracking(1);
        status(1, 0); // first report while tracking: emitted whatever byte 12 holds
        status(1, 0);
        status(0, 1); // cable: says nothing of a keyboard behind a receiver
        status(1, 0);
        status(1, 1);
        status(1, 0);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0), (QList<QVariant>{0, "emulated:ZK75W:1", "ZK75W"}));
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
        QCOMPARE(spy.at(2).at(0).toInt(), 0);
    }

    // A receiver's status answer cut on the line or garbled tells nothing: no battery, no
    // keyboard status, nothing remembered. The first whole answer reports the keyboard
    // behind the receiver, once.
    void receiverStatusReadWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("length");
        const QByteArray whole = report({{1, 0x01}, {5, 1}, {10, 90}, {11, 1}, {12, 0}});
        QTest::newRow("read cut after 11 bytes") << whole.left(11) << 11;
        QTest::newRow("read cut after 12 bytes") << whole.left(12) << 12;
        QTest::newRow("read cut after 63 bytes") << whole.left(63) << 63;
        QTest::newRow("zero from byte 11 on") << report({{1, 0x01}, {5, 1}, {10, 90}}) << 64;
        QTest::newRow("byte 11 garbled") << report({{1, 0x01}, {5, 1}, {10, 90}, {11, 0x81}}) << 64;
        QByteArray noise(64, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 151 + 17) & 0xFF);
        noise[1] = 0x01;
        QTest::newRow("garbled") << noise << 64;
    }
    void receiverStatusReadWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        DDeviceKeyboardLink link;
        hidStructInfoAll receiver = deviceRecord("ZK75W", "emulated:ZK75W@receiver:1");
        receiver.is24G = 1;
        link.openHid(0, receiver);
        link.setDongleTracking(1);
        AllSignals spies(&link);
        link.onHidDataArrived(bytes, length, 0);
        QCOMPARE(spies.fired(), QStringList());
        QCOMPARE(link.receiverKeyboardStatus(), int(DDeviceKeyboardLink::ReceiverKeyboardAway));

        const QByteArray whole = report({{1, 0x01}, {5, 1}, {10, 90}, {11, 1}, {12, 0}});
        link.onHidDataArrived(whole, 64, 0);
        link.onHidDataArrived(whole, 64, 0);
        QCOMPARE(spies.fired(), (QStringList{"sigSendChargingStatusAndElectricity(0,90,1,0,)",
                                             "sigSendChargingStatusAndElectricity(0,90,1,0,)",
                                             "sigDongleStatus(0,emulated:ZK75W@receiver:1,ZK75W)",
                                             "sigTheKeyboardModeChanged(0)"}));
        QCOMPARE(link.receiverKeyboardStatus(), int(DDeviceKeyboardLink::ReceiverKeyboardThere));
    }

    void sideListSetsReadyMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("sidePresent");
        QTest::newRow("empty side list") << report({{1, 0x02}, {6, 0xA5}}) << false;
        QTest::newRow("side modes") << report({{1, 0x02}, {6, 0}, {7, 1}, {8, 0xA5}, {9, 3}, {10, 5}}) << true;
    }
    void sideListSetsReadyMark()
    {
        QFETCH(QByteArray, bytes);
        DDeviceKeyboardLink link;
        CurrentKeyboard current;
        current.select(&link);
        QSignalSpy reported(&current, &CurrentKeyboard::lightSupportChanged);
        link.onHidDataArrived(bytes, 64, 0);
        QVERIFY(link.isReady());
        QCOMPARE(reported.count(), 1);
        QTEST(current.hasSideLights(), "sidePresent");
    }

    // A repeated map replaces the positions: they never grow with the reports.
    void fnKeyPositionsReplace()
    {
        DDeviceKeyboardLink link;
        const QByteArray fn = report({{1, 0x0E}, {6 + 3, 0x03}});
        link.onHidDataArrived(fn, 64, 0);
        link.onHidDataArrived(fn, 64, 0);
        QCOMPARE(link.getFnKeyPositions(), (QList<FnKeyPosition> { {0, 3}, {1, 3} }));
        link.onHidDataArrived(report({{1, 0x0E}, {6 + 5, 0x20}}), 64, 0);
        QCOMPARE(link.getFnKeyPositions(), (QList<FnKeyPosition> { {5, 5} }));
    }

    void hallEffect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trigger levels") << report({{1, 0x21}, {6, 4}, {7, 39}}) << "values;levels 39";
        QTest::newRow("report rate") << report({{1, 0x21}, {6, 9}, {7, 8}}) << "values;rate 8";
        QTest::newRow("debounce") << report({{1, 0x21}, {6, 10}, {7, 3}}) << "values;debounce 3";
        QTest::newRow("live travel") << report({{1, 0x21}, {6, 1}, {7, 5}, {8, 21}, {9, 17}}) << "travel 5,21,17";
        QTest::newRow("live travel row out of range") << report({{1, 0x21}, {6, 1}, {7, 6}, {8, 0}, {9, 17}}) << "";
        QTest::newRow("live travel column out of range") << report({{1, 0x21}, {6, 1}, {7, 0}, {8, 22}, {9, 17}}) << "";
        QTest::newRow("calibration") << report({{1, 0x21}, {6, 7}, {7, 2}}) << "calibration 2";
        QTest::newRow("back info") << report({{1, 0x21}, {6, 5}, {7, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 5}})
                                   << "back 1,2,3,4,5";
        QTest::newRow("all keys, status 0") << report({{1, 0x21}, {6, 8}, {7, 0}, {8, 0x01}, {29, 0x20}})
                                            << "all 0 {0:1,21:32}";
        QTest::newRow("all keys, status 2 empties") << report({{1, 0x21}, {6, 8}, {7, 2}, {8, 0x01}}) << "all 2 {}";
        QTest::newRow("all keys, bits 6 and 7 are no rows") << report({{1, 0x21}, {6, 8}, {7, 1}, {8, 0x41}, {9, 0x80}})
                                                            << "all 1 {0:1}";
        QTest::newRow("all keys, final status with bit 7") << report({{1, 0x21}, {6, 8}, {7, 0}, {10, 0xA2}})
                                                           << "all 0 {2:34}";
        QTest::newRow("unknown sub-code") << report({{1, 0x21}, {6, 3}, {7, 1}}) << "";
        QTest::newRow("selection sub-code") << report({{1, 0x21}, {6, 2}, {7, 1}}) << "";
        QTest::newRow("defaults sub-code") << report({{1, 0x21}, {6, 6}, {7, 1}}) << "";
    }
    // The link keeps its keyboard's answers and says so; a current keyboard that is
    // another's has none of them, and the data manager hears of them only through the
    // current keyboard (the device page decides which one that is).
    void hallEffect()
    {
        QFETCH(QByteArray, bytes);
        DDataManager *data = DDataManager::getInstance();
        DDeviceKeyboardLink other;
        CurrentKeyboard current;
        current.select(&other);
        QSignalSpy bus(data, &DDataManager::sigBackDynamicDisplaySensitivityNum);
        QSignalSpy busCalibration(data, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
        QStringList seen;
        DDeviceKeyboardLink link;
        connect(&link, &DDeviceKeyboardLink::sigHallEffectValuesChanged, this, [&] { seen << "values"; });
        connect(&link, &DDeviceKeyboardLink::sigKeyTravel, this,
                [&](int x, int y, int n) { seen << QString("travel %1,%2,%3").arg(x).arg(y).arg(n); });
        connect(&link, &DDeviceKeyboardLink::sigKeyCalibrationStatus, this,
                [&](int s) { seen << QString("calibration %1").arg(s); });
        connect(&link, &DDeviceKeyboardLink::sigKeyConfigBack, this, [&](int a, int b, int d, int e, int f) {
            seen << QString("back %1,%2,%3,%4,%5").arg(a).arg(b).arg(d).arg(e).arg(f);
        });
        connect(&link, &DDeviceKeyboardLink::sigAllKeysCalibrationStatus, this, [&](int s) {
            QStringList cols;
            const QMap<int, int> map = link.getAllKeysCalibrationMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                cols << QString("%1:%2").arg(it.key()).arg(it.value());
            seen << QString("all %1 {%2}").arg(s).arg(cols.join(','));
        });
        link.onHidDataArrived(bytes, 64, 0);
        const HallEffectValues values = link.getHallEffectValues();
        if (values.triggerLevelCount)
            seen << QString("levels %1").arg(values.triggerLevelCount);
        if (values.keyRateOfReturnNum)
            seen << QString("rate %1").arg(values.keyRateOfReturnNum);
        if (values.keyAntiShakeNum)
            seen << QString("debounce %1").arg(values.keyAntiShakeNum);
        QTEST(seen.join(';'), "expected");
        QCOMPARE(current.hallEffectValues().triggerLevelCount, 0);
        QCOMPARE(current.hallEffectValues().keyRateOfReturnNum, 0);
        QCOMPARE(current.hallEffectValues().keyAntiShakeNum, 0);
        QCOMPARE(bus.count() + busCalibration.count(), 0);
    }

    void firstLightSaveEmitsNothing()
    {
        DDeviceKeyboardLink link;
        QSignalSpy spy(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        link.saveLightConfigToProfile(0); // never reported: nothing, not armed
        link.onHidDataArrived(report({{1, 0x07}, {6, 3}, {7, 4}, {8, 2}}), 64, 0);
        QCOMPARE(spy.count(), 0);
        link.saveLightConfigToProfile(0); // first save arms the link and emits nothing
        QCOMPARE(spy.count(), 0);
        link.onHidDataArrived(report({{1, 0x07}, {6, 5}}), 64, 0); // a change made on the keyboard
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QList<QVariant>{0, 5}));
        link.saveLightConfigToProfile(1); // side never reported
        QCOMPARE(spy.count(), 1);
    }

    void profileSwitchAndNothingElse()
    {
        // Without a stored record the type stays "-1": a press does nothing.
        DDeviceKeyboardLink link;
        AllSignals spies(&link);
        link.onHidDataArrived(report({{1, 0x20}, {9, 0x3A}, {10, 1}}), 64, 0);
        QVERIFY(spies.fired().isEmpty());
    }
};

ZEBLIN_TEST_MAIN(TestLinkDispatch)
#include "tst_linkdispatch.moc"
