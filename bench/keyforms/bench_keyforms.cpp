// Form key pages speed, on a profile whose three layer files have every key assigned and
// ten bound macro copies of 62 events each. Prints the median and 99th percentile, in
// milliseconds, of:
// - a macro-page save that makes a copy: the key moves to a macro no other key plays
//   (count the carriers, replace the copy, delete and add the key's record);
// - a macro-page count keystroke (count the carriers, delete and add the record);
// - a keystroke in a text of 5,000 units, the limit check included (dropped at the limit,
//   one typed below it and a Backspace at the limit), and the limit check alone.
// Targets: macro saves 16 ms, text keystroke 2 ms.

#include "BenchPrograms.h"
#include "BenchTiming.h"
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "device/CurrentKeyboard.h"
#include "devicePage/keyFunction/pages/DKeyWithTextPage.h"
#include "devicePage/keyFunction/pages/DMacroCmdPage.h"
#include "devicePage/keyFunction/pages/KeyTextLimit.h"
#include "macro/MacroRecords.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kKeys = 132;

} // namespace

int main(int argc, char **argv)
{
    Bench::WidgetHome home;
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QByteArray macroFile = QFile::encodeName(dir.filePath("appMacro.xml"));
    CZeblinXML_CreateXMLFile(macroFile.constData());
    const std::vector<MacroEventItem> events = Bench::keyPresses(31);
    for (int m = 1; m <= 12; ++m) {
        const QByteArray index = QByteArray::number(m);
        CZeblinXML_CreateMacroXmlParentNode(macroFile.constData(), index.constData(), "Macro" + index);
        CZeblinXML_AddKeyOrMouseEventItem(macroFile.constData(), events, index.constData());
    }
    QByteArray layers[3];
    const char *names[] = {"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml"};
    for (int layer = 0; layer < 3; ++layer) {
        layers[layer] = QFile::encodeName(dir.filePath(QLatin1String(names[layer])));
        const char *p = layers[layer].constData();
        CZeblinXML_CreateXMLFile(p);
        CZeblinXML_CreateProFileXmlParentNode(p, "1", "Profile1", 0);
        for (int m = 1; m <= 10; ++m) {
            const QByteArray index = QByteArray::number(m);
            CZeblinXML_AddProFileBindMacroItem(p, "1", events, index.constData(), "Macro" + index);
        }
        for (int k = 0; k < kKeys; ++k) {
            const QByteArray key = QByteArray::number(4 + k);
            const QByteArray macro = QByteArray::number(1 + k % 10);
            if (k % 3 == 0)
                CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", key.constData(), "K", "1", "1", "1", macro.constData());
            else
                CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", key.constData(), "K", "6", "1", "1",
                                                          QByteArray(200, 'x').constData());
        }
    }
    CurrentKeyboard current;
    current.setProfile(layers[0], 1);
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(0);
    data->setMacroXmlPath(macroFile.constData());
    data->setClickedKey(4, QStringLiteral("A"));

    DMacroCmdPage macro;
    macro.show();
    macro.loadKeyFunction();
    auto *list = macro.findChild<QComboBox *>("comboBox_Macro");
    // Macros 11 and 12 are played by no other key: every move makes a copy.
    Bench::report("macro page: move to an unbound macro (copy)", 200, 16, [&](int i) {
        const int entry = 10 + i % 2;
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    });
    macro.findChild<QRadioButton *>("radioButton_playMany")->click();
    auto *count = macro.findChild<QLineEdit *>("lineEdit_playMany");
    count->setFocus();
    Bench::report("macro page: count keystroke", 200, 16, [&](int i) {
        count->setText(QString());
        QTest::keyClick(count, Qt::Key(Qt::Key_1 + i % 9));
    });

    data->setClickedKey(5, QStringLiteral("B"));
    DKeyWithTextPage text;
    text.show();
    text.loadKeyFunction();
    auto *editor = text.findChild<QTextEdit *>("textEdit_keyText");
    QString words;
    while (words.size() < 5000)
        words += QStringLiteral("good game well played ");
    editor->setPlainText(words.left(5000));
    editor->moveCursor(QTextCursor::End);
    Bench::report("text page: keystroke at 5,000 units (dropped)", 500, 2, [&](int) { QTest::keyClick(editor, Qt::Key_B); });
    const QString full(5000, QLatin1Char('a'));
    Bench::report("text limit check alone at 5,001 units", 500, 2, [&](int) {
        volatile int n = KeyTextLimit::overflow(full + QLatin1Char('b'), 5001).count;
        (void)n;
    });
    // One keystroke a run: the typed letter, then the Backspace that takes it out again,
    // each timed alone (the other one runs untimed before or after it).
    editor->textCursor().deletePreviousChar();
    const auto typeB = [&] { QTest::keyClick(editor, Qt::Key_B); };
    const auto backspace = [&] { QTest::keyClick(editor, Qt::Key_Backspace); };
    Bench::report("text page: keystroke at 4,999 units (typed)", 500, 2, typeB, nullptr, backspace);
    Bench::report("text page: Backspace at 5,000 units", 500, 2, backspace, typeB);
    return 0;
}
