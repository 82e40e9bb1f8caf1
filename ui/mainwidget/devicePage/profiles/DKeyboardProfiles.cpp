#include "DKeyboardProfiles.h"

#include "DDeviceKeyboardLink.h"
#include "app/StoreFileAside.h"
#include "app/names/FileNameFit.h"
#include "app/keyfunction/KeyFunctionType.h"
#include "app/keyfunction/KeyRecord.h"
#include "sdk/ZeblinModelCatalog.h"
#include "platform/ZeblinLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace {

QByteArray indexText(int index)
{
    return QByteArray::number(index);
}

// Builds one new layer file with profile 1 as its current profile.
bool createLayerFile(const QByteArray &path, int layer, const QString &resource, bool lightSynchronize)
{
    if (!CZeblinXML_CreateXMLFile(path.constData()))
        return false;
    const QByteArray name = QStringLiteral("Profile%1").arg(1).toUtf8();
    if (!CZeblinXML_CreateProFileXmlParentNode(path.constData(), "1", name.constData(), 0))
        return false;
    if (!CZeblinXML_ModifyXMLFileProfileIndex(path.constData(), 1))
        return false;
    if (layer == DKeyboardProfiles::LayerHeavyPress)
        return true;
    bool ok = DKeyboardProfiles::writeDefaultLights(path, 1, lightSynchronize);
    // A preset that cannot be read leaves its nodes empty; the profile stays usable.
    DKeyboardProfiles::writeDefaultCustomLightNodes(path, 1, resource);
    return ok;
}

} // namespace

QString DKeyboardProfiles::outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Created:
        return QObject::tr("Create profile successful");
    case Outcome::Deleted:
        return QObject::tr("Delete profile successful");
    case Outcome::Exported:
        return QObject::tr("Export profile successful");
    case Outcome::Imported:
        return QObject::tr("Import profile successful");
    case Outcome::Renamed:
        return QObject::tr("Modify profile info successful");
    case Outcome::Maximum:
        return QObject::tr("The number of profile has reached the maximum");
    case Outcome::IndexExists:
        return QObject::tr("Create failed, the index node is already existence, please checked");
    case Outcome::KeepOne:
        return QObject::tr("Need keep at least one profile");
    case Outcome::NoFolder:
        return QObject::tr("Please select save directory first");
    case Outcome::NodeMissing:
        return QObject::tr("This index node non-existent");
    case Outcome::ExportFailed:
        return QObject::tr("Export profile failed");
    case Outcome::NoFile:
        return QObject::tr("Please select import file first");
    case Outcome::ImportFailed:
        return QObject::tr("Import profile failed");
    case Outcome::EmptyName:
        return QObject::tr("Profile name can't empty");
    case Outcome::StoreFailed:
        return QObject::tr("Operate failed");
    case Outcome::NotReady:
        return QObject::tr("The keyboard is not ready yet, please try again in a moment");
    }
    return QString();
}

QString DKeyboardProfiles::layerFileName(int layer)
{
    switch (layer) {
    case LayerFn:
        return QStringLiteral("/appProfile_FN.xml");
    case LayerHeavyPress:
        return QStringLiteral("/appProfile_Magnetic.xml");
    default:
        return QStringLiteral("/appProfile_Default.xml");
    }
}

QString DKeyboardProfiles::profileFolder(const QString &userConfigPath, const QString &model, const QString &serial)
{
    // The model name comes from the model catalogue; anything that could leave the
    // settings folder is refused rather than used.
    if (serial.isEmpty() || model.isEmpty() || userConfigPath.isEmpty() || model.contains(QLatin1Char('/'))
        || model.startsWith(QLatin1Char('.')))
        return QString();
    // The serial folder name is made safe by the link's rule (never empty, no '/').
    return userConfigPath + QLatin1Char('/') + model + QLatin1Char('/')
        + DDeviceKeyboardLink::profileFolderNameForSerial(serial);
}

QByteArray DKeyboardProfiles::storePath(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    if (local.isEmpty() || local.size() > MaxPathBytes)
        return QByteArray();
    return local;
}

QStringList DKeyboardProfiles::createMissingFiles(const QString &folder, bool heavyPress,
                                                  const QString &customLightResource, bool lightSynchronize,
                                                  bool *ok, QStringList *keptAside)
{
    QStringList created;
    bool good = !folder.isEmpty() && QDir().mkpath(folder);
    if (!good)
        qCDebug(zeblinLog) << "---------- *** [Profile folder] cannot be created:" << folder << "*** ----------";
    const int layers = heavyPress ? 3 : 2;
    for (int layer = 0; good && layer < layers; ++layer) {
        const QString file = folder + layerFileName(layer);
        const QByteArray path = storePath(file);
        if (path.isEmpty()) {
            qCDebug(zeblinLog) << "---------- *** [Profile path] longer than" << MaxPathBytes << "bytes:" << file << "*** ----------";
            good = false;
            break;
        }
        if (QFileInfo::exists(file)) {
            std::vector<IndexNamePair> list;
            if (CZeblinXML_SelectProFileAllNodes(path.constData(), &list))
                continue;
            // Not readable as a profile file: nothing is lost, the file goes aside and the
            // keyboard gets a new one as on a first start.
            const QString kept = keepAside(file);
            if (kept.isEmpty()) {
                qCDebug(zeblinLog) << "---------- *** [Profile file] unreadable and cannot be kept aside:" << file << "*** ----------";
                good = false;
                break;
            }
            qCDebug(zeblinLog) << "---------- *** [Profile file] unreadable, kept as" << kept << "*** ----------";
            if (keptAside)
                *keptAside << kept;
        }
        if (!createLayerFile(path, layer, customLightResource, lightSynchronize)) {
            qCDebug(zeblinLog) << "---------- *** [Profile file] cannot be created:" << file << "*** ----------";
            good = false;
        }
        created << file;
    }
    if (ok)
        *ok = good;
    return created;
}

QString DKeyboardProfiles::keepAside(const QString &file)
{
    return StoreFileAside::keepAside(file);
}

QString DKeyboardProfiles::keptAsideText(const QString &keptFile)
{
    return QObject::tr("The profile file could not be read, it was kept as %1").arg(QDir::toNativeSeparators(keptFile));
}

QStringList DKeyboardProfiles::otherSerialFolders(const QString &folder)
{
    const QFileInfo own(folder);
    QStringList others = own.dir().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    others.removeAll(own.fileName());
    return others;
}

QString DKeyboardProfiles::newSerialText()
{
    return QObject::tr("The keyboard had no serial number and was given a new one; earlier profiles of this model are kept");
}

colorInfoData DKeyboardProfiles::defaultLightRecord(int target)
{
    colorInfoData rec {};
    rec.hidType = target;
    rec.ledType = 2; // Wave
    rec.ledBrightness = 3;
    rec.ledSpeed = 3;
    rec.topColorR = 255;
    rec.fullColorMode = 1;
    return rec;
}

bool DKeyboardProfiles::writeDefaultLights(const QByteArray &path, int index, bool lightSynchronize)
{
    const QByteArray idx = indexText(index);
    bool ok = true;
    for (int target = 0; target < 3; ++target)
        ok = CZeblinXML_AddProFileLightInfoItem(path.constData(), idx.constData(), defaultLightRecord(target)) && ok;
    if (lightSynchronize)
        ok = CZeblinXML_ModifyProFileLightSynchronizeStatus(path.constData(), idx.constData(), 1) && ok;
    return ok;
}

bool DKeyboardProfiles::writeDefaultCustomLightNodes(const QByteArray &path, int index, const QString &resource)
{
    const QByteArray idx = indexText(index);
    const QString names[5] = { QObject::tr("Alphabets"), QObject::tr("WASD+Arrows"), QObject::tr("Custom %1").arg(3),
                               QObject::tr("Custom %1").arg(4), QObject::tr("Custom %1").arg(5) };
    bool ok = true;
    for (int node = 0; node < 5; ++node) {
        const QByteArray nodeText = indexText(node);
        const bool using_ = node < 2;
        ok = CZeblinXML_AddProFileCustomLightNode(path.constData(), idx.constData(), nodeText.constData(),
                                                  names[node].toUtf8().constData(), using_ ? "Using" : "UnUsing",
                                                  using_ ? node : -1)
            && ok;
        if (using_)
            ok = writeDefaultCustomLightData(path, index, node, resource) && ok;
    }
    return ok;
}

QString DKeyboardProfiles::customLightResourcePath(const QString &name)
{
    return QStringLiteral(":/images/configDir/") + name;
}

bool DKeyboardProfiles::writeDefaultCustomLightData(const QByteArray &path, int index, int node, const QString &resource)
{
    // The store reads files, not resources: work on a copy in a folder of our own.
    QTemporaryDir temp;
    QString file;
    if (temp.isValid() && !resource.isEmpty()) {
        file = temp.path() + QLatin1Char('/') + resource;
        if (!QFile::copy(customLightResourcePath(resource), file))
            file.clear();
    }
    if (file.isEmpty()) {
        qCDebug(zeblinLog) << "---------- *** [Custom light preset] cannot be read:" << resource << "*** ----------";
        return false;
    }
    std::vector<CustomLightItem> items;
    const QByteArray nodeText = indexText(node);
    if (!CZeblinXML_XmlCustomLightInfoSelectAll(QFile::encodeName(file).constData(), nodeText.constData(), &items))
        return false;
    const QByteArray idx = indexText(index);
    bool ok = true;
    for (const CustomLightItem &item : items)
        ok = CZeblinXML_AddProFileCustomLightDataInfo(path.constData(), idx.constData(), nodeText.constData(), item) && ok;
    return ok;
}

QString DKeyboardProfiles::customLightResourceName(int layoutNumber, const QString &model)
{
    // A model may name a preset of its own in the model catalogue.
    QString variant;
    if (const ModelEntry *entry = ModelCatalog::instance().find(model)) {
        if (!entry->customLightVariant.isEmpty())
            variant = QStringLiteral("customLightDefaultConfig_%1.xml").arg(entry->customLightVariant);
    }
    auto byLayout = [](int number) { return QStringLiteral("customLightDefaultConfig_%1.xml").arg(number); };
    switch (layoutNumber) {
    case 84:
    case 69:
        return byLayout(84);
    case 83:
        return byLayout(83);
    case 97:
    case 98:
    case 99:
    case 100:
        return byLayout(98);
    case 61:
        return byLayout(61);
    case 18:
        return byLayout(18);
    case 68:
    case 34:
    case 82:
        return variant.isEmpty() ? byLayout(layoutNumber) : variant;
    default:
        return variant.isEmpty() ? QStringLiteral("customLightDefaultConfig.xml") : variant;
    }
}

std::vector<IndexNamePair> DKeyboardProfiles::listProfiles(const QByteArray &path)
{
    std::vector<IndexNamePair> list;
    if (!path.isEmpty() && !CZeblinXML_SelectProFileAllNodes(path.constData(), &list))
        list.clear();
    return list;
}

int DKeyboardProfiles::currentProfile(const QByteArray &path)
{
    return path.isEmpty() ? -1 : CZeblinXML_GetCreateXMLFileProfileIndex(path.constData());
}

bool DKeyboardProfiles::isNumbered(const IndexNamePair &profile, int *index)
{
    const QByteArray text = QByteArray::fromStdString(profile.index);
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || QByteArray::number(number) != text)
        return false;
    if (index)
        *index = number;
    return true;
}

int DKeyboardProfiles::shownProfile(const QByteArray &path, int wanted)
{
    return shownProfileOf(path, wanted);
}

int DKeyboardProfiles::shownProfile(const QByteArray &path)
{
    return shownProfileOf(path, std::nullopt);
}

namespace {

bool listHolds(const std::vector<IndexNamePair> &list, int index)
{
    return std::any_of(list.cbegin(), list.cend(), [index](const IndexNamePair &p) {
        int number = 0;
        return DKeyboardProfiles::isNumbered(p, &number) && number == index;
    });
}

} // namespace

bool DKeyboardProfiles::holdsProfile(const QByteArray &path, int index)
{
    return listHolds(listProfiles(path), index);
}

int DKeyboardProfiles::shownProfileOf(const QByteArray &path, std::optional<int> wanted)
{
    const std::vector<IndexNamePair> list = listProfiles(path);
    const auto holds = [&list](int index) { return listHolds(list, index); };
    const int stored = currentProfile(path);
    if (holds(stored))
        return stored;
    int shown = wanted.value_or(1);
    if (!wanted || !holds(shown)) {
        const auto first = std::find_if(list.cbegin(), list.cend(), [](const IndexNamePair &p) { return isNumbered(p); });
        if (first == list.cend())
            return shown;
        isNumbered(*first, &shown);
    }
    // The file named a profile it does not hold (or none): it names the one shown from now on.
    CZeblinXML_ModifyXMLFileProfileIndex(path.constData(), shown);
    return shown;
}

DKeyboardProfiles::Outcome DKeyboardProfiles::createProfile(const QByteArray &path, const QString &customLightResource,
                                                            bool lightSynchronize, int *newIndex)
{
    if (path.isEmpty())
        return Outcome::StoreFailed;
    const std::vector<IndexNamePair> list = listProfiles(path);
    if (list.size() >= MaxProfiles)
        return Outcome::Maximum;
    const int index = CZeblinXML_NewProFileIndex(list);
    if (index == 0) // every index the store gives is taken
        return Outcome::Maximum;
    const QByteArray idx = indexText(index);
    if (CZeblinXML_IsExistenceSelectProfileNode(path.constData(), idx.constData()))
        return Outcome::IndexExists;
    const QByteArray name = QStringLiteral("Profile%1").arg(index).toUtf8();
    if (!CZeblinXML_CreateProFileXmlParentNode(path.constData(), idx.constData(), name.constData(), 0))
        return Outcome::StoreFailed;
    writeDefaultLights(path, index, lightSynchronize);
    writeDefaultCustomLightNodes(path, index, customLightResource);
    if (newIndex)
        *newIndex = index;
    return Outcome::Created;
}

DKeyboardProfiles::Outcome DKeyboardProfiles::deleteProfile(const QByteArray &path, int index, int *newCurrent)
{
    if (path.isEmpty())
        return Outcome::StoreFailed;
    // The profile that becomes current: the first one left that the page can name.
    const QByteArray deleted = indexText(index);
    int first = 0;
    bool left = false;
    const std::vector<IndexNamePair> list = listProfiles(path);
    for (const IndexNamePair &p : list) {
        if (p.index != deleted.constData() && isNumbered(p, &first)) {
            left = true;
            break;
        }
    }
    if (list.size() < 2 || !left)
        return Outcome::KeepOne;
    if (!CZeblinXML_DeleteProFileSelectedNode(path.constData(), deleted.constData()))
        return Outcome::StoreFailed;
    CZeblinXML_ModifyXMLFileProfileIndex(path.constData(), first);
    if (newCurrent)
        *newCurrent = first;
    return Outcome::Deleted;
}

QString DKeyboardProfiles::exportFileBaseName(const QString &profileName, int index)
{
    QString name;
    name.reserve(profileName.size());
    for (const QChar c : profileName) {
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format || c.isNull();
        name += unsafe ? QChar(QLatin1Char('_')) : c;
    }
    name = name.trimmed();
    int dots = 0;
    while (dots < name.size() && name.at(dots) == QLatin1Char('.'))
        ++dots;
    name = name.mid(dots).trimmed();
    name = FileNameFit::cut(name, 4).trimmed(); // room for ".xml"
    if (name.isEmpty())
        name = QStringLiteral("Profile%1").arg(index);
    return name;
}

DKeyboardProfiles::Outcome DKeyboardProfiles::exportProfile(const QByteArray &path, int index, const QString &folder,
                                                            QString *file)
{
    if (folder.isEmpty())
        return Outcome::NoFolder;
    ProfileNodeInfo node {};
    const QByteArray idx = indexText(index);
    if (path.isEmpty() || !CZeblinXML_SelectProfileNodeInfo(path.constData(), idx.constData(), &node))
        return Outcome::NodeMissing;
    const QString name = QString::fromUtf8(node.name, int(qstrnlen(node.name, sizeof node.name)));
    const QString target = folder + QLatin1Char('/') + exportFileBaseName(name, index) + QStringLiteral(".xml");
    if (file)
        *file = target;
    const QByteArray targetPath = QFile::encodeName(target);
    if (!QFileInfo::exists(target))
        CZeblinXML_CreateXMLFile(targetPath.constData());
    if (!CZeblinXML_ProFileExport(path.constData(), targetPath.constData(), idx.constData(), 0))
        return Outcome::ExportFailed;
    return Outcome::Exported;
}

DKeyboardProfiles::Outcome DKeyboardProfiles::importProfile(const QByteArray &path, const QString &file,
                                                            const StartingKeysQuestion &allow)
{
    if (file.isEmpty())
        return Outcome::NoFile;
    if (path.isEmpty())
        return Outcome::ImportFailed;
    if (listProfiles(path).size() >= MaxProfiles)
        return Outcome::Maximum;
    const QByteArray source = QFile::encodeName(file);
    std::vector<IndexNamePair> offered;
    CZeblinXML_SelectProFileAllNodes(source.constData(), &offered);
    const QByteArray idx = offered.empty() ? QByteArray("1") : QByteArray::fromStdString(offered.back().index);
    // The profile is checked and looked at in a file of our own first, so the question comes
    // before anything is stored in `path`.
    QTemporaryDir staging;
    const QByteArray staged = QFile::encodeName(staging.filePath(QStringLiteral("import.xml")));
    if (!staging.isValid() || !CZeblinXML_CreateXMLFile(staged.constData())
        || !CZeblinXML_ProFileImport(staged.constData(), source.constData(), idx.constData()))
        return Outcome::ImportFailed;
    // Keys whose program or text a profile here already holds were set on this computer.
    const std::vector<IndexNamePair> here = listProfiles(path);
    QList<StartingKey> unknown;
    QStringList lines;
    for (const StartingKey &key : startingKeys(staged, "1")) {
        const QByteArray type = QByteArray::number(key.type);
        const bool known = std::any_of(here.cbegin(), here.cend(), [&](const IndexNamePair &p) {
            return CZeblinXML_GetProFileValueNum(path.constData(), p.index.c_str(), type.constData(),
                                                 key.data.constData()) > 0;
        });
        if (!known) {
            unknown << key;
            lines << key.line;
        }
    }
    if (!unknown.isEmpty() && !(allow && allow(lines))) {
        for (const StartingKey &key : unknown) {
            if (!CZeblinXML_DeleteProFileMacroWithKeyInfoItem(staged.constData(), "1", key.keyCode.constData(), ""))
                return Outcome::ImportFailed;
        }
    }
    if (!CZeblinXML_ProFileImport(path.constData(), staged.constData(), "1"))
        return Outcome::ImportFailed;
    return Outcome::Imported;
}

QList<DKeyboardProfiles::StartingKey> DKeyboardProfiles::startingKeys(const QByteArray &path, const QByteArray &index)
{
    QList<StartingKey> keys;
    std::vector<std::string> codes;
    CZeblinXML_ProFileKeyInfoSelectAll(path.constData(), index.constData(), &codes);
    for (const std::string &code : codes) {
        KeyOperateInfo info {};
        KeyRecord::preset(&info);
        if (!CZeblinXML_SelectProFileKeyOperateInfo(path.constData(), index.constData(), code.c_str(), &info))
            continue;
        const int type = KeyRecord::type(info);
        if (type != KeyFunctionType::LaunchApplication && type != KeyFunctionType::Text)
            continue;
        // One line each: a text's line breaks and runs of blanks are shown as one blank.
        QString what = KeyRecord::dataText(info).simplified();
        if (what.size() > MaxStartingKeyLine)
            what = what.left(MaxStartingKeyLine - 1) + QChar(0x2026);
        keys << StartingKey {QByteArray::fromStdString(code), type, KeyRecord::text(info.data),
                             type == KeyFunctionType::LaunchApplication ? what : QStringLiteral("\"%1\"").arg(what)};
    }
    return keys;
}

namespace {
QString startingKeysQuestionTemplate()
{
    return QObject::tr("The imported profile has keys that start a program or type a text:\n%1\n"
                       "Keep these keys? If not, they keep their default function.");
}
} // namespace

QString DKeyboardProfiles::startingKeysQuestionText(const QStringList &keys)
{
    return startingKeysQuestionTemplate().arg(keys.join(QLatin1Char('\n')));
}

QPair<QString, QString> DKeyboardProfiles::startingKeysQuestionParts()
{
    const QString text = startingKeysQuestionTemplate();
    const int at = text.indexOf(QLatin1String("%1"));
    if (at < 0)
        return {text.trimmed(), QString()};
    return {text.left(at).trimmed(), text.mid(at + 2).trimmed()};
}

DKeyboardProfiles::Outcome DKeyboardProfiles::renameProfile(const QByteArray &path, int index, const QString &name)
{
    if (name.isEmpty())
        return Outcome::EmptyName;
    if (path.isEmpty()
        || !CZeblinXML_ModifyProfileNodeInfo(path.constData(), indexText(index).constData(), name.toUtf8().constData()))
        return Outcome::StoreFailed;
    return Outcome::Renamed;
}
