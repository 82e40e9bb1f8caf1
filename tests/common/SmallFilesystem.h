#pragma once
// A small tmpfs mounted by the test over a folder, and a way to fill it up, for tests of
// what happens when the disk is full. Mounting needs root (CI runs as root); where it is
// refused the test skips with the reason.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace ZeblinTest {

class SmallFilesystem
{
public:
    // Mounts a tmpfs of `bytes` over `folder` (created when missing).
    SmallFilesystem(const QString &folder, qint64 bytes)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("zeblin-test", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData())
            == 0)
            m_mounted = true;
        else
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallFilesystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }

    // Writes a filler file until the filesystem is full. True when it is.
    bool fill()
    {
        const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        bool full = false;
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
            if (n < 0) {
                full = errno == ENOSPC;
                break;
            }
            if (n < block.size()) // the last bytes went in: the next write says ENOSPC
                continue;
        }
        // Single bytes too, so not even the rest of a page is left.
        while (full && ::write(fd, "f", 1) == 1) {
        }
        ::close(fd);
        return full;
    }
    // Makes room again.
    bool release() { return QFile::remove(m_folder + QStringLiteral("/filler")); }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};

} // namespace ZeblinTest

// Skips the test when the small filesystem could not be mounted.
#define ZEBLIN_REQUIRE_MOUNTED(fs)                                                                                     \
    do {                                                                                                               \
        if (!(fs).isMounted())                                                                                         \
            QSKIP(qPrintable(QStringLiteral("a tmpfs cannot be mounted here: ") + (fs).error()));                      \
    } while (0)
