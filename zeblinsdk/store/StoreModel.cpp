#include "StoreModel.h"

#include <algorithm>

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

int newProfileIndex(const std::vector<QString> &indexes)
{
    std::vector<bool> taken(ZeblinMaxProfileIndex + 1, false);
    bool numbered = false;
    int largest = 0;
    for (const QString &text : indexes) {
        bool ok = false;
        const int n = text.toInt(&ok, 10);
        if (!ok)
            continue;
        largest = numbered ? std::max(largest, n) : n;
        numbered = true;
        if (n >= 1 && n <= ZeblinMaxProfileIndex)
            taken[n] = true;
    }
    // Hand-made files may hold indexes of 0 or less, or beyond what the store creates.
    if (numbered && largest >= 0 && largest < ZeblinMaxProfileIndex)
        return largest + 1;
    for (int n = 1; n <= ZeblinMaxProfileIndex; ++n) {
        if (!taken[n])
            return n;
    }
    return 0;
}

} // namespace zeblin::store
