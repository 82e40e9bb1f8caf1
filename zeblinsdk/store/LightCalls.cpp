// Light records and custom-light presets of a profile, and the default-preset files.

#include "StoreCalls.h"
#include "StoreXml.h"

#include <cstring>

using namespace zeblin::store;

namespace {

std::array<int, 14> valuesOf(const colorInfoData &rec)
{
    std::array<int, 14> v{};
    static_assert(sizeof(v) == sizeof(rec), "colorInfoData is 14 ints");
    std::memcpy(v.data(), &rec, sizeof rec);
    return v;
}

CustomItem fromItem(const CustomLightItem &item)
{
    CustomItem c;
    c.keyCode = latin1Field(item.keyCode);
    c.codeName = latin1Field(item.codeName);
    c.indexX = item.indexX;
    c.indexY = item.indexY;
    c.colorR = item.colorR;
    c.colorG = item.colorG;
    c.colorB = item.colorB;
    c.transparentNum = item.transparentNum;
    return c;
}

void appendItems(const QVector<CustomItem> &items, std::vector<CustomLightItem> *list)
{
    list->reserve(list->size() + std::size_t(items.size()));
    for (const CustomItem &c : items) {
        CustomLightItem item;
        setLatin1(item.keyCode, c.keyCode);
        setLatin1(item.codeName, c.codeName);
        item.indexX = c.indexX;
        item.indexY = c.indexY;
        item.colorR = c.colorR;
        item.colorG = c.colorG;
        item.colorB = c.colorB;
        item.transparentNum = c.transparentNum;
        list->push_back(item);
    }
}

} // namespace

ZeblinBool CZeblinXML_AddProFileLightInfoItem(const char *path, const char *index, colorInfoData rec)
{
    LightRecord light;
    light.target = rec.hidType;
    light.mode = rec.ledType;
    light.values = valuesOf(rec);
    return editProfile(path, index, [&](Profile &p) {
        if (LightRecord *old = p.findLight(light.target, light.mode)) {
            if (old->values == light.values)
                return Edit::Unchanged;
            *old = light;
        } else {
            p.lights.push_back(light);
        }
        // A target's first record is its active mode until one is chosen.
        p.activeMode.emplace(light.target, light.mode);
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *index, int target, int mode)
{
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        return ZeblinBool(const_cast<Profile &>(p).findLight(target, mode) != nullptr);
    });
}

ZeblinBool CZeblinXML_ModifyProFileLightInfoItem(const char *path, const char *index, int target, int mode,
                                                 colorInfoData rec)
{
    const std::array<int, 14> values = valuesOf(rec);
    return editProfile(path, index, [&](Profile &p) {
        LightRecord *old = p.findLight(target, mode);
        if (!old)
            return Edit::Failed;
        if (old->values == values)
            return Edit::Unchanged;
        old->values = values;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_SelectProfileColorDataInfo(const char *path, const char *index, int target, int mode,
                                                 colorInfoData *rec)
{
    if (!rec)
        return 0;
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        const LightRecord *l = const_cast<Profile &>(p).findLight(target, mode);
        if (!l)
            return ZeblinBool(0);
        std::memcpy(rec, l->values.data(), sizeof *rec);
        return ZeblinBool(1);
    });
}

ZeblinBool CZeblinXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *index, int target, int mode)
{
    return editProfile(path, index, [&](Profile &p) {
        auto it = p.activeMode.find(target);
        if (it != p.activeMode.end() && it->second == mode)
            return Edit::Unchanged;
        p.activeMode[target] = mode;
        return Edit::Changed;
    });
}

int CZeblinXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *index, int target)
{
    return readProfile(path, index, -1, [&](const Profile &p) {
        auto it = p.activeMode.find(target);
        return it == p.activeMode.end() ? -1 : it->second;
    });
}

ZeblinBool CZeblinXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *index, int status)
{
    return editProfile(path, index, [&](Profile &p) {
        if (p.hasLightSync && p.lightSync == status)
            return Edit::Unchanged;
        p.hasLightSync = true;
        p.lightSync = status;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_AddProFileCustomLightNode(const char *path, const char *index, const char *node,
                                                const char *name, const char *isUsing, int usingFlagIndex)
{
    CustomNode fresh;
    fresh.index = fromUtf8Arg(node, width::nodeIndex);
    fresh.name = fromUtf8Arg(name, width::nodeName);
    fresh.isUsing = fromUtf8Arg(isUsing, width::isUsing);
    fresh.usingFlagIndex = usingFlagIndex;
    return editProfile(path, index, [&](Profile &p) {
        if (CustomNode *old = p.findCustom(fresh.index))
            *old = fresh;
        else
            p.customLights.push_back(fresh);
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_SelectProFileCustomLightAllNodes(const char *path, const char *index,
                                                       std::vector<CustomLightNode> *list)
{
    if (!list)
        return 0;
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        for (const CustomNode &c : p.customLights) {
            CustomLightNode n;
            setUtf8(n.index, c.index);
            setUtf8(n.name, c.name);
            setUtf8(n.isUsing, c.isUsing);
            n.usingFlagIndex = c.usingFlagIndex;
            list->push_back(n);
        }
        return ZeblinBool(1);
    });
}

ZeblinBool CZeblinXML_ModifyProFileCustomLightNodeUsingStatus(const char *path, const char *index, const char *node,
                                                              const char *status, int usingFlagIndex)
{
    const QString key = fromUtf8Arg(node);
    const QString text = fromUtf8Arg(status, width::isUsing);
    return editProfile(path, index, [&](Profile &p) {
        CustomNode *c = p.findCustom(key);
        if (!c)
            return Edit::Failed;
        if (c->isUsing == text && c->usingFlagIndex == usingFlagIndex)
            return Edit::Unchanged;
        c->isUsing = text;
        c->usingFlagIndex = usingFlagIndex;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_ModifyProFileCustomLightNodeName(const char *path, const char *index, const char *node,
                                                       const char *name)
{
    const QString key = fromLatin1Arg(node);
    const QString text = fromUtf8Arg(name, width::nodeName);
    return editProfile(path, index, [&](Profile &p) {
        CustomNode *c = p.findCustom(key);
        if (!c)
            return Edit::Failed;
        if (c->name == text)
            return Edit::Unchanged;
        c->name = text;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_ProFileCustomLightInfoSelectAll(const char *path, const char *index, const char *node,
                                                      std::vector<CustomLightItem> *list)
{
    if (!list)
        return 0;
    const QString key = fromUtf8Arg(node);
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        const CustomNode *c = const_cast<Profile &>(p).findCustom(key);
        if (!c)
            return ZeblinBool(0);
        appendItems(c->items, list);
        return ZeblinBool(1);
    });
}

ZeblinBool CZeblinXML_AddProFileCustomLightDataInfo(const char *path, const char *index, const char *node,
                                                    CustomLightItem item)
{
    const QString key = fromUtf8Arg(node);
    const CustomItem fresh = fromItem(item);
    return editProfile(path, index, [&](Profile &p) {
        CustomNode *c = p.findCustom(key);
        if (!c)
            return Edit::Failed;
        for (CustomItem &old : c->items) {
            if (old.indexX == fresh.indexX && old.indexY == fresh.indexY) {
                old = fresh;
                return Edit::Changed;
            }
        }
        c->items.append(fresh);
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_ClearProFileCustomLightNode(const char *path, const char *index, const char *node)
{
    const QString key = fromUtf8Arg(node);
    return editProfile(path, index, [&](Profile &p) {
        CustomNode *c = p.findCustom(key);
        if (!c)
            return Edit::Failed;
        if (c->items.isEmpty())
            return Edit::Unchanged;
        c->items.clear();
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_XmlCustomLightInfoSelectAll(const char *file, const char *node,
                                                  std::vector<CustomLightItem> *list)
{
    if (!file || !*file || !list)
        return 0;
    QByteArray bytes;
    if (!readWholeFile(QByteArray(file), kMaxImportFileBytes, bytes))
        return 0;
    QVector<CustomItem> items;
    if (!parseCustomLightPreset(bytes, fromUtf8Arg(node), items))
        return 0;
    appendItems(items, list);
    return 1;
}
