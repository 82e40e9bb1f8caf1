// Profile nodes of a profile file: create, delete, list, rename, the current profile.

#include "StoreCalls.h"

#include <QFile>

#include <algorithm>
#include <cstring>

using namespace zeblin::store;

namespace {

void appendPairs(const std::vector<IndexNamePair> &from, std::vector<IndexNamePair> *list)
{
    list->insert(list->end(), from.begin(), from.end());
}

} // namespace

ZeblinBool CZeblinXML_CreateXMLFile(const char *path)
{
    return createDocument(path, Document::Store);
}

int CZeblinXML_NewProFileIndex(const std::vector<IndexNamePair> &profiles)
{
    std::vector<QString> indexes;
    indexes.reserve(profiles.size());
    for (const IndexNamePair &p : profiles)
        indexes.push_back(QString::fromStdString(p.index));
    return newProfileIndex(indexes);
}

ZeblinBool CZeblinXML_CreateProFileXmlParentNode(const char *path, const char *index, const char *name, int flag)
{
    const QString key = fromLatin1Arg(index);
    int number = 0;
    if (!isCanonicalInt(key, &number) || number < 1 || number > ZeblinMaxProfileIndex)
        return 0;
    const QString text = fromUtf8Arg(name, width::profileName);
    return editStore(path, [&](StoreDoc &doc) {
        if (doc.findProfile(key))
            return Edit::Failed;
        Profile p;
        p.index = key;
        p.name = text;
        p.flag = flag;
        // Profiles stay in index order, so a profile deleted and created again (a reset)
        // keeps its place and the last listed profile has the largest index.
        auto at = std::find_if(doc.profiles.begin(), doc.profiles.end(),
                               [&](const Profile &other) { return other.index.toInt() > number; });
        doc.profiles.insert(at, std::move(p));
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_DeleteProFileSelectedNode(const char *path, const char *index)
{
    const QString key = fromLatin1Arg(index);
    return editStore(path, [&](StoreDoc &doc) {
        return eraseFirst(doc.profiles, [&](const Profile &p) { return p.index == key; }) ? Edit::Changed
                                                                                           : Edit::Failed;
    });
}

ZeblinBool CZeblinXML_IsExistenceSelectProfileNode(const char *path, const char *index)
{
    return readProfile(path, index, ZeblinBool(0), [](const Profile &) { return ZeblinBool(1); });
}

ZeblinBool CZeblinXML_ModifyXMLFileProfileIndex(const char *path, int index)
{
    const QString key = QString::number(index);
    return editStore(path, [&](StoreDoc &doc) {
        // Only an existing profile can become the current one.
        if (!doc.findProfile(key))
            return Edit::Failed;
        if (doc.hasCurrent && doc.currentProfile == index)
            return Edit::Unchanged;
        doc.hasCurrent = true;
        doc.currentProfile = index;
        return Edit::Changed;
    });
}

int CZeblinXML_GetCreateXMLFileProfileIndex(const char *path)
{
    return readStore(path, -1, [](const StoreDoc &doc) { return doc.hasCurrent ? doc.currentProfile : -1; });
}

ZeblinBool CZeblinXML_SelectProFileAllNodes(const char *path, std::vector<IndexNamePair> *list)
{
    if (!list)
        return 0;
    return readStore(path, ZeblinBool(0), [&](const StoreDoc &doc) {
        std::vector<IndexNamePair> pairs;
        pairs.reserve(doc.profiles.size());
        for (const Profile &p : doc.profiles)
            pairs.push_back({p.index.toStdString(), p.name.toStdString()});
        appendPairs(pairs, list);
        return ZeblinBool(1);
    });
}

ZeblinBool CZeblinXML_SelectProfileNodeInfo(const char *path, const char *index, ProfileNodeInfo *info)
{
    if (!info)
        return 0;
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        setLatin1(info->index, p.index);
        setUtf8(info->name, p.name);
        return ZeblinBool(1);
    });
}

ZeblinBool CZeblinXML_ModifyProfileNodeInfo(const char *path, const char *index, const char *name)
{
    const QString text = fromUtf8Arg(name, width::profileName);
    return editProfile(path, index, [&](Profile &p) {
        if (p.name == text)
            return Edit::Unchanged;
        p.name = text;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_SelectMacroAllNodes(const char *path, std::vector<IndexNamePair> *list)
{
    if (!list)
        return 0;
    return readStore(path, ZeblinBool(0), [&](const StoreDoc &doc) {
        std::vector<IndexNamePair> pairs;
        pairs.reserve(doc.macros.size());
        for (const MacroNode &m : doc.macros)
            pairs.push_back({m.index.toStdString(), m.name.toStdString()});
        appendPairs(pairs, list);
        return ZeblinBool(1);
    });
}
