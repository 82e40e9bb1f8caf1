// Profile export into a store file and import from an outside file.

#include "StoreCalls.h"
#include "StoreXml.h"

#include <QFileInfo>

using namespace zeblin::store;

namespace {

constexpr std::size_t kMaxProfiles = 10;

bool sameFile(const QByteArray &a, const QByteArray &b)
{
    const QString ca = QFileInfo(QFile::decodeName(a)).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(QFile::decodeName(b)).canonicalFilePath();
}

} // namespace

ZeblinBool CZeblinXML_ProFileExport(const char *path, const char *file, const char *index, int flag)
{
    (void)flag;
    if (!path || !*path || !file || !*file)
        return 0;
    const QString key = fromLatin1Arg(index);
    std::lock_guard<std::mutex> lock(storeMutex());
    const QByteArray src(path), dst(file);
    const Document *from = cachedDocument(src);
    const Profile *profile = from && from->kind == Document::Store ? from->store.findProfile(key) : nullptr;
    if (!profile)
        return 0;
    if (sameFile(src, dst))
        return 1;
    const Profile copy = *profile;
    Document *to = cachedDocument(dst);
    if (!to) {
        if (QFile::exists(QFile::decodeName(dst)))
            return 0; // a file that is not a store file is never overwritten
        Document fresh;
        saveDocument(dst, fresh);
        to = cachedDocument(dst);
        if (!to)
            return 0;
    }
    if (to->kind != Document::Store)
        return 0;
    StoreDoc &doc = to->store;
    if (Profile *old = doc.findProfile(key))
        *old = copy;
    else
        doc.profiles.push_back(copy);
    if (!doc.hasCurrent) {
        doc.hasCurrent = true;
        doc.currentProfile = key.toInt();
    }
    return saveCachedDocument(dst) ? 1 : 0;
}

ZeblinBool CZeblinXML_ProFileImport(const char *path, const char *file, const char *index)
{
    if (!path || !*path || !file || !*file)
        return 0;
    const QString key = fromLatin1Arg(index);
    // The outside file is read and checked as a whole before the store is touched.
    QByteArray bytes;
    Document outside;
    if (!readWholeFile(QByteArray(file), kMaxImportFileBytes, bytes)
        || !parseDocument(bytes, ParseMode::Import, outside) || outside.kind != Document::Store)
        return 0;
    const Profile *source = outside.store.findProfile(key);
    if (!source)
        return 0;
    Profile copy = *source;
    return editStore(path, [&](StoreDoc &doc) {
        if (doc.profiles.size() >= kMaxProfiles)
            return Edit::Failed;
        std::vector<QString> indexes;
        for (const Profile &p : doc.profiles)
            indexes.push_back(p.index);
        const int index = newProfileIndex(indexes);
        if (index == 0)
            return Edit::Failed;
        copy.index = QString::number(index);
        copy.xml.clear();
        doc.profiles.push_back(std::move(copy));
        return Edit::Changed;
    });
}
