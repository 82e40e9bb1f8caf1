#include "RadioChoices.h"

#include "app/keyfunction/KeyRecord.h"

#include <cstring>

const KeyOptionRow *RadioChoiceTable::option(const RadioChoice &choice) const
{
    return m_family->byObjectName(choice.objectName);
}

const RadioChoice *RadioChoiceTable::choiceFor(int type, int value2, const QByteArray &data) const
{
    const KeyOptionRow *row = KeyFunctionTables::rowOf(type, value2, data);
    if (!row || !m_family->holds(row) || !row->objectName)
        return nullptr;
    for (const RadioChoice &choice : *this) {
        if (std::strcmp(choice.objectName, row->objectName) == 0)
            return &choice;
    }
    return nullptr;
}

const RadioChoice *RadioChoiceTable::choiceFor(const KeyOperateInfo &info) const
{
    if (!KeyRecord::isPresent(info))
        return nullptr;
    return choiceFor(KeyRecord::type(info), KeyRecord::value2(info), KeyRecord::text(info.data));
}
