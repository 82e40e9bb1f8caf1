#pragma once
// The advanced keys a key can be bound to, as the binding page lists them: one entry per
// id in ascending id order (of two stored records with one id, the later one), each name
// read within its field.

#include <QString>
#include <QVector>

struct SeniorKeyEntry
{
    int id;
    QString name;
};

namespace SeniorKeyEntries {

// The entries of the advanced-key file; empty when the file is missing, unreadable or
// holds no advanced key.
QVector<SeniorKeyEntry> read(const char *seniorKeyXmlPath);

} // namespace SeniorKeyEntries
