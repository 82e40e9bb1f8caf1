// The data manager's side of the display-name tables.

#include "DDataManager.h"
#include "app/CurrentProfile.h"
#include "app/keys/KeyTables.h"
#include "names/KeyFunctionNames.h"

QString DDataManager::getKeyFunctionTypeName(const KeyOperateInfo &info)
{
    KeyFunctionNames::Sources sources;
    sources.keyNames = KeyTables::current().names();
    sources.macroXmlPath = m_pMacroXmlPath;
    sources.profileXmlPath = CurrentProfile::path();
    sources.seniorKeyXmlPath = m_pSeniorKeyXmlPath;
    const KeyFunctionNames::Texts texts = KeyFunctionNames::describe(info, sources);
    m_strUnknow = texts.valueName;
    return texts.typeName;
}
