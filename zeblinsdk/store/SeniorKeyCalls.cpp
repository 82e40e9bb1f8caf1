// The advanced-key file.

#include "StoreCalls.h"

#include <QFile>

#include <cstring>

using namespace zeblin::store;

namespace {

constexpr std::size_t kMaxSeniorKeys = 40;

// A record as stored: every text NUL-terminated inside its field.
SeniorKeyInfo normalised(const SeniorKeyInfo &in)
{
    SeniorKeyInfo out = in;
    setUtf8(out.name, utf8Field(in.name));
    for (int i = 0; i < 4; ++i)
        setLatin1(out.key[i], latin1Field(in.key[i]));
    return out;
}

bool sameRecord(const SeniorKeyInfo &a, const SeniorKeyInfo &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

ZeblinBool CZeblinXML_SeniorKey_CreateXMLFile(const char *path)
{
    return createDocument(path, Document::Senior);
}

ZeblinBool CZeblinXML_SeniorKey_CreateProFileXmlParentNode(const char *path)
{
    return editSenior(path, [](SeniorDoc &doc) {
        if (doc.hasList)
            return Edit::Unchanged;
        doc.hasList = true;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_SeniorKey_AddInfoItem(const char *path, int type, SeniorKeyInfo info)
{
    (void)type; // the record carries its own kind
    const SeniorKeyInfo record = normalised(info);
    if (record.id < 1)
        return 0;
    return editSenior(path, [&](SeniorDoc &doc) {
        if (doc.records.size() >= kMaxSeniorKeys
            || findIn(doc.records, [&](const SeniorKeyInfo &k) { return k.id == record.id; }))
            return Edit::Failed;
        doc.hasList = true;
        doc.records.push_back(record);
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_SeniorKey_ModifyInfoItem(const char *path, int type, SeniorKeyInfo info)
{
    (void)type;
    const SeniorKeyInfo record = normalised(info);
    return editSenior(path, [&](SeniorDoc &doc) {
        SeniorKeyInfo *old = findIn(doc.records, [&](const SeniorKeyInfo &k) { return k.id == record.id; });
        if (!old)
            return Edit::Failed;
        if (sameRecord(*old, record))
            return Edit::Unchanged;
        *old = record;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_SeniorKey_DeleteInfoItem(const char *path, int type, int id)
{
    (void)type;
    return editSenior(path, [&](SeniorDoc &doc) {
        return eraseFirst(doc.records, [&](const SeniorKeyInfo &r) { return r.id == id; }) ? Edit::Changed
                                                                                            : Edit::Failed;
    });
}

ZeblinBool CZeblinXML_SeniorKey_SelectAllInfoItem(const char *path, std::vector<SeniorKeyInfo> *list)
{
    if (!list || !path || !*path)
        return 0;
    std::lock_guard<std::mutex> lock(storeMutex());
    const Document *doc = cachedDocument(QByteArray(path));
    if (!doc || doc->kind != Document::Senior)
        return 0;
    list->insert(list->end(), doc->senior.records.begin(), doc->senior.records.end());
    return 1;
}
