#pragma once
// CPU per thread of a process from procfs: each thread's name and the time it ran
// (schedstat, in ns; stat's ticks where schedstat is missing), and the shares of one core
// that the threads took between two samples, summed by thread name.

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <algorithm>
#include <unistd.h>

namespace Bench {

struct ThreadSample
{
    QString name;
    qint64 ns = 0;
};

inline qint64 readCpuNs(const QString &taskDir)
{
    QFile sched(taskDir + QStringLiteral("/schedstat"));
    if (sched.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> f = sched.readAll().split(' ');
        if (!f.isEmpty() && !f.first().isEmpty())
            return f.first().toLongLong();
    }
    QFile stat(taskDir + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray all = stat.readAll();
    const QList<QByteArray> f = all.mid(all.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = f.value(11).toLongLong() + f.value(12).toLongLong(); // utime, stime
    return ticks * 1000000000 / sysconf(_SC_CLK_TCK);
}

// Every thread of the process, by thread id.
inline QMap<int, ThreadSample> sampleThreads(qint64 pid)
{
    QMap<int, ThreadSample> out;
    const QString base = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = base + QLatin1Char('/') + tid;
        QFile comm(dir + QStringLiteral("/comm"));
        ThreadSample s;
        if (comm.open(QIODevice::ReadOnly))
            s.name = QString::fromUtf8(comm.readAll().trimmed());
        s.ns = readCpuNs(dir);
        out.insert(tid.toInt(), s);
    }
    return out;
}

// % of one core per thread name over wallNs, most first; threads that ended between
// the samples are not in it.
inline QList<QPair<QString, double>> threadShares(const QMap<int, ThreadSample> &before,
                                                  const QMap<int, ThreadSample> &after, double wallNs)
{
    QMap<QString, double> byName;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const qint64 spent = it.value().ns - before.value(it.key()).ns;
        byName[it.value().name] += 100.0 * double(spent) / wallNs;
    }
    QList<QPair<QString, double>> shares;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        shares << qMakePair(it.key(), it.value());
    std::sort(shares.begin(), shares.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return shares;
}

} // namespace Bench
