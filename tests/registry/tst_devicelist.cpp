// The device list: entries' texts, pictures and marks, and the list of the running window
// with two emulated keyboards (ZEBLIN_EMULATE), saved as a picture when ZEBLIN_SHOT_DIR
// is set.

#include "RegistryFixture.h"
#include "ZeblinTestMain.h"

#include <QDir>
#include <QImage>

using namespace RegistryTest;

namespace {

hidStructInfoAll record(const char *model, int connected, int is24G, const char *product = "Zeblin product")
{
    hidStructInfoAll info {};
    hidRecordSetText(info.modelName, model, qstrlen(model));
    hidRecordSetText(info.likeName, model, qstrlen(model));
    hidRecordSetText(info.productName, product, qstrlen(product));
    info.isConnected = connected;
    info.is24G = is24G;
    return info;
}

} // namespace

class TestDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the emulator exists: it plugs what this lists.
        qputenv("ZEBLIN_EMULATE", "ZK87:00000000000000000000000000000087,ZK98S:00000000000000000000000000000098");
        DDataManager::getInstance();
        DMainWidget::setExitFunction([](int) {});
    }

    void suffix_data()
    {
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("is24G");
        QTest::addColumn<QString>("text");
        QTest::newRow("usb") << 1 << 0 << QStringLiteral("ZK87(USB)");
        QTest::newRow("2.4G present") << 1 << 1 << QStringLiteral("ZK87(2.4G)");
        QTest::newRow("receiver alone") << 0 << 1 << QStringLiteral("ZK87(OffLine)");
        QTest::newRow("offline model") << 0 << 0 << QStringLiteral("ZK87(OffLine)");
    }
    void suffix()
    {
        QFETCH(int, connected);
        QFETCH(int, is24G);
        QFETCH(QString, text);
        QWidget panel;
        panel.show();
        auto *entry = new DDeviceListItem(&panel);
        entry->setHidInfo(record("ZK87", connected, is24G));
        QCOMPARE(entryName(entry), text);
        QCOMPARE(entry->getOnlineState(), connected);
        QCOMPARE(entry->isVisible(), connected == 1); // the list shows only online entries
        QCOMPARE(entry->size(), QSize(190, 140));
    }

    void entryShowsPictureAndProductName()
    {
        DDeviceListItem entry;
        entry.setHidInfo(record("ZK98S", 1, 0));
        auto *picture = entry.findChild<QLabel *>(QStringLiteral("label_DeviceImage"));
        auto *product = entry.findChild<QLabel *>(QStringLiteral("label_ProductName"));
        const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        QVERIFY(shown.width() <= 186 && shown.height() <= 136);
        QCOMPARE(product->text(), QStringLiteral("Zeblin product"));
        QVERIFY(!product->isHidden());

        entry.setHidInfo(record("NoSuchModel", 1, 0, ""));
        QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(product->isHidden());
    }

    // Every model's picture fills the entry's width or height; a long name stays inside it.
    void everyModelFitsTheEntry_data()
    {
        QTest::addColumn<QString>("model");
        for (const char *model : {"ZK87", "ZK75W", "ZM68HE", "ZK98S"})
            QTest::newRow(model) << QString::fromLatin1(model);
    }
    void everyModelFitsTheEntry()
    {
        QFETCH(QString, model);
        DDeviceListItem entry;
        const QByteArray name = (model + QStringLiteral(" Wireless")).toLatin1();
        hidStructInfoAll info = record(model.toLatin1().constData(), 1, 1);
        hidRecordSetText(info.likeName, name.constData(), size_t(name.size()));
        entry.setHidInfo(info);
        const QPixmap shown = entry.findChild<QLabel *>(QStringLiteral("label_DeviceImage"))->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        QVERIFY2(shown.width() >= 180 || shown.height() >= 130, qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        auto *label = entry.findChild<QLabel *>(QStringLiteral("label_DeviceName"));
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= entry.width(), qPrintable(label->text() + QString::number(QFontMetrics(label->font()).horizontalAdvance(label->text())) + label->font().toString()));
    }

    void selectionAndClick()
    {
        DDeviceListItem entry;
        entry.setHidInfo(record("ZK87", 1, 0));
        auto *frame = entry.findChild<QFrame *>(QStringLiteral("frame_DeviceImageBg"));
        static QStringList cssWarnings;
        cssWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (m.contains(QLatin1String("QCssParser")))
                cssWarnings << m;
        });
        entry.show();
        entry.setSelected(true);
        QVERIFY(frame->styleSheet().contains(QLatin1String(",255); }")));
        entry.grab(); // parses the sheets
        entry.setOnlineState(0); // an offline entry loses its mark
        QVERIFY(!entry.isSelected());
        QVERIFY(frame->styleSheet().contains(QLatin1String(",0); }")));
        entry.setHidInfo(record("ZK87", 1, 0));
        entry.grab();
        qInstallMessageHandler(previous);
        QVERIFY2(cssWarnings.isEmpty(), qPrintable(cssWarnings.join(QLatin1Char('\n'))));

        QSignalSpy clicked(&entry, &DDeviceListItem::sigHidItemMouseClicked);
        QTest::mousePress(&entry, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1); // offline entries raise it too; the page refuses them
        QCOMPARE(hidRecordText(clicked.first().first().value<hidStructInfoAll>().modelName), QStringLiteral("ZK87"));
    }

    void windowListsBothEmulatedKeyboards()
    {
        Window w;
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        QVERIFY(w.waitEnumerated());
        QTRY_COMPARE_WITH_TIMEOUT(w.shownEntries().size(), 2, 10000);
        QStringList names;
        for (DDeviceListItem *entry : w.shownEntries())
            names << entryName(entry);
        QVERIFY2(names.size() == 2 && names.at(0).endsWith(QLatin1String("(USB)"))
                     && names.at(1).endsWith(QLatin1String("(USB)")),
                 qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY(w.shownEntries().first()->isSelected());
        REGISTRY_VERIFY_INVARIANTS(w);

        QTest::qWait(300);
        const QImage shot = w.window->grab().toImage();
        QVERIFY(!shot.isNull());
        const QByteArray dir = qgetenv("ZEBLIN_SHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/registry-device-list.png")));
        }
    }
};

ZEBLIN_TEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
