#pragma once
// XML store family: profiles (key functions, bound macros, lights, custom lights, keyboard
// settings), macros and advanced keys, each kept in an XML file of the store's own format
// (docs/store-format.md).
//
// Conventions of this family
// - Texts are NUL-terminated 8-bit strings that the call copies: paths in the local 8-bit
//   encoding (kept whole, never cut), names in UTF-8, indexes, key codes and numbers as
//   decimal text. A null text counts as an empty one.
// - Fixed records are plain structs of the exact sizes below. Records the caller owns
//   (KeyOperateInfo, ProfileNodeInfo, colorInfoData*, the flag and time arrays) are only
//   written when the call succeeds, so a caller's preset ("-1", "0", 600/30) stays otherwise.
//   Every text copied into a fixed field is cut at a character boundary of that field's
//   encoding (UTF-8 for names and data, Latin-1 for the other fields) and NUL-terminated.
// - Lists: output lists are a std::vector that the caller creates (normally empty) and
//   passes by address; the call appends to it. Lists handed over whole ("by value") are
//   const references; the call copies what it keeps. Records inside lists are values, so
//   the caller never releases elements.
// - Results: ZeblinBool is 1 on success and 0 on failure (only the low byte counts); a
//   file that does not parse, a missing file or a missing record is a failure, never an
//   empty success. Calls that return a count or an index say so.
// - Every write replaces the file atomically (old or new content, never half of it).
// - Calls may come from any thread; the store serialises them.

#include "ZeblinSdkCommon.h"

#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------

// One entry of a profile or macro listing: index text ("1", "2", ...) and name (UTF-8).
struct IndexNamePair
{
    std::string index;
    std::string name;
};

// The function of one key in one profile (5,224 bytes). The caller presets `present`
// (and `type`) to "-1"; a key with a record gets a `present` that never reads as -1.
struct KeyOperateInfo
{
    char present[80];
    char type[8];    // KeyFunctionType, decimal
    char value1[8];  // decimal
    char value2[8];  // decimal
    char data[5120]; // decimal or UTF-8 text
};
static_assert(sizeof(KeyOperateInfo) == 5224, "KeyOperateInfo is 5,224 bytes");

// A profile node: index text at bytes 0..7, UTF-8 name at 8..647 (648 bytes).
struct ProfileNodeInfo
{
    char index[8];
    char name[640];
};
static_assert(sizeof(ProfileNodeInfo) == 648, "ProfileNodeInfo is 648 bytes");

// The light setting of one target (14 int32, 56 bytes).
struct colorInfoData
{
    int32_t hidType;        // 0 key matrix, 1 side strip, 2 (written into new profiles)
    int32_t ledType;        // mode of the target
    int32_t ledBrightness;  // counted from 1
    int32_t ledSpeed;       // counted from 1
    int32_t topColorR;
    int32_t topColorG;
    int32_t topColorB;
    int32_t bottomColorR;
    int32_t bottomColorG;
    int32_t bottomColorB;
    int32_t ledDirection;
    int32_t fullColorMode;  // 0 off, 1 on
    int32_t extraByte;
    int32_t reserved;
};
static_assert(sizeof(colorInfoData) == 56, "colorInfoData is 14 int32");

// One event of a macro (240 bytes, all text).
struct MacroEventItem
{
    char mark[64];           // Latin-1, decimal
    char delay[16];          // Latin-1, decimal milliseconds
    char type[16];           // Latin-1, "key" or "mouse"
    char keyCode[16];        // Latin-1, decimal
    char codeName[64];       // UTF-8
    char operateExplain[64]; // Latin-1, "down" or "up"
};
static_assert(sizeof(MacroEventItem) == 240, "MacroEventItem is 240 bytes");

// One custom-light preset of a profile (100 bytes).
struct CustomLightNode
{
    char index[16];         // "0" to "4"
    char name[64];          // UTF-8
    char isUsing[16];       // "Using" or "UnUsing"
    int32_t usingFlagIndex; // 0 or 1 in use, -1 not in use
};
static_assert(sizeof(CustomLightNode) == 100, "CustomLightNode is 100 bytes");

// One key of a custom-light preset (104 bytes).
struct CustomLightItem
{
    char keyCode[16];  // decimal HID usage
    char codeName[64]; // Latin-1 caption
    int32_t indexX;    // row 0..5
    int32_t indexY;    // column 0..21
    int32_t colorR;
    int32_t colorG;
    int32_t colorB;
    int32_t transparentNum;
};
static_assert(sizeof(CustomLightItem) == 104, "CustomLightItem is 104 bytes");

// One advanced key (416 bytes).
struct SeniorKeyInfo
{
    int32_t id;          // 1 or more, unique over all kinds
    char name[256];      // local 8-bit, e.g. "DKS1"
    int32_t type;        // 1 DKS, 2 MT, 3 TGL
    char key[4][16];     // Latin-1 key texts ("4" or "3,4"), empty = no key
    int32_t dksGrid[16]; // row-major, r * 4 + c
    int32_t stroke[4];   // 0.1 mm
    int32_t holdMs;
    int32_t tglKeySet;
};
static_assert(sizeof(SeniorKeyInfo) == 416, "SeniorKeyInfo is 416 bytes");

// ---------------------------------------------------------------------------------------
// Profile files (also the macro file and profile export files: one file type)
// ---------------------------------------------------------------------------------------

// Creates an empty store file. An existing store file is left as it is (1); an existing
// file that is not a store file is left untouched and gives 0.
ZEBLIN_API ZeblinBool CZeblinXML_CreateXMLFile(const char *path);
// The profile indexes the store gives new profiles: 1 to ZeblinMaxProfileIndex.
constexpr int ZeblinMaxProfileIndex = 9999;
// The index a new profile takes beside the listed profiles: the largest listed index plus 1
// while that is at most ZeblinMaxProfileIndex, else the smallest index from 1 that no listed
// profile has; 0 when every one is taken. An index that is no number takes none.
ZEBLIN_API int CZeblinXML_NewProFileIndex(const std::vector<IndexNamePair> &profiles);
// Adds profile `index` (1 to ZeblinMaxProfileIndex) named `name` at its place in index order;
// 0 when it exists already. `flag` is kept as given.
ZEBLIN_API ZeblinBool CZeblinXML_CreateProFileXmlParentNode(const char *path, const char *index,
                                                            const char *name, int flag);
ZEBLIN_API ZeblinBool CZeblinXML_DeleteProFileSelectedNode(const char *path, const char *index);
ZEBLIN_API ZeblinBool CZeblinXML_IsExistenceSelectProfileNode(const char *path, const char *index);
// The file's current profile.
ZEBLIN_API ZeblinBool CZeblinXML_ModifyXMLFileProfileIndex(const char *path, int index);
// The file's current profile; -1 when the file cannot be read or holds none.
ZEBLIN_API int CZeblinXML_GetCreateXMLFileProfileIndex(const char *path);
// Every profile in file order.
ZEBLIN_API ZeblinBool CZeblinXML_SelectProFileAllNodes(const char *path, std::vector<IndexNamePair> *list);
ZEBLIN_API ZeblinBool CZeblinXML_SelectProfileNodeInfo(const char *path, const char *index, ProfileNodeInfo *info);
ZEBLIN_API ZeblinBool CZeblinXML_ModifyProfileNodeInfo(const char *path, const char *index, const char *name);
// Writes profile `index` of `path` into the store file `file` (created when missing),
// replacing a profile of the same index there and keeping the others.
ZEBLIN_API ZeblinBool CZeblinXML_ProFileExport(const char *path, const char *file, const char *index, int flag);
// Adds profile `index` of the outside file `file` to `path` as a new profile (the index
// CZeblinXML_NewProFileIndex gives beside the profiles of `path`, its name kept). The file is
// validated first; anything invalid, or 10 profiles in `path` already, gives 0 and changes
// nothing.
ZEBLIN_API ZeblinBool CZeblinXML_ProFileImport(const char *path, const char *file, const char *index);

// ---------------------------------------------------------------------------------------
// Key functions of a profile
// ---------------------------------------------------------------------------------------

// Fills `info` when the key has a record; otherwise 0 and `info` untouched.
ZEBLIN_API ZeblinBool CZeblinXML_SelectProFileKeyOperateInfo(const char *path, const char *index,
                                                             const char *keyDec, KeyOperateInfo *info);
// Stores the key's record, replacing any earlier record of the key.
ZEBLIN_API ZeblinBool CZeblinXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *index,
                                                                const char *keyDec, const char *keyName,
                                                                const char *type, const char *value1,
                                                                const char *value2, const char *data);
// Removes the key's record of any type (matched by key code; the name is not compared);
// 1 also when the key has none, 0 when the profile cannot be read.
ZEBLIN_API ZeblinBool CZeblinXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *index,
                                                                   const char *keyDec, const char *keyName);
// Appends the key code of every key that has a record, in file order.
ZEBLIN_API ZeblinBool CZeblinXML_ProFileKeyInfoSelectAll(const char *path, const char *index,
                                                         std::vector<std::string> *keyCodes);
// How many key records of the profile have this type and data (exact texts); 0 when the
// profile cannot be read.
ZEBLIN_API int CZeblinXML_GetProFileValueNum(const char *path, const char *index, const char *type,
                                             const char *data);

// Bound macro copies inside a profile: stores the events as the copy of `macroIndex`,
// replacing an earlier copy.
ZEBLIN_API ZeblinBool CZeblinXML_AddProFileBindMacroItem(const char *path, const char *index,
                                                         const std::vector<MacroEventItem> &events,
                                                         const char *macroIndex, const char *name);
// Removes the copy of `macroIndex` (1 also when there is none).
ZEBLIN_API ZeblinBool CZeblinXML_DeleteProFileBindMacroNode(const char *path, const char *index,
                                                            const char *macroIndex, const char *name);
// Appends the events of the bound copy `macroIndex`; an empty `name` matches any name.
ZEBLIN_API ZeblinBool CZeblinXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *index,
                                                                  const char *macroIndex, const char *name,
                                                                  std::vector<MacroEventItem> *events);

// ---------------------------------------------------------------------------------------
// Light records of a profile (keyed by target and mode)
// ---------------------------------------------------------------------------------------

// Stores the record under (hidType, ledType), replacing one with the same key. The first
// record of a target also becomes the target's active mode.
ZEBLIN_API ZeblinBool CZeblinXML_AddProFileLightInfoItem(const char *path, const char *index, colorInfoData rec);
ZEBLIN_API ZeblinBool CZeblinXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *index,
                                                               int target, int mode);
// Replaces the record of (target, mode); 0 when there is none.
ZEBLIN_API ZeblinBool CZeblinXML_ModifyProFileLightInfoItem(const char *path, const char *index,
                                                            int target, int mode, colorInfoData rec);
ZEBLIN_API ZeblinBool CZeblinXML_SelectProfileColorDataInfo(const char *path, const char *index,
                                                            int target, int mode, colorInfoData *rec);
ZEBLIN_API ZeblinBool CZeblinXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *index,
                                                                   int target, int mode);
// The active mode of the target; -1 when none is stored or the profile cannot be read.
ZEBLIN_API int CZeblinXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *index,
                                                                int target);
ZEBLIN_API ZeblinBool CZeblinXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *index,
                                                                     int status);

// ---------------------------------------------------------------------------------------
// Custom-light presets of a profile
// ---------------------------------------------------------------------------------------

// Adds preset `node` (replacing a preset of the same index, items included).
ZEBLIN_API ZeblinBool CZeblinXML_AddProFileCustomLightNode(const char *path, const char *index,
                                                           const char *node, const char *name,
                                                           const char *isUsing, int usingFlagIndex);
// Appends every preset in store order.
ZEBLIN_API ZeblinBool CZeblinXML_SelectProFileCustomLightAllNodes(const char *path, const char *index,
                                                                  std::vector<CustomLightNode> *list);
ZEBLIN_API ZeblinBool CZeblinXML_ModifyProFileCustomLightNodeUsingStatus(const char *path, const char *index,
                                                                         const char *node, const char *status,
                                                                         int usingFlagIndex);
ZEBLIN_API ZeblinBool CZeblinXML_ModifyProFileCustomLightNodeName(const char *path, const char *index,
                                                                  const char *node, const char *name);
// Appends the items of preset `node`.
ZEBLIN_API ZeblinBool CZeblinXML_ProFileCustomLightInfoSelectAll(const char *path, const char *index,
                                                                 const char *node,
                                                                 std::vector<CustomLightItem> *list);
// Appends one item to preset `node`; an item of the same grid cell is replaced.
ZEBLIN_API ZeblinBool CZeblinXML_AddProFileCustomLightDataInfo(const char *path, const char *index,
                                                               const char *node, CustomLightItem item);
// True when the preset exists and was emptied.
ZEBLIN_API ZeblinBool CZeblinXML_ClearProFileCustomLightNode(const char *path, const char *index,
                                                             const char *node);
// Appends the items of `customLed` element `node` of a default-preset file (root
// `customLight`); 0 when the file does not parse or has no such element.
ZEBLIN_API ZeblinBool CZeblinXML_XmlCustomLightInfoSelectAll(const char *file, const char *node,
                                                             std::vector<CustomLightItem> *list);

// ---------------------------------------------------------------------------------------
// Keyboard settings of a profile
// ---------------------------------------------------------------------------------------

// The four Win-lock flags as "0"/"1" texts: Alt+Tab, Alt+F4, Shift+Tab, Win.
ZEBLIN_API ZeblinBool CZeblinXML_AddProFileFunctionInfo(const char *path, const char *index,
                                                        const char *altTab, const char *altF4,
                                                        const char *shiftTab, const char *win);
// Fills the four 8-byte slots when the profile holds the flags; untouched otherwise.
ZEBLIN_API ZeblinBool CZeblinXML_GetProFileFunctionInfo(const char *path, const char *index, char (*flags)[8]);
// Light sleep in seconds, keyboard sleep in minutes.
ZEBLIN_API ZeblinBool CZeblinXML_SetProFileIntoSleepTimeInfo(const char *path, const char *index,
                                                             int lightSeconds, int keyboardMinutes);
// times[0] light seconds, times[1] keyboard minutes; untouched when none are stored.
ZEBLIN_API ZeblinBool CZeblinXML_GetProFileIntoSleepTimeInfo(const char *path, const char *index, int *times);

// ---------------------------------------------------------------------------------------
// Macro file
// ---------------------------------------------------------------------------------------

// Every macro in file order (an index "10" may come before "2").
ZEBLIN_API ZeblinBool CZeblinXML_SelectMacroAllNodes(const char *path, std::vector<IndexNamePair> *list);
// Appends the macro's events in order; 0 when the macro does not exist.
ZEBLIN_API ZeblinBool CZeblinXML_SelectAllKeyOrMouseEvent(const char *path, const char *index,
                                                          std::vector<MacroEventItem> *list);
// Appends the events behind the macro's events.
ZEBLIN_API ZeblinBool CZeblinXML_AddKeyOrMouseEventItem(const char *path, const std::vector<MacroEventItem> &list,
                                                        const char *index);
// Adds an empty macro; 0 when the index exists already.
ZEBLIN_API ZeblinBool CZeblinXML_CreateMacroXmlParentNode(const char *path, const char *index, const char *name);
ZEBLIN_API ZeblinBool CZeblinXML_DeleteMacroNode(const char *path, const char *index);
ZEBLIN_API ZeblinBool CZeblinXML_ModifyMacroNodeName(const char *path, const char *index, const char *name);
// Removes both events of the press with this mark.
ZEBLIN_API ZeblinBool CZeblinXML_DeleteEventItem(const char *path, const char *index, const char *mark);
// Replaces the event of this mark and half (0 the down, 1 the up).
ZEBLIN_API ZeblinBool CZeblinXML_UpdateEventItem(const char *path, const char *index, const char *mark,
                                                 int half, MacroEventItem item);
// Swaps the event of this mark and half with its neighbour (direction 1 up, 0 down).
ZEBLIN_API ZeblinBool CZeblinXML_MacroEventItemUpOrDownOperate(const char *path, const char *index,
                                                               const char *mark, int direction, int half);

// ---------------------------------------------------------------------------------------
// Advanced-key file
// ---------------------------------------------------------------------------------------

ZEBLIN_API ZeblinBool CZeblinXML_SeniorKey_CreateXMLFile(const char *path);
ZEBLIN_API ZeblinBool CZeblinXML_SeniorKey_CreateProFileXmlParentNode(const char *path);
// Stores the record under its id; 0 when the id exists or 40 records are stored.
ZEBLIN_API ZeblinBool CZeblinXML_SeniorKey_AddInfoItem(const char *path, int type, SeniorKeyInfo info);
// Replaces the record with the same id; 0 when there is none.
ZEBLIN_API ZeblinBool CZeblinXML_SeniorKey_ModifyInfoItem(const char *path, int type, SeniorKeyInfo info);
ZEBLIN_API ZeblinBool CZeblinXML_SeniorKey_DeleteInfoItem(const char *path, int type, int id);
// Appends every stored record.
ZEBLIN_API ZeblinBool CZeblinXML_SeniorKey_SelectAllInfoItem(const char *path, std::vector<SeniorKeyInfo> *list);
