#include "app/keyfunction/KeyFunctionStore.h"

#include "app/CurrentProfile.h"
#include "app/DDataManager.h"

#include <cstring>

KeyFunctionStore::KeyFunctionStore(const char *path, int profileIndex)
    : m_path(path), m_profileIndex(QByteArray::number(profileIndex))
{
}

KeyFunctionStore KeyFunctionStore::currentLayer()
{
    return KeyFunctionStore(CurrentProfile::path().constData(), CurrentProfile::index());
}

KeyFunctionStore KeyFunctionStore::heavyPress()
{
    return KeyFunctionStore(CurrentProfile::heavyPress().constData(), 1);
}

bool KeyFunctionStore::read(int keyDec, KeyOperateInfo *info, bool alsoType) const
{
    std::strcpy(info->present, "-1");
    if (alsoType)
        std::strcpy(info->type, "-1");
    const QByteArray key = QByteArray::number(keyDec);
    CZeblinXML_SelectProFileKeyOperateInfo(m_path.constData(), m_profileIndex.constData(), key.constData(), info);
    return KeyRecord::isPresent(*info) && (!alsoType || KeyRecord::type(*info) != -1);
}

bool KeyFunctionStore::write(int keyDec, const QString &keyName, int type, int value1, int value2,
                             const QByteArray &data) const
{
    const bool removed = remove(keyDec, keyName);
    const QByteArray key = QByteArray::number(keyDec);
    const QByteArray name = keyName.toUtf8();
    const bool added = CZeblinXML_AddProFileMacroWithKeyInfoItem(m_path.constData(), m_profileIndex.constData(), key.constData(),
                                              name.constData(), QByteArray::number(type).constData(),
                                              QByteArray::number(value1).constData(),
                                              QByteArray::number(value2).constData(), data.constData());
    return removed && added;
}

bool KeyFunctionStore::remove(int keyDec, const QString &keyName) const
{
    const QByteArray key = QByteArray::number(keyDec);
    const QByteArray name = keyName.toUtf8();
    return CZeblinXML_DeleteProFileMacroWithKeyInfoItem(m_path.constData(), m_profileIndex.constData(), key.constData(),
                                                 name.constData());
}
