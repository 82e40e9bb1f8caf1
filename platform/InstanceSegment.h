#pragma once
// The single-instance key: a System V shared-memory segment of our own, per name. Its
// key is derived from the name (program, user, suffix) alone, never from a file's inode
// as an ftok key is, and the segment carries the name, so that a segment of another
// program or user that happens to have the same key is told apart and passed by: the next
// key of the name's short sequence is tried instead. A segment of ours that no process
// has attached any more (its copy was killed) is stale and can be cleared.

#include <QByteArray>
#include <QString>

class InstanceSegment
{
public:
    // Keys of one name tried in turn while the earlier ones are held by foreign segments.
    static constexpr int KeyProbes = 8;
    // Bytes of a segment; it holds the name (cut to fit) after a fixed mark.
    static constexpr int SegmentBytes = 256;

    explicit InstanceSegment(const QString &name = QString());
    ~InstanceSegment(); // gives the key back
    InstanceSegment(const InstanceSegment &) = delete;
    InstanceSegment &operator=(const InstanceSegment &) = delete;

    void setName(const QString &name);
    QString name() const { return m_name; }

    // Makes our segment under the first key of the name that no foreign segment holds.
    // False when a segment of ours exists already (a copy runs, is starting, or was
    // killed), or when no segment could be made.
    bool take();
    // A segment of ours that no process has attached is removed and the key taken.
    // False when a live process still holds it.
    bool recoverStale();
    // Detaches; the segment goes once nobody holds it.
    void release();
    bool isTaken() const { return m_attached != nullptr; }

    // Removes a segment of ours that nobody holds; true when none of ours is left.
    bool clearIfUnheld();

    // The key tried at the given probe (0 first) for a name; never IPC_PRIVATE.
    static int keyOf(const QString &name, int probe);
    // What a segment of this name holds.
    static QByteArray contentsOf(const QString &name);

private:
    // The id of our segment under any of the name's keys, or -1 with *freeKey set to the
    // first key that holds no segment (or -1 when every key is held by foreign ones).
    int findOurs(int *freeKey) const;

    QString m_name;
    int m_id = -1;
    void *m_attached = nullptr;
};
