#pragma once
// The key events a spy on a hook key signal saw, flattened to (virtual key, down, flags)
// triples so that a whole sequence compares in one line.

#include <QList>
#include <QSignalSpy>

inline QList<int> keyTriples(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toInt() << args.at(2).toInt() << args.at(3).toInt();
    return out;
}
