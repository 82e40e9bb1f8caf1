#include "app/keyfunction/BoundMacroCopy.h"

#include <vector>

namespace BoundMacroCopy {

QByteArray nodeName(int macroIndex)
{
    return "Macro" + QByteArray::number(macroIndex);
}

int carriers(const KeyFunctionStore &store, const QByteArray &data)
{
    const QByteArray type = QByteArray::number(int(KeyFunctionType::Macro));
    return CZeblinXML_GetProFileValueNum(store.path(), store.profileIndex().constData(), type.constData(),
                                         data.constData());
}

bool make(const KeyFunctionStore &store, const char *macroXmlPath, int macroIndex)
{
    // The store's add replaces an older copy of the macro in one write.
    const QByteArray index = QByteArray::number(macroIndex);
    std::vector<MacroEventItem> events;
    CZeblinXML_SelectAllKeyOrMouseEvent(macroXmlPath, index.constData(), &events);
    return CZeblinXML_AddProFileBindMacroItem(store.path(), store.profileIndex().constData(), events,
                                              index.constData(), nodeName(macroIndex).constData())
           & 0xFF;
}

bool drop(const KeyFunctionStore &store, int macroIndex)
{
    const QByteArray index = QByteArray::number(macroIndex);
    return CZeblinXML_DeleteProFileBindMacroNode(store.path(), store.profileIndex().constData(), index.constData(),
                                                 nodeName(macroIndex).constData())
           & 0xFF;
}

} // namespace BoundMacroCopy
