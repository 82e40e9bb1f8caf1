#pragma once
// The parsed store files, cached per path and re-read when the file changed on disk
// (device, inode, size and modification time), and their atomic rewriting.

#include "StoreModel.h"

#include <QByteArray>

#include <mutex>

namespace zeblin::store {

// Serialises every store call; the cache below is used only under it.
std::mutex &storeMutex();

// The current document of `path`, or null when the file is missing or does not parse.
// The pointer stays valid until the next call for the same path.
Document *cachedDocument(const QByteArray &path);

// Writes `doc` to `path` through a save file (old or new content, never a mix) and
// caches it. False when the file could not be written; the cache entry is then dropped.
bool saveDocument(const QByteArray &path, Document doc);
bool saveCachedDocument(const QByteArray &path);

// Creates an empty file of `kind` at `path` when none exists. 1 when the path then holds
// a readable file of that kind (an existing one is left as it is), 0 otherwise.
int createDocument(const char *path, Document::Kind kind);

// Drops the cached document of `path` (after an edit that did not go through).
void forgetDocument(const QByteArray &path);

// The bytes of a regular file of at most `maxBytes`; false when missing, unreadable, larger
// or not a regular file (ZeblinFiles::readRegularFile).
bool readWholeFile(const QByteArray &path, qint64 maxBytes, QByteArray &bytes);

enum class Edit { Failed, Unchanged, Changed };

// Runs `fn(const StoreDoc &)` on the profile or macro file at `path` under the lock;
// `fallback` when the path is empty, the file is missing, does not parse or is not one.
template <class R, class F> R readStore(const char *path, R fallback, F &&fn)
{
    if (!path || !*path)
        return fallback;
    std::lock_guard<std::mutex> lock(storeMutex());
    const Document *doc = cachedDocument(QByteArray(path));
    if (!doc || doc->kind != Document::Store)
        return fallback;
    return fn(doc->store);
}

// Runs `fn(StoreDoc &)` -> Edit and writes the file when it changed something.
// 1 for Changed (written) and Unchanged, 0 for Failed or a failed write.
template <class Kind, class F> int editDocument(const char *path, Document::Kind kind, F &&fn)
{
    if (!path || !*path)
        return 0;
    std::lock_guard<std::mutex> lock(storeMutex());
    const QByteArray key(path);
    Document *doc = cachedDocument(key);
    if (!doc || doc->kind != kind)
        return 0;
    Kind &part = [&]() -> Kind & {
        if constexpr (std::is_same_v<Kind, StoreDoc>)
            return doc->store;
        else
            return doc->senior;
    }();
    switch (fn(part)) {
    case Edit::Failed:
        forgetDocument(key);
        return 0;
    case Edit::Unchanged:
        return 1;
    case Edit::Changed:
        return saveCachedDocument(key) ? 1 : 0;
    }
    return 0;
}

template <class F> int editStore(const char *path, F &&fn)
{
    return editDocument<StoreDoc>(path, Document::Store, std::forward<F>(fn));
}

template <class F> int editSenior(const char *path, F &&fn)
{
    return editDocument<SeniorDoc>(path, Document::Senior, std::forward<F>(fn));
}

} // namespace zeblin::store
