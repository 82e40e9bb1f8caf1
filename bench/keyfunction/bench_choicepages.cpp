// Speed of the key-function pages chosen from a list, on a profile whose 132 keys all have
// a function: a click on a choice to the record written (p99), and a page load (clear the
// choice, read the record, check its button). Every page of the kind in turn, keys taken
// round the profile.
// Targets: click 16 ms (p99), load 5 ms (p99).

#include "BenchPrograms.h"
#include "BenchTiming.h"
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "device/CurrentKeyboard.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyboardLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DSideLightCustomEventPage.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kKeys = 132;

int usage(int i) { return 4 + i % kKeys; }

} // namespace

int main(int argc, char **argv)
{
    Bench::WidgetHome home;
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QByteArray profile = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
    const QByteArray senior = QFile::encodeName(dir.filePath("SeniorKeyConfig.xml"));
    CZeblinXML_CreateXMLFile(profile.constData());
    CZeblinXML_CreateProFileXmlParentNode(profile.constData(), "1", "Profile1", 0);
    CZeblinXML_SeniorKey_CreateXMLFile(senior.constData());
    CZeblinXML_SeniorKey_CreateProFileXmlParentNode(senior.constData());
    for (int id = 1; id <= 40; ++id) {
        SeniorKeyInfo key;
        std::memset(&key, 0, sizeof key);
        key.id = id;
        key.type = 1;
        std::snprintf(key.name, sizeof key.name, "DKS%d", id);
        CZeblinXML_SeniorKey_AddInfoItem(senior.constData(), 1, key);
    }
    const KeyFunctionStore store(profile.constData(), 1);
    for (int i = 0; i < kKeys; ++i)
        store.write(usage(i), QStringLiteral("K"), 3 + i % 2, 1, 1, QByteArray::number(i % 7));
    CurrentKeyboard current;
    current.setProfile(profile, 1);
    DDataManager *data = DDataManager::getInstance();
    data->setSeniorKeyXmlPath(senior.constData());

    std::vector<std::unique_ptr<RadioFunctionPage>> pages;
    pages.emplace_back(new DHotKeyPage);
    pages.emplace_back(new DMultimediaPage);
    pages.emplace_back(new DMouseKeyPage);
    pages.emplace_back(new DKeyboardLightCustomEventPage);
    pages.emplace_back(new DSideLightCustomEventPage);
    pages.emplace_back(new DKeyConfigFunctionPage);
    for (auto &page : pages) {
        page->applyTheme();
        page->show();
    }

    const int runs = 600;
    Bench::report("radio page load (clear, read, check)", runs, 5, [&](int i) {
        data->setClickedKey(usage(i), QStringLiteral("K"));
        pages[std::size_t(i) % pages.size()]->loadKeyFunction();
    });
    Bench::report(
        "radio click to record written", runs, 16,
        [&](int i) {
            RadioFunctionPage &page = *pages[std::size_t(i) % pages.size()];
            const RadioChoice &choice = page.choices().begin()[(i / 7) % page.choices().count()];
            if (QRadioButton *radio = page.button(choice))
                radio->click();
        },
        [&](int i) {
            data->setClickedKey(usage(i), QStringLiteral("K"));
            pages[std::size_t(i) % pages.size()]->loadKeyFunction();
        });

    DKeyDisablePage disable;
    disable.show();
    QPushButton *ok = disable.findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
    Bench::report(
        "Disable OK to record written", 200, 16, [&](int) { ok->click(); },
        [&](int i) {
            data->setClickedKey(usage(i), QStringLiteral("K"));
            disable.loadKeyFunction();
        });

    DSeniorKeysBindingPage seniorPage;
    seniorPage.show();
    QComboBox *combo = seniorPage.findChild<QComboBox *>(QStringLiteral("comboBox_SeniorKeys"));
    Bench::report("Senior Keys load (40 advanced keys)", 200, 5, [&](int i) {
        data->setClickedKey(usage(i), QStringLiteral("K"));
        seniorPage.loadKeyFunction();
    });
    Bench::report("Senior Keys choice to record written", 200, 16, [&](int i) {
        emit combo->activated(i % combo->count());
    });
    return 0;
}
