#pragma once
// Shared helpers of the call layer: a profile of a store file, read or edited under the lock.

#include "StoreFiles.h"
#include "StoreText.h"

namespace zeblin::store {

template <class R, class F> R readProfile(const char *path, const char *index, R fallback, F &&fn)
{
    const QString key = fromLatin1Arg(index);
    return readStore(path, fallback, [&](const StoreDoc &doc) -> R {
        const Profile *p = doc.findProfile(key);
        return p ? fn(*p) : fallback;
    });
}

template <class F> ZeblinBool editProfile(const char *path, const char *index, F &&fn)
{
    const QString key = fromLatin1Arg(index);
    return editStore(path, [&](StoreDoc &doc) {
        Profile *p = doc.findProfile(key);
        if (!p)
            return Edit::Failed;
        const Edit edit = fn(*p);
        if (edit != Edit::Unchanged)
            p->xml.clear();
        return edit;
    });
}

EventRecord eventFromItem(const MacroEventItem &item);
MacroEventItem itemFromEvent(const EventRecord &event);
void appendEvents(const QVector<EventRecord> &events, std::vector<MacroEventItem> *list);

} // namespace zeblin::store
