// The profile files of a keyboard on real store files: the folder and its first-time
// defaults, create/delete limits, export and import, the export file name, the choice and
// the content of the default custom-light presets.
#include "ZeblinTestMain.h"

#include "DDeviceKeyboardLink.h"
#include "profiles/DKeyboardProfiles.h"
#include "sdk/ZeblinModelCatalog.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>

using Outcome = DKeyboardProfiles::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {

const QString kSerial = QStringLiteral("0123456789abcdef0123456789abcdef");

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList indexes(const QByteArray &path)
{
    QStringList out;
    for (const IndexNamePair &p : DKeyboardProfiles::listProfiles(path))
        out << QString::fromStdString(p.index);
    return out;
}

QStringList names(const QByteArray &path)
{
    QStringList out;
    for (const IndexNamePair &p : DKeyboardProfiles::listProfiles(path))
        out << QString::fromStdString(p.name);
    return out;
}

// A profile file holding profiles with these indexes (names "P<i>"), the first current.
QByteArray fileWithProfiles(const QString &folder, const QString &name, const QList<int> &profileIndexes)
{
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
    QFile::remove(QFile::decodeName(path));
    if (!CZeblinXML_CreateXMLFile(path.constData()))
        return QByteArray();
    for (int i : profileIndexes) {
        const QByteArray idx = QByteArray::number(i);
        if (!CZeblinXML_CreateProFileXmlParentNode(path.constData(), idx.constData(), "P" + idx, 0))
            return QByteArray();
    }
    if (!profileIndexes.isEmpty())
        CZeblinXML_ModifyXMLFileProfileIndex(path.constData(), profileIndexes.first());
    return path;
}

// The (row, column) -> key code table of a model's layout description.
QMap<QPair<int, int>, int> layoutKeys(const QString &model)
{
    QMap<QPair<int, int>, int> keys;
    QFile f(QStringLiteral(":/images/configDir/KeyInfo_%1.config").arg(model));
    if (!f.open(QIODevice::ReadOnly))
        return keys;
    // The descriptions write zero as "00"; make them plain JSON first.
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QRegularExpression(QStringLiteral(":\\s*0+(\\d)")), QStringLiteral(": \\1"));
    const QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();
    for (int row = 0; row < 6; ++row) {
        const QJsonArray cells = root.value(QStringLiteral("EveryKeyInfo_Row0%1").arg(row + 1)).toArray();
        for (int column = 0; column < cells.size(); ++column) {
            const QJsonObject key = cells.at(column).toObject();
            if (key.value(QStringLiteral("Dec")).toInt() != 0 && key.value(QStringLiteral("PosX")).toInt() >= 0)
                keys.insert({ row, column }, key.value(QStringLiteral("Dec")).toInt());
        }
    }
    return keys;
}

} // namespace

class TestKeyboardProfiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString root() const { return m_dir.path(); }
    QString freshFolder(const QString &name) const
    {
        const QString folder = root() + QLatin1Char('/') + name;
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void firstTimeFilesHoldTheDefaults_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("heavyPress");
        QTest::addColumn<int>("node0Items");
        QTest::newRow("ZK87, plain preset") << "ZK87" << false << 34;
        QTest::newRow("ZM68HE, heavy-press file too") << "ZM68HE" << true << 44;
    }
    void firstTimeFilesHoldTheDefaults()
    {
        QFETCH(QString, model);
        QFETCH(bool, heavyPress);
        QFETCH(int, node0Items);
        const ModelEntry *entry = ModelCatalog::instance().find(model);
        QVERIFY(entry);
        const QString folder = DKeyboardProfiles::profileFolder(root() + "/first", model, kSerial);
        QCOMPARE(folder, root() + "/first/" + model + "/" + kSerial);
        const QString resource = DKeyboardProfiles::customLightResourceName(entry->layoutNumber, model);

        bool ok = false;
        const QStringList created = DKeyboardProfiles::createMissingFiles(folder, heavyPress, resource, false, &ok);
        QVERIFY(ok);
        QCOMPARE(created.size(), heavyPress ? 3 : 2);
        QCOMPARE(QFileInfo::exists(folder + "/appProfile_Magnetic.xml"), heavyPress);

        for (int layer = 0; layer < 2; ++layer) {
            const QByteArray path = QFile::encodeName(folder + DKeyboardProfiles::layerFileName(layer));
            QCOMPARE(indexes(path), QStringList { "1" });
            QCOMPARE(names(path), QStringList { "Profile1" });
            QCOMPARE(DKeyboardProfiles::currentProfile(path), 1);
            for (int target = 0; target < 3; ++target) {
                colorInfoData rec {};
                QVERIFY(CZeblinXML_SelectProfileColorDataInfo(path.constData(), "1", target, 2, &rec));
                const colorInfoData want = DKeyboardProfiles::defaultLightRecord(target);
                QVERIFY(std::memcmp(&rec, &want, sizeof rec) == 0);
                QCOMPARE(rec.topColorR, 255);
                QCOMPARE(rec.ledBrightness, 3);
                QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", target), 2);
            }
            std::vector<CustomLightNode> nodes;
            QVERIFY(CZeblinXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes));
            QCOMPARE(int(nodes.size()), 5);
            const char *wantNames[5] = { "Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5" };
            for (int n = 0; n < 5; ++n) {
                QCOMPARE(QByteArray(nodes[n].index), QByteArray::number(n));
                QCOMPARE(QByteArray(nodes[n].name), QByteArray(wantNames[n]));
                QCOMPARE(QByteArray(nodes[n].isUsing), QByteArray(n < 2 ? "Using" : "UnUsing"));
                QCOMPARE(nodes[n].usingFlagIndex, n < 2 ? n : -1);
                std::vector<CustomLightItem> items;
                QVERIFY(CZeblinXML_ProFileCustomLightInfoSelectAll(path.constData(), "1",
                                                                   QByteArray::number(n).constData(), &items));
                QCOMPARE(int(items.size()), n == 0 ? node0Items : n == 1 ? 8 : 0);
                for (const CustomLightItem &item : items) {
                    QCOMPARE(item.transparentNum, 128);
                    QCOMPARE(QColor(item.colorR, item.colorG, item.colorB), n == 0 ? QColor(Qt::blue) : QColor(Qt::red));
                }
            }
        }
        if (heavyPress) {
            const QByteArray heavy = QFile::encodeName(folder + "/appProfile_Magnetic.xml");
            QCOMPARE(names(heavy), QStringList { "Profile1" });
            std::vector<CustomLightNode> nodes;
            CZeblinXML_SelectProFileCustomLightAllNodes(heavy.constData(), "1", &nodes);
            QVERIFY(nodes.empty());
            QVERIFY(!CZeblinXML_IsProFileAlreadyHaveLightInfo(heavy.constData(), "1", 0, 2));
        }

        // A second selection creates nothing and keeps each file's current profile.
        const QByteArray fn = QFile::encodeName(folder + "/appProfile_FN.xml");
        QCOMPARE(DKeyboardProfiles::createProfile(fn, resource, false), Outcome::Created);
        QVERIFY(CZeblinXML_ModifyXMLFileProfileIndex(fn.constData(), 2));
        const QByteArray before = fileHash(QFile::decodeName(fn));
        QVERIFY(DKeyboardProfiles::createMissingFiles(folder, heavyPress, resource, false, &ok).isEmpty());
        QVERIFY(ok);
        QCOMPARE(fileHash(QFile::decodeName(fn)), before);
        QCOMPARE(DKeyboardProfiles::currentProfile(fn), 2);
    }

    void lightSynchronizeIsStoredWhenSet()
    {
        const QString folder = freshFolder("sync/ZK87/s");
        bool ok = false;
        DKeyboardProfiles::createMissingFiles(folder, false, "customLightDefaultConfig.xml", true, &ok);
        QVERIFY(ok);
        QFile f(folder + "/appProfile_Default.xml");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("<lightSync status=\"1\""));
    }

    void noFolderWithoutSerialNumber()
    {
        QVERIFY(DKeyboardProfiles::profileFolder(root(), "ZK87", QString()).isEmpty());
        bool ok = true;
        QVERIFY(DKeyboardProfiles::createMissingFiles(QString(), false, QString(), false, &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(!QDir(root() + "/ZK87").exists());
        // A serial that looks like a path stays inside the model folder.
        const QString folder = DKeyboardProfiles::profileFolder(root(), "ZK87", "../../etc/passwd/.x");
        QCOMPARE(QFileInfo(folder).absolutePath(), root() + "/ZK87");
    }

    void pathsThatDoNotFitAreRefused()
    {
        const QString longFolder = root() + QLatin1Char('/') + QString(240, QLatin1Char('d'));
        bool ok = true;
        DKeyboardProfiles::createMissingFiles(longFolder, false, QString(), false, &ok);
        QVERIFY(!ok);
        QVERIFY(!QFileInfo::exists(longFolder + "/appProfile_Default.xml"));
        QVERIFY(DKeyboardProfiles::storePath(longFolder + "/appProfile_Default.xml").isEmpty());
    }

    void createTakesTheLastIndexPlusOne_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("1 2 5 -> 6") << QList<int> { 1, 2, 5 } << Outcome::Created << QStringList { "1", "2", "5", "6" };
        QTest::newRow("ten refused") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << Outcome::Maximum
                                     << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" };
        QTest::newRow("listed in index order") << QList<int> { 3, 2 } << Outcome::Created << QStringList { "2", "3", "4" };
    }
    void createTakesTheLastIndexPlusOne()
    {
        QFETCH(QList<int>, existing);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, after);
        const QByteArray path = fileWithProfiles(root(), "create.xml", existing);
        QVERIFY(!path.isEmpty());
        const QByteArray before = fileHash(QFile::decodeName(path));
        int made = -1;
        QCOMPARE(DKeyboardProfiles::createProfile(path, "customLightDefaultConfig.xml", false, &made), outcome);
        QCOMPARE(indexes(path), after);
        QCOMPARE(DKeyboardProfiles::currentProfile(path), existing.first()); // current stays
        if (outcome != Outcome::Created) {
            QCOMPARE(fileHash(QFile::decodeName(path)), before);
            return;
        }
        QCOMPARE(QString::number(made), after.last());
        QCOMPARE(names(path).last(), "Profile" + after.last());
        const QByteArray idx = QByteArray::number(made);
        std::vector<CustomLightNode> nodes;
        QVERIFY(CZeblinXML_SelectProFileCustomLightAllNodes(path.constData(), idx.constData(), &nodes));
        QCOMPARE(int(nodes.size()), 5);
        QVERIFY(CZeblinXML_IsProFileAlreadyHaveLightInfo(path.constData(), idx.constData(), 1, 2));
    }

    void deleteKeepsOneAndMakesTheFirstCurrent()
    {
        const QByteArray one = fileWithProfiles(root(), "delete1.xml", { 4 });
        const QByteArray before = fileHash(QFile::decodeName(one));
        QCOMPARE(DKeyboardProfiles::deleteProfile(one, 4), Outcome::KeepOne);
        QCOMPARE(fileHash(QFile::decodeName(one)), before);

        const QByteArray three = fileWithProfiles(root(), "delete3.xml", { 2, 3, 7 });
        QVERIFY(CZeblinXML_ModifyXMLFileProfileIndex(three.constData(), 3));
        int current = -1;
        QCOMPARE(DKeyboardProfiles::deleteProfile(three, 3, &current), Outcome::Deleted);
        QCOMPARE(indexes(three), (QStringList { "2", "7" }));
        QCOMPARE(current, 2);
        QCOMPARE(DKeyboardProfiles::currentProfile(three), 2);
    }

    void exportThenImportRoundTrips()
    {
        const QString folder = freshFolder("roundtrip/ZK87/serial");
        bool ok = false;
        DKeyboardProfiles::createMissingFiles(folder, false, "customLightDefaultConfig.xml", false, &ok);
        QVERIFY(ok);
        const QByteArray path = QFile::encodeName(folder + "/appProfile_Default.xml");
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "3", "0", "0", "5"));
        QVERIFY(CZeblinXML_ModifyProfileNodeInfo(path.constData(), "1", "Gaming"));

        const QString out = freshFolder("exports");
        QString file;
        QCOMPARE(DKeyboardProfiles::exportProfile(path, 1, out, &file), Outcome::Exported);
        QCOMPARE(file, out + "/Gaming.xml");
        QCOMPARE(names(QFile::encodeName(file)), QStringList { "Gaming" });
        // Exporting again replaces the profile in that file.
        QCOMPARE(DKeyboardProfiles::exportProfile(path, 1, out), Outcome::Exported);
        QCOMPARE(names(QFile::encodeName(file)), QStringList { "Gaming" });

        QCOMPARE(DKeyboardProfiles::importProfile(path, file), Outcome::Imported);
        QCOMPARE(indexes(path), (QStringList { "1", "2" }));
        QCOMPARE(names(path), (QStringList { "Gaming", "Gaming" }));
        QCOMPARE(DKeyboardProfiles::currentProfile(path), 1);
        KeyOperateInfo key {};
        qstrcpy(key.present, "-1");
        QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(path.constData(), "2", "4", &key));
        QCOMPARE(QByteArray(key.data), QByteArray("5"));
        std::vector<CustomLightItem> a, b;
        CZeblinXML_ProFileCustomLightInfoSelectAll(path.constData(), "1", "0", &a);
        CZeblinXML_ProFileCustomLightInfoSelectAll(path.constData(), "2", "0", &b);
        QCOMPARE(int(b.size()), 34);
        QVERIFY(std::memcmp(a.data(), b.data(), a.size() * sizeof(CustomLightItem)) == 0);
    }

    void exportAndImportRefusals()
    {
        const QByteArray path = fileWithProfiles(root(), "refusals.xml", { 1 });
        QCOMPARE(DKeyboardProfiles::exportProfile(path, 1, QString()), Outcome::NoFolder);
        QCOMPARE(DKeyboardProfiles::exportProfile(path, 9, root()), Outcome::NodeMissing);
        // A file of that name that is not a store file is never written over.
        const QString out = freshFolder("notstore");
        QFile other(out + "/P1.xml");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("<notes>mine</notes>\n");
        other.close();
        const QByteArray otherHash = fileHash(other.fileName());
        QCOMPARE(DKeyboardProfiles::exportProfile(path, 1, out), Outcome::ExportFailed);
        QCOMPARE(fileHash(other.fileName()), otherHash);

        QCOMPARE(DKeyboardProfiles::importProfile(path, QString()), Outcome::NoFile);
        const QByteArray full = fileWithProfiles(root(), "full.xml", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
        const QByteArray fullHash = fileHash(QFile::decodeName(full));
        QCOMPARE(DKeyboardProfiles::importProfile(full, QFile::decodeName(path)), Outcome::Maximum);
        QCOMPARE(fileHash(QFile::decodeName(full)), fullHash);
    }

    void hostileImportIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not XML") << QByteArray("\x7f" "ELF\x02\x01\x01 garbage");
        QTest::newRow("entity expansion") << QByteArray(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE z [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>\n"
            "<zeblinStore version=\"1\"><profile index=\"1\" name=\"&b;\" flag=\"0\"/></zeblinStore>\n");
        QTest::newRow("another root") << QByteArray("<?xml version=\"1.0\"?><customLight><customLed index=\"0\"/></customLight>");
        QTest::newRow("number that is none") << QByteArray(
            "<?xml version=\"1.0\"?><zeblinStore version=\"1\"><profile index=\"1\" name=\"x\" flag=\"0\">"
            "<item keyCode=\"4\" indexX=\"nine\"/></profile></zeblinStore>");
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><zeblinStore version=\"1\"><profile index=\"1\" name=\"x\"");
    }
    void hostileImportIsRefusedAndChangesNothing()
    {
        QFETCH(QByteArray, content);
        const QByteArray path = fileWithProfiles(root(), "victim.xml", { 1, 2 });
        const QString hostile = root() + "/hostile.xml";
        QFile f(hostile);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        const QByteArray before = fileHash(QFile::decodeName(path));
        QCOMPARE(DKeyboardProfiles::importProfile(path, hostile), Outcome::ImportFailed);
        QCOMPARE(fileHash(QFile::decodeName(path)), before);
        QCOMPARE(indexes(path), (QStringList { "1", "2" }));
    }

    void exportFileNameIsSafe_data()
    {
        QTest::addColumn<QString>("profileName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Gaming" << 1 << "Gaming";
        QTest::newRow("spaces and unicode kept") << QString::fromUtf8("Jeu d'été 2") << 2 << QString::fromUtf8("Jeu d'été 2");
        QTest::newRow("slashes") << "../../.ssh/authorized_keys" << 3 << "_.._.ssh_authorized_keys";
        QTest::newRow("backslash") << "a\\b" << 1 << "a_b";
        QTest::newRow("leading dots") << "...hidden" << 4 << "hidden";
        QTest::newRow("only dots") << ".." << 5 << "Profile5";
        QTest::newRow("empty") << "" << 6 << "Profile6";
        QTest::newRow("blanks") << "   " << 7 << "Profile7";
        QTest::newRow("control characters") << QString("a\nb\tc") << 1 << "a_b_c";
        QTest::newRow("dot then blank") << ". x" << 8 << "x";
        QTest::newRow("too long") << QString(300, QChar(0x00e9)) << 9 << QString(125, QChar(0x00e9));
    }
    void exportFileNameIsSafe()
    {
        QFETCH(QString, profileName);
        QFETCH(int, index);
        QFETCH(QString, fileName);
        const QString got = DKeyboardProfiles::exportFileBaseName(profileName, index);
        QCOMPARE(got, fileName);
        QVERIFY(!got.contains('/') && !got.startsWith('.'));
        QVERIFY(QFile::encodeName(got + ".xml").size() <= 255);
    }

    void exportUsesTheSafeName()
    {
        const QByteArray path = fileWithProfiles(root(), "named.xml", { 1 });
        QVERIFY(CZeblinXML_ModifyProfileNodeInfo(path.constData(), "1", "../escape"));
        const QString out = freshFolder("inner/out");
        QString file;
        QCOMPARE(DKeyboardProfiles::exportProfile(path, 1, out, &file), Outcome::Exported);
        QCOMPARE(file, out + "/_escape.xml");
        QVERIFY(!QFileInfo::exists(root() + "/inner/escape.xml"));
    }

    void renameRefusesAnEmptyName()
    {
        const QByteArray path = fileWithProfiles(root(), "rename.xml", { 1 });
        QCOMPARE(DKeyboardProfiles::renameProfile(path, 1, QString()), Outcome::EmptyName);
        QCOMPARE(names(path), QStringList { "P1" });
        QCOMPARE(DKeyboardProfiles::renameProfile(path, 1, QString::fromUtf8("Büro")), Outcome::Renamed);
        QCOMPARE(names(path), QStringList { QString::fromUtf8("Büro") });
    }

    void presetChoice_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("resource");
        QTest::newRow("87") << 87 << "ZK87" << "customLightDefaultConfig.xml";
        QTest::newRow("84") << 84 << "ZK75W" << "customLightDefaultConfig_84.xml";
        QTest::newRow("69") << 69 << "X" << "customLightDefaultConfig_84.xml";
        QTest::newRow("68") << 68 << "ZM68HE" << "customLightDefaultConfig_68.xml";
        QTest::newRow("98") << 98 << "ZK98S" << "customLightDefaultConfig_98.xml";
        QTest::newRow("99 unknown model") << 99 << "Nope" << "customLightDefaultConfig_98.xml";
        QTest::newRow("82") << 82 << "Nope" << "customLightDefaultConfig_82.xml";
    }
    void presetChoice()
    {
        QFETCH(int, layout);
        QFETCH(QString, model);
        QFETCH(QString, resource);
        QCOMPARE(DKeyboardProfiles::customLightResourceName(layout, model), resource);
    }

    // Every preset our models use lists valid keys of that model's layout, blue in node 0
    // and red in node 1, and nothing in nodes 2 to 4.
    void presetsMatchTheirLayouts()
    {
        for (const ModelEntry &model : ModelCatalog::instance().models()) {
            const QString resource = DKeyboardProfiles::customLightResourceName(model.layoutNumber, model.name);
            const auto keys = layoutKeys(model.name);
            QVERIFY2(!keys.isEmpty(), qPrintable(model.name));
            QFile f(DKeyboardProfiles::customLightResourcePath(resource));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(resource));
            QXmlStreamReader xml(&f);
            int node = -1, items = 0, leds = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                const QXmlStreamAttributes a = xml.attributes();
                if (xml.name() == QLatin1String("customLed")) {
                    node = a.value("index").toInt();
                    QCOMPARE(node, leds++);
                    QCOMPARE(a.value("isUsing").toString(), QString(node < 2 ? "Using" : "UnUsing"));
                    QCOMPARE(a.value("usingFlagIndex").toInt(), node < 2 ? node : -1);
                } else if (xml.name() == QLatin1String("item")) {
                    ++items;
                    QVERIFY(node == 0 || node == 1);
                    const QPair<int, int> cell(a.value("indexX").toInt(), a.value("indexY").toInt());
                    QVERIFY2(keys.contains(cell), qPrintable(QString("%1 %2,%3").arg(resource).arg(cell.first).arg(cell.second)));
                    QCOMPARE(a.value("keyCode").toInt(), keys.value(cell));
                    QCOMPARE(a.value("colorB").toInt(), node == 0 ? 255 : 0);
                    QCOMPARE(a.value("colorR").toInt(), node == 1 ? 255 : 0);
                    QCOMPARE(a.value("transparentNum").toInt(), 128);
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QCOMPARE(leds, 5);
            QVERIFY(items > 8);
        }
    }

    void missingPresetLeavesTheNodesEmpty()
    {
        const QByteArray path = fileWithProfiles(root(), "nopreset.xml", { 1 });
        QVERIFY(!DKeyboardProfiles::writeDefaultCustomLightNodes(path, 1, "customLightDefaultConfig_61.xml"));
        std::vector<CustomLightNode> nodes;
        QVERIFY(CZeblinXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes));
        QCOMPARE(int(nodes.size()), 5);
        std::vector<CustomLightItem> items;
        CZeblinXML_ProFileCustomLightInfoSelectAll(path.constData(), "1", "0", &items);
        QVERIFY(items.empty());
    }
};

ZEBLIN_TEST_MAIN(TestKeyboardProfiles)
#include "tst_keyboardprofiles.moc"
