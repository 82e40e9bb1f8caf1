#pragma once
// The advanced-key store file where the main window puts it, inside the test's own home.

#include "app/DDataManager.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace SeniorKeyStore {

inline QByteArray path()
{
    char buffer[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->getSeniorKeyXmlPath(buffer);
    return QByteArray(buffer);
}

// Makes "UserConfig/SeniorKeyConfig.xml" of the per-user folder the store path; false when
// that folder cannot be made or lies outside the test's home.
inline bool useFileInHome()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig");
    if (!QDir().mkpath(folder) || !folder.startsWith(QDir::homePath()))
        return false;
    const QByteArray file = QFile::encodeName(folder + QStringLiteral("/SeniorKeyConfig.xml"));
    DDataManager::getInstance()->setSeniorKeyXmlPath(file.constData());
    return path() == file;
}

} // namespace SeniorKeyStore
