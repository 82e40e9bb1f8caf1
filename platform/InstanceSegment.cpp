#include "platform/InstanceSegment.h"

#include <cerrno>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {

const char kMark[] = "zeblin-instance\n";

bool isOurs(int id, const QByteArray &expected)
{
    struct shmid_ds info;
    if (shmctl(id, IPC_STAT, &info) != 0)
        return false;
    if (info.shm_perm.cuid != getuid() || info.shm_segsz != size_t(InstanceSegment::SegmentBytes))
        return false;
    void *at = shmat(id, nullptr, SHM_RDONLY);
    if (at == reinterpret_cast<void *>(-1))
        return false;
    const char *bytes = static_cast<const char *>(at);
    // A segment whose maker has not written it yet is taken for ours: it has our size
    // and our user, and the socket tells the rest.
    bool unwritten = true;
    for (int i = 0; i < InstanceSegment::SegmentBytes && unwritten; ++i)
        unwritten = bytes[i] == 0;
    const bool same = unwritten || std::memcmp(bytes, expected.constData(), size_t(expected.size())) == 0;
    shmdt(at);
    return same;
}

int attachedCount(int id)
{
    struct shmid_ds info;
    if (shmctl(id, IPC_STAT, &info) != 0)
        return -1;
    return int(info.shm_nattch);
}

} // namespace

InstanceSegment::InstanceSegment(const QString &name)
    : m_name(name)
{
}

InstanceSegment::~InstanceSegment()
{
    release();
}

void InstanceSegment::setName(const QString &name)
{
    if (!isTaken())
        m_name = name;
}

int InstanceSegment::keyOf(const QString &name, int probe)
{
    // FNV-1a over the name and the probe number.
    quint32 hash = 2166136261u;
    const QByteArray bytes = name.toUtf8() + '#' + QByteArray::number(probe);
    for (const char c : bytes) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    hash &= 0x7fffffffu;
    return int(hash == 0 ? 1 : hash); // 0 is IPC_PRIVATE
}

QByteArray InstanceSegment::contentsOf(const QString &name)
{
    QByteArray contents = QByteArray(kMark) + name.toUtf8();
    contents.truncate(SegmentBytes - 1);
    return contents;
}

int InstanceSegment::findOurs(int *freeKey) const
{
    const QByteArray expected = contentsOf(m_name);
    *freeKey = -1;
    for (int probe = 0; probe < KeyProbes; ++probe) {
        const key_t key = key_t(keyOf(m_name, probe));
        const int id = shmget(key, 0, 0);
        if (id < 0) {
            // Ours may still sit under a later key (the foreign segment that made us
            // take it has gone since): every key is looked at.
            if (errno == ENOENT && *freeKey < 0)
                *freeKey = key;
            continue; // another user's segment (EACCES) or the like: not ours
        }
        if (isOurs(id, expected))
            return id;
    }
    return -1;
}

bool InstanceSegment::take()
{
    if (isTaken())
        return true;
    for (int round = 0; round < KeyProbes; ++round) {
        int key = -1;
        if (findOurs(&key) >= 0 || key < 0)
            return false;
        const int id = shmget(key_t(key), size_t(SegmentBytes), IPC_CREAT | IPC_EXCL | 0600);
        if (id < 0) {
            if (errno == EEXIST)
                continue; // made by someone else in the meantime: look again
            return false;
        }
        void *at = shmat(id, nullptr, 0);
        if (at == reinterpret_cast<void *>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return false;
        }
        const QByteArray contents = contentsOf(m_name);
        std::memcpy(at, contents.constData(), size_t(contents.size()));
        m_id = id;
        m_attached = at;
        return true;
    }
    return false;
}

bool InstanceSegment::recoverStale()
{
    if (isTaken())
        return true;
    if (!clearIfUnheld())
        return false;
    return take();
}

bool InstanceSegment::clearIfUnheld()
{
    int key = -1;
    const int id = findOurs(&key);
    if (id < 0)
        return true;
    if (attachedCount(id) != 0)
        return false;
    return shmctl(id, IPC_RMID, nullptr) == 0 || errno == EINVAL || errno == EIDRM;
}

void InstanceSegment::release()
{
    if (!m_attached)
        return;
    shmdt(m_attached);
    m_attached = nullptr;
    if (attachedCount(m_id) == 0)
        shmctl(m_id, IPC_RMID, nullptr);
    m_id = -1;
}
