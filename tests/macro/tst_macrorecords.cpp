// Macro records and the macro export file without the dialog: marks, the field writer, the
// open-press table, the export document and the checks and normalisation of import files.
#include "ZeblinTestMain.h"

#include "app/keyfunction/KeyRecord.h"
#include "macro/MacroExportFile.h"
#include "macro/MacroRecords.h"

namespace {

MacroEventItem ev(const QString &mark, const QString &operate = QStringLiteral("down"))
{
    return MacroRecords::makeEvent(mark, QStringLiteral("0"), QStringLiteral("key"), QStringLiteral("4"),
                                   QStringLiteral("A"), operate);
}

QStringList describe(const std::vector<MacroEventItem> &events)
{
    QStringList out;
    for (const MacroEventItem &e : events)
        out << QStringList{QString::fromLatin1(KeyRecord::text(e.mark)), QString::fromLatin1(KeyRecord::text(e.delay)),
                           QString::fromLatin1(KeyRecord::text(e.type)), QString::fromLatin1(KeyRecord::text(e.keyCode)),
                           QString::fromUtf8(KeyRecord::text(e.codeName)),
                           QString::fromLatin1(KeyRecord::text(e.operateExplain))}
                   .join(QLatin1Char('|'));
    return out;
}

QByteArray importFile(const QString &name)
{
    QFile f(QStringLiteral(ZEBLIN_MACRO_IMPORT_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestMacroRecords : public QObject
{
    Q_OBJECT
private slots:
    void nextMarkAndPressCount()
    {
        QCOMPARE(MacroRecords::nextMark({}), 0);
        QCOMPARE(MacroRecords::nextMark({ev("3"), ev("3", "up"), ev("12"), ev("12", "up")}), 13);
        QCOMPARE(MacroRecords::nextMark({ev("x")}), 1); // not a number: counts as 0
        QCOMPARE(MacroRecords::nextMark({ev("2147483647")}), 2147483647);
        QCOMPARE(MacroRecords::pressCount({ev("1"), ev("1", "up"), ev("2")}), 2);
    }

    void writerCutsWholeCharacters()
    {
        // 62 ASCII bytes, then a two-byte character that does not fit before the terminator.
        const QString name = QString(62, QLatin1Char('a')) + QStringLiteral("\u00e9");
        const MacroEventItem e = MacroRecords::makeEvent("1", "0", "key", "4", name, "down");
        QCOMPARE(KeyRecord::text(e.codeName), QByteArray(62, 'a'));
        const QString fits = QString(61, QLatin1Char('a')) + QStringLiteral("\u00e9");
        QCOMPARE(QString::fromUtf8(KeyRecord::text(MacroRecords::makeEvent("1", "0", "key", "4", fits, "down").codeName)), fits);
        // A mark of 70 digits keeps 63; the record is zero past every text.
        const MacroEventItem longMark = MacroRecords::makeEvent(QString(70, QLatin1Char('7')), "", "", "", "", "");
        QCOMPARE(KeyRecord::text(longMark.mark).size(), 63);
        QCOMPARE(longMark.delay[0], '\0');
    }

    void openPressesPairAsRecording()
    {
        MacroRecords::OpenPresses open;
        using P = MacroRecords::OpenPresses;
        open.down(P::pressKey(false, 4, true), 1);
        open.down(P::pressKey(true, MacroRecords::RightDown, true), 2);
        QCOMPARE(open.up(P::pressKey(true, MacroRecords::RightUp, false)), 2);
        QCOMPARE(open.up(P::pressKey(true, MacroRecords::RightUp, false)), -1);
        QCOMPARE(open.up(P::pressKey(false, 5, false)), -1);
        QCOMPARE(open.up(P::pressKey(false, 4, false)), 1);
        QVERIFY(open.isEmpty());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("export plain") << "e:Macro3" << "Macro3.xml";
        QTest::newRow("export slash") << "e:../x" << ".._x.xml";
        QTest::newRow("export empty") << "e:" << "Macro5.xml";
        QTest::newRow("export dot") << "e:." << "Macro5.xml";
        QTest::newRow("export dotdot") << "e:.." << "Macro5.xml";
        QTest::newRow("import dots") << "i:/tmp/a.b/my.macro.xml" << "my";
        QTest::newRow("import no dot") << "i:/tmp/plain" << "plain";
        QTest::newRow("import leading dot") << "i:/tmp/.xml" << "";
        QTest::newRow("import line breaks") << QStringLiteral("i:/tmp/a\nb\r\nc\rd\u2028e\u0085f.xml")
                                            << "a b c d e f";
    }
    void fileNames()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString arg = input.mid(2);
        QCOMPARE(input.startsWith('e') ? MacroExportFile::exportFileName(arg, QStringLiteral("5"))
                                       : MacroExportFile::importName(arg),
                 expected);
    }

    void exportEscapesAndReadsBack()
    {
        const std::vector<MacroEventItem> events{
            MacroRecords::makeEvent("1", "5", "key", "4", QStringLiteral("\"<&>\u00c4"), "down"),
            MacroRecords::makeEvent("1", "6", "key", "4", QStringLiteral("\"<&>\u00c4"), "up")};
        const QByteArray doc = MacroExportFile::write("1", QStringLiteral("a\"b<"), events);
        QVERIFY(doc.contains("name=\"a&quot;b&lt;\""));
        std::vector<MacroEventItem> back;
        QVERIFY(MacroExportFile::read(doc, back));
        QCOMPARE(describe(back), describe(events));
        // An empty macro is one empty "macro" element.
        QVERIFY(MacroExportFile::write("2", "E", {}).contains("    <macro index=\"2\" name=\"E\"/>\n"));
    }

    void importRefusesHostileFiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"not-well-formed.xml", "dtd.xml", "type-unknown.xml", "direction-unknown.xml",
                                 "keycode-not-integer.xml", "keycode-missing.xml", "keycode-unknown.xml",
                                 "mouse-code-outside.xml", "mouse-code-direction.xml", "delay-negative.xml",
                                 "delay-not-number.xml", "too-many-presses.xml"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void importRefusesHostileFiles()
    {
        QFETCH(QString, file);
        const QByteArray bytes = importFile(file);
        QVERIFY(!bytes.isEmpty());
        std::vector<MacroEventItem> events{ev("1")};
        QVERIFY(!MacroExportFile::read(bytes, events));
        QVERIFY(events.empty());
    }

    void importLimits()
    {
        std::vector<MacroEventItem> events;
        QVERIFY(MacroExportFile::read(importFile("twenty-presses.xml"), events));
        QCOMPARE(int(events.size()), 40);
        // Over 1 MiB is not read, whatever it holds.
        QByteArray big = importFile("twenty-presses.xml");
        big.insert(big.indexOf("<Parameters"), "<!--" + QByteArray(int(MacroExportFile::maxImportBytes), ' ') + "-->\n");
        QVERIFY(!MacroExportFile::read(big, events));
        // No events at all is an empty macro.
        QVERIFY(MacroExportFile::read("<?xml version=\"1.0\"?><Parameters/>", events));
        QVERIFY(events.empty());
    }

    void importNormalises()
    {
        std::vector<MacroEventItem> events;
        QVERIFY(MacroExportFile::read(importFile("normalised.xml"), events));
        QCOMPARE(describe(events), QStringList({
                                       "1|0|key|4|A|down",
                                       "1|0|key|4|A|up",
                                       "2|65535|mouse|516|Right Click|down",
                                       "3|7|key|-1|" + QString(63, QLatin1Char('N')) + "|down",
                                       "2|3|mouse|517|Right Click|up",
                                   }));
    }
};

ZEBLIN_TEST_MAIN_CORE(TestMacroRecords)
#include "tst_macrorecords.moc"
