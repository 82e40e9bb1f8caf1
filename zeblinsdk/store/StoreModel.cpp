#include "StoreModel.h"

namespace zeblin::store {

KeyRecord *Profile::findKey(const QString &code)
{
    return findIn(keys, [&](const KeyRecord &k) { return k.code == code; });
}

const KeyRecord *Profile::findKey(const QString &code) const
{
    return const_cast<Profile *>(this)->findKey(code);
}

LightRecord *Profile::findLight(int target, int mode)
{
    return findIn(lights, [&](const LightRecord &l) { return l.target == target && l.mode == mode; });
}

CustomNode *Profile::findCustom(const QString &node)
{
    return findIn(customLights, [&](const CustomNode &c) { return c.index == node; });
}

MacroNode *Profile::findBound(const QString &macroIndex)
{
    return findIn(boundMacros, [&](const MacroNode &m) { return m.index == macroIndex; });
}

Profile *StoreDoc::findProfile(const QString &index)
{
    return findIn(profiles, [&](const Profile &p) { return p.index == index; });
}

const Profile *StoreDoc::findProfile(const QString &index) const
{
    return const_cast<StoreDoc *>(this)->findProfile(index);
}

MacroNode *StoreDoc::findMacro(const QString &index)
{
    return findIn(macros, [&](const MacroNode &m) { return m.index == index; });
}

} // namespace zeblin::store
