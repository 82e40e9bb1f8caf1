// Key-assignment tab speed on the ZK98S layout with every key of the profile assigned:
// building the tab (its 15 pages, the on-screen keyboards among them), a key picked on the
// keyboard picture until its page has loaded, and one save through the pages' save helper.
// Prints median, p95 and p99 in milliseconds.
// Targets: construction 100 ms (offscreen), pick to page 16 ms p99, save 16 ms p99.

#include "BenchPrograms.h"
#include "BenchTiming.h"
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

class SavingPage : public KeyFunctionPage
{
public:
    SavingPage() : KeyFunctionPage(KeyPageCode::Remap) {}
    bool save(int target) { return saveKeyFunction(KeyFunctionType::Remap, 1, 1, QByteArray::number(target)); }
};

} // namespace

int main(int argc, char **argv)
{
    Bench::WidgetHome home;
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("profile.xml"));
    CZeblinXML_CreateXMLFile(path.constData());
    CZeblinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    CurrentKeyboard current;
    current.setProfile(path, 1);
    current.setHeavyPressPath(path);
    DDataManager *data = DDataManager::getInstance();

    hidStructInfoAll device;
    std::memset(&device, 0, sizeof(device));
    qstrncpy(device.modelName, "ZK98S", sizeof(device.modelName));
    hidDeviceJoinFrame frame;
    frame.loadKeyboard(device);
    const QList<keyboardButCustom *> keys = KeyboardViewKeys::instance()->getKeyButtonList();

    // every key assigned, the types spread over the pages
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 19, 25, 30};
    const KeyFunctionStore store = KeyFunctionStore::currentLayer();
    int n = 0;
    for (keyboardButCustom *key : keys)
        store.write(key->getKeyDec(), key->getKeyCharacter(), types[n++ % 12], 1, 1, "4");

    std::vector<std::unique_ptr<DCustomKeysPage>> hosts;
    Bench::report("tab construction (15 pages)", 10, 100, [&](int) { hosts.emplace_back(new DCustomKeysPage); });
    DCustomKeysPage *host = hosts.front().get();
    host->setCurrentKeyboard(&current);
    host->show();

    Bench::report("key picked to page loaded", 400, 16, [&](int i) {
        keyboardButCustom *key = keys.at(i % keys.size());
        data->setClickedKey(key->getKeyDec(), key->getKeyCharacter());
    });

    SavingPage page;
    data->setClickedKey(keys.first()->getKeyDec(), keys.first()->getKeyCharacter());
    page.loadKeyFunction();
    Bench::report("one save through the helper", 400, 16, [&](int i) { page.save(4 + i % 20); });
    std::printf("%d keys assigned\n", int(keys.size()));
    return 0;
}
