// Placeholder bodies until the store lands: every call reports failure.
#include "ZeblinSdkXml.h"

ZeblinBool CZeblinXML_CreateXMLFile(const char *path)
{
    (void)path;
    return 0;
}

ZeblinBool CZeblinXML_CreateProFileXmlParentNode(const char *path, const char *index, const char *name, int flag)
{
    (void)path;
    (void)index;
    (void)name;
    (void)flag;
    return 0;
}

ZeblinBool CZeblinXML_DeleteProFileSelectedNode(const char *path, const char *index)
{
    (void)path;
    (void)index;
    return 0;
}

ZeblinBool CZeblinXML_IsExistenceSelectProfileNode(const char *path, const char *index)
{
    (void)path;
    (void)index;
    return 0;
}

ZeblinBool CZeblinXML_ModifyXMLFileProfileIndex(const char *path, int index)
{
    (void)path;
    (void)index;
    return 0;
}

int CZeblinXML_GetCreateXMLFileProfileIndex(const char *path)
{
    (void)path;
    return -1;
}

ZeblinBool CZeblinXML_SelectProFileAllNodes(const char *path, std::vector<IndexNamePair> *list)
{
    (void)path;
    (void)list;
    return 0;
}

ZeblinBool CZeblinXML_SelectProfileNodeInfo(const char *path, const char *index, ProfileNodeInfo *info)
{
    (void)path;
    (void)index;
    (void)info;
    return 0;
}

ZeblinBool CZeblinXML_ModifyProfileNodeInfo(const char *path, const char *index, const char *name)
{
    (void)path;
    (void)index;
    (void)name;
    return 0;
}

ZeblinBool CZeblinXML_ProFileExport(const char *path, const char *file, const char *index, int flag)
{
    (void)path;
    (void)file;
    (void)index;
    (void)flag;
    return 0;
}

ZeblinBool CZeblinXML_ProFileImport(const char *path, const char *file, const char *index)
{
    (void)path;
    (void)file;
    (void)index;
    return 0;
}

ZeblinBool CZeblinXML_SelectProFileKeyOperateInfo(const char *path, const char *index, const char *keyDec, KeyOperateInfo *info)
{
    (void)path;
    (void)index;
    (void)keyDec;
    (void)info;
    return 0;
}

ZeblinBool CZeblinXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *index, const char *keyDec, const char *keyName, const char *type, const char *value1, const char *value2, const char *data)
{
    (void)path;
    (void)index;
    (void)keyDec;
    (void)keyName;
    (void)type;
    (void)value1;
    (void)value2;
    (void)data;
    return 0;
}

ZeblinBool CZeblinXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *index, const char *keyDec, const char *keyName)
{
    (void)path;
    (void)index;
    (void)keyDec;
    (void)keyName;
    return 0;
}

ZeblinBool CZeblinXML_ProFileKeyInfoSelectAll(const char *path, const char *index, std::vector<std::string> *keyCodes)
{
    (void)path;
    (void)index;
    (void)keyCodes;
    return 0;
}

int CZeblinXML_GetProFileValueNum(const char *path, const char *index, const char *type, const char *data)
{
    (void)path;
    (void)index;
    (void)type;
    (void)data;
    return 0;
}

ZeblinBool CZeblinXML_AddProFileBindMacroItem(const char *path, const char *index, const std::vector<MacroEventItem> &events, const char *macroIndex, const char *name)
{
    (void)path;
    (void)index;
    (void)events;
    (void)macroIndex;
    (void)name;
    return 0;
}

ZeblinBool CZeblinXML_DeleteProFileBindMacroNode(const char *path, const char *index, const char *macroIndex, const char *name)
{
    (void)path;
    (void)index;
    (void)macroIndex;
    (void)name;
    return 0;
}

ZeblinBool CZeblinXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *index, const char *macroIndex, const char *name, std::vector<MacroEventItem> *events)
{
    (void)path;
    (void)index;
    (void)macroIndex;
    (void)name;
    (void)events;
    return 0;
}

ZeblinBool CZeblinXML_AddProFileLightInfoItem(const char *path, const char *index, colorInfoData rec)
{
    (void)path;
    (void)index;
    (void)rec;
    return 0;
}

ZeblinBool CZeblinXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *index, int target, int mode)
{
    (void)path;
    (void)index;
    (void)target;
    (void)mode;
    return 0;
}

ZeblinBool CZeblinXML_ModifyProFileLightInfoItem(const char *path, const char *index, int target, int mode, colorInfoData rec)
{
    (void)path;
    (void)index;
    (void)target;
    (void)mode;
    (void)rec;
    return 0;
}

ZeblinBool CZeblinXML_SelectProfileColorDataInfo(const char *path, const char *index, int target, int mode, colorInfoData *rec)
{
    (void)path;
    (void)index;
    (void)target;
    (void)mode;
    (void)rec;
    return 0;
}

ZeblinBool CZeblinXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *index, int target, int mode)
{
    (void)path;
    (void)index;
    (void)target;
    (void)mode;
    return 0;
}

int CZeblinXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *index, int target)
{
    (void)path;
    (void)index;
    (void)target;
    return -1;
}

ZeblinBool CZeblinXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *index, int status)
{
    (void)path;
    (void)index;
    (void)status;
    return 0;
}

ZeblinBool CZeblinXML_AddProFileCustomLightNode(const char *path, const char *index, const char *node, const char *name, const char *isUsing, int usingFlagIndex)
{
    (void)path;
    (void)index;
    (void)node;
    (void)name;
    (void)isUsing;
    (void)usingFlagIndex;
    return 0;
}

ZeblinBool CZeblinXML_SelectProFileCustomLightAllNodes(const char *path, const char *index, std::vector<CustomLightNode> *list)
{
    (void)path;
    (void)index;
    (void)list;
    return 0;
}

ZeblinBool CZeblinXML_ModifyProFileCustomLightNodeUsingStatus(const char *path, const char *index, const char *node, const char *status, int usingFlagIndex)
{
    (void)path;
    (void)index;
    (void)node;
    (void)status;
    (void)usingFlagIndex;
    return 0;
}

ZeblinBool CZeblinXML_ModifyProFileCustomLightNodeName(const char *path, const char *index, const char *node, const char *name)
{
    (void)path;
    (void)index;
    (void)node;
    (void)name;
    return 0;
}

ZeblinBool CZeblinXML_ProFileCustomLightInfoSelectAll(const char *path, const char *index, const char *node, std::vector<CustomLightItem> *list)
{
    (void)path;
    (void)index;
    (void)node;
    (void)list;
    return 0;
}

ZeblinBool CZeblinXML_AddProFileCustomLightDataInfo(const char *path, const char *index, const char *node, CustomLightItem item)
{
    (void)path;
    (void)index;
    (void)node;
    (void)item;
    return 0;
}

ZeblinBool CZeblinXML_ClearProFileCustomLightNode(const char *path, const char *index, const char *node)
{
    (void)path;
    (void)index;
    (void)node;
    return 0;
}

ZeblinBool CZeblinXML_XmlCustomLightInfoSelectAll(const char *file, const char *node, std::vector<CustomLightItem> *list)
{
    (void)file;
    (void)node;
    (void)list;
    return 0;
}

ZeblinBool CZeblinXML_AddProFileFunctionInfo(const char *path, const char *index, const char *altTab, const char *altF4, const char *shiftTab, const char *win)
{
    (void)path;
    (void)index;
    (void)altTab;
    (void)altF4;
    (void)shiftTab;
    (void)win;
    return 0;
}

ZeblinBool CZeblinXML_GetProFileFunctionInfo(const char *path, const char *index, char (*flags)[8])
{
    (void)path;
    (void)index;
    (void)flags;
    return 0;
}

ZeblinBool CZeblinXML_SetProFileIntoSleepTimeInfo(const char *path, const char *index, int lightSeconds, int keyboardMinutes)
{
    (void)path;
    (void)index;
    (void)lightSeconds;
    (void)keyboardMinutes;
    return 0;
}

ZeblinBool CZeblinXML_GetProFileIntoSleepTimeInfo(const char *path, const char *index, int *times)
{
    (void)path;
    (void)index;
    (void)times;
    return 0;
}

ZeblinBool CZeblinXML_SelectMacroAllNodes(const char *path, std::vector<IndexNamePair> *list)
{
    (void)path;
    (void)list;
    return 0;
}

ZeblinBool CZeblinXML_SelectAllKeyOrMouseEvent(const char *path, const char *index, std::vector<MacroEventItem> *list)
{
    (void)path;
    (void)index;
    (void)list;
    return 0;
}

ZeblinBool CZeblinXML_AddKeyOrMouseEventItem(const char *path, const std::vector<MacroEventItem> &list, const char *index)
{
    (void)path;
    (void)list;
    (void)index;
    return 0;
}

ZeblinBool CZeblinXML_CreateMacroXmlParentNode(const char *path, const char *index, const char *name)
{
    (void)path;
    (void)index;
    (void)name;
    return 0;
}

ZeblinBool CZeblinXML_DeleteMacroNode(const char *path, const char *index)
{
    (void)path;
    (void)index;
    return 0;
}

ZeblinBool CZeblinXML_ModifyMacroNodeName(const char *path, const char *index, const char *name)
{
    (void)path;
    (void)index;
    (void)name;
    return 0;
}

ZeblinBool CZeblinXML_DeleteEventItem(const char *path, const char *index, const char *mark)
{
    (void)path;
    (void)index;
    (void)mark;
    return 0;
}

ZeblinBool CZeblinXML_UpdateEventItem(const char *path, const char *index, const char *mark, int half, MacroEventItem item)
{
    (void)path;
    (void)index;
    (void)mark;
    (void)half;
    (void)item;
    return 0;
}

ZeblinBool CZeblinXML_MacroEventItemUpOrDownOperate(const char *path, const char *index, const char *mark, int direction, int half)
{
    (void)path;
    (void)index;
    (void)mark;
    (void)direction;
    (void)half;
    return 0;
}

ZeblinBool CZeblinXML_SeniorKey_CreateXMLFile(const char *path)
{
    (void)path;
    return 0;
}

ZeblinBool CZeblinXML_SeniorKey_CreateProFileXmlParentNode(const char *path)
{
    (void)path;
    return 0;
}

ZeblinBool CZeblinXML_SeniorKey_AddInfoItem(const char *path, int type, SeniorKeyInfo info)
{
    (void)path;
    (void)type;
    (void)info;
    return 0;
}

ZeblinBool CZeblinXML_SeniorKey_ModifyInfoItem(const char *path, int type, SeniorKeyInfo info)
{
    (void)path;
    (void)type;
    (void)info;
    return 0;
}

ZeblinBool CZeblinXML_SeniorKey_DeleteInfoItem(const char *path, int type, int id)
{
    (void)path;
    (void)type;
    (void)id;
    return 0;
}

ZeblinBool CZeblinXML_SeniorKey_SelectAllInfoItem(const char *path, std::vector<SeniorKeyInfo> *list)
{
    (void)path;
    (void)list;
    return 0;
}
