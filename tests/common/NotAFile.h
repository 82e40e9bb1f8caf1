#pragma once
// Paths that name something other than a regular file, as a user may pick them in an import
// dialog: a FIFO nobody writes to, a folder, a device, a symbolic link loop and a sparse
// file far larger than any import. Each import must refuse them at once. A read that waited
// on the FIFO would hang until the test's ctest timeout; when the fixture goes, it opens the
// FIFO's writer end, so that such a reader is let go before the next test.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZeblinTest {

class NotAFile
{
public:
    NotAFile()
    {
        const QByteArray fifo = QFile::encodeName(path(QStringLiteral("fifo")));
        if (::mkfifo(fifo.constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
        QDir(m_dir.path()).mkdir(QStringLiteral("folder.xml"));
        QFile::link(m_dir.filePath(QStringLiteral("loop.xml")), m_dir.filePath(QStringLiteral("loop.xml")));
        QFile sparse(path(QStringLiteral("sparse")));
        if (!sparse.open(QIODevice::WriteOnly) || !sparse.resize(qint64(10) << 30))
            qFatal("cannot make a sparse file");
    }
    ~NotAFile()
    {
        const int writer = ::open(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    NotAFile(const NotAFile &) = delete;
    NotAFile &operator=(const NotAFile &) = delete;

    static QStringList kinds()
    {
        return {QStringLiteral("fifo"), QStringLiteral("folder"), QStringLiteral("device"), QStringLiteral("loop"),
                QStringLiteral("sparse")};
    }
    // One data row per kind, in a column "kind".
    static void addRows()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    QString path(const QString &kind) const
    {
        if (kind == QLatin1String("device"))
            return QStringLiteral("/dev/null");
        return m_dir.filePath(kind + QStringLiteral(".xml"));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace ZeblinTest
