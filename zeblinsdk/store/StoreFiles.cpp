#include "StoreFiles.h"

#include "StoreXml.h"
#include "ZeblinSdkFiles.h"

#include <QFile>
#include <QSaveFile>

#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeblin::store {

namespace {

struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec mtime{};

    bool operator==(const FileId &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && mtime.tv_sec == o.mtime.tv_sec
            && mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

FileId idOf(const struct stat &st)
{
    FileId id;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.mtime = st.st_mtim;
    return id;
}

bool statPath(const QByteArray &path, FileId &id)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    id = idOf(st);
    return true;
}

struct Entry
{
    FileId id;
    Document doc;
};

std::map<QByteArray, Entry> &entries()
{
    static std::map<QByteArray, Entry> cache;
    return cache;
}

// Only a regular file is read: anything else (a folder, a FIFO, a device) is refused before
// it is opened, and the open does not wait, so a FIFO put in the file's place between the
// two checks is refused by the second one instead of blocking until someone writes to it.
bool readFile(const QByteArray &path, qint64 maxBytes, QByteArray &bytes, FileId *id)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return false;
    if (id)
        *id = idOf(st);
    bytes = file.read(maxBytes + 1);
    return bytes.size() <= maxBytes && !file.error();
}

} // namespace

std::mutex &storeMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool readWholeFile(const QByteArray &path, qint64 maxBytes, QByteArray &bytes)
{
    return readFile(path, maxBytes, bytes, nullptr);
}

} // namespace zeblin::store

bool ZeblinFiles::readRegularFile(const QByteArray &path, qint64 maxBytes, QByteArray &bytes)
{
    return zeblin::store::readWholeFile(path, maxBytes, bytes);
}

namespace zeblin::store {

Document *cachedDocument(const QByteArray &path)
{
    auto &cache = entries();
    FileId now;
    if (!statPath(path, now)) {
        cache.erase(path);
        return nullptr;
    }
    auto it = cache.find(path);
    if (it != cache.end() && it->second.id == now)
        return &it->second.doc;
    Entry fresh;
    QByteArray bytes;
    if (!readFile(path, kMaxOwnFileBytes, bytes, &fresh.id) || !parseDocument(bytes, ParseMode::Own, fresh.doc)) {
        if (it != cache.end())
            cache.erase(it);
        return nullptr;
    }
    Entry &slot = cache[path];
    slot = std::move(fresh);
    return &slot.doc;
}

bool saveCachedDocument(const QByteArray &path)
{
    auto &cache = entries();
    auto it = cache.find(path);
    if (it == cache.end())
        return false;
    const QByteArray bytes = writeDocument(it->second.doc);
    if (bytes.size() > kMaxOwnFileBytes) { // it could not be read again
        cache.erase(it);
        return false;
    }
    QSaveFile file(QFile::decodeName(path));
    // A small document stays in the save file's buffer until commit(), whose own flush
    // failure (a full disk) it does not report: flush here, and give up the temporary on any
    // error, so the old file stays as it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
        && file.error() == QFileDevice::NoError;
    if (!written) {
        file.cancelWriting();
        cache.erase(it);
        return false;
    }
    // commit() syncs the data to disk before the new file replaces the old one.
    if (!file.commit() || !statPath(path, it->second.id)) {
        cache.erase(it);
        return false;
    }
    return true;
}

bool saveDocument(const QByteArray &path, Document doc)
{
    Entry &slot = entries()[path];
    slot.doc = std::move(doc);
    slot.id = FileId{};
    return saveCachedDocument(path);
}

int createDocument(const char *path, Document::Kind kind)
{
    if (!path || !*path)
        return 0;
    std::lock_guard<std::mutex> lock(storeMutex());
    const QByteArray key(path);
    if (QFile::exists(QFile::decodeName(key))) {
        const Document *doc = cachedDocument(key);
        return doc && doc->kind == kind ? 1 : 0;
    }
    Document doc;
    doc.kind = kind;
    return saveDocument(key, std::move(doc)) ? 1 : 0;
}

void forgetDocument(const QByteArray &path)
{
    entries().erase(path);
}

} // namespace zeblin::store
