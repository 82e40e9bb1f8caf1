/****************************************************************************
** Meta object code from reading C++ file 'DDevicePage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/DDevicePage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#include <QtCore/QList>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DDevicePage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DDevicePage_t {
    QByteArrayData data[129];
    char stringdata0[2400];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DDevicePage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DDevicePage_t qt_meta_stringdata_DDevicePage = {
    {
QT_MOC_LITERAL(0, 0, 11), // "DDevicePage"
QT_MOC_LITERAL(1, 12, 16), // "sigShowMacroPage"
QT_MOC_LITERAL(2, 29, 0), // ""
QT_MOC_LITERAL(3, 30, 21), // "sigShowSeniorKeysPage"
QT_MOC_LITERAL(4, 52, 20), // "sigReturnHidLikeName"
QT_MOC_LITERAL(5, 73, 11), // "productName"
QT_MOC_LITERAL(6, 85, 8), // "likeName"
QT_MOC_LITERAL(7, 94, 23), // "sigUpdateDeviceListShow"
QT_MOC_LITERAL(8, 118, 35), // "sigMacroListHaveChangedSendTo..."
QT_MOC_LITERAL(9, 154, 13), // "strMacroIndex"
QT_MOC_LITERAL(10, 168, 12), // "strMacroName"
QT_MOC_LITERAL(11, 181, 30), // "sigHaveCheckUpgradeFirmwareNUC"
QT_MOC_LITERAL(12, 212, 22), // "sigIntoOrRemoveHidOver"
QT_MOC_LITERAL(13, 235, 21), // "onDragArea_SelectKeys"
QT_MOC_LITERAL(14, 257, 6), // "startX"
QT_MOC_LITERAL(15, 264, 6), // "startY"
QT_MOC_LITERAL(16, 271, 4), // "endX"
QT_MOC_LITERAL(17, 276, 4), // "endY"
QT_MOC_LITERAL(18, 281, 28), // "onDragShowAreaMouseMovePoint"
QT_MOC_LITERAL(19, 310, 5), // "moveX"
QT_MOC_LITERAL(20, 316, 5), // "moveY"
QT_MOC_LITERAL(21, 322, 29), // "onDragAreaMousePressOrRelease"
QT_MOC_LITERAL(22, 352, 12), // "isMousePress"
QT_MOC_LITERAL(23, 365, 20), // "onDragAreaMoveOneKey"
QT_MOC_LITERAL(24, 386, 16), // "isSelectedOneKey"
QT_MOC_LITERAL(25, 403, 34), // "onSendChargingStatusAndElectr..."
QT_MOC_LITERAL(26, 438, 14), // "ChargingStatus"
QT_MOC_LITERAL(27, 453, 11), // "Electricity"
QT_MOC_LITERAL(28, 465, 12), // "KeyboardMode"
QT_MOC_LITERAL(29, 478, 10), // "is24GValid"
QT_MOC_LITERAL(30, 489, 12), // "strCurrentSN"
QT_MOC_LITERAL(31, 502, 25), // "onTimerChangingBatteryNum"
QT_MOC_LITERAL(32, 528, 14), // "onDongleStatus"
QT_MOC_LITERAL(33, 543, 17), // "strCurrentHidPath"
QT_MOC_LITERAL(34, 561, 17), // "strCurrentHidName"
QT_MOC_LITERAL(35, 579, 24), // "onWaitForDataReturn_0x0d"
QT_MOC_LITERAL(36, 604, 10), // "strHidName"
QT_MOC_LITERAL(37, 615, 24), // "onSleepTimeSetSuccessful"
QT_MOC_LITERAL(38, 640, 22), // "onUpdateDeviceListShow"
QT_MOC_LITERAL(39, 663, 28), // "onTheKeyboardIntoDownloading"
QT_MOC_LITERAL(40, 692, 22), // "onRuningOnboard0x19Cmd"
QT_MOC_LITERAL(41, 715, 22), // "onRuningOnboard0x18Cmd"
QT_MOC_LITERAL(42, 738, 29), // "onRuningOnboardDownloadStatus"
QT_MOC_LITERAL(43, 768, 9), // "statusNun"
QT_MOC_LITERAL(44, 778, 19), // "onQN9080Recv0x0bCmd"
QT_MOC_LITERAL(45, 798, 7), // "recvNum"
QT_MOC_LITERAL(46, 806, 24), // "onTheKeyboardModeChanged"
QT_MOC_LITERAL(47, 831, 4), // "mode"
QT_MOC_LITERAL(48, 836, 24), // "onAutoIntoCustomKeysPage"
QT_MOC_LITERAL(49, 861, 23), // "onInteractLightsPointXY"
QT_MOC_LITERAL(50, 885, 6), // "indexX"
QT_MOC_LITERAL(51, 892, 6), // "indexY"
QT_MOC_LITERAL(52, 899, 16), // "onScrollSheetSet"
QT_MOC_LITERAL(53, 916, 18), // "onEveryPageBackTip"
QT_MOC_LITERAL(54, 935, 6), // "strTip"
QT_MOC_LITERAL(55, 942, 32), // "onSelectCurrentLightTypeIndex_KB"
QT_MOC_LITERAL(56, 975, 10), // "lightIndex"
QT_MOC_LITERAL(57, 986, 13), // "colorInfoData"
QT_MOC_LITERAL(58, 1000, 16), // "colorInfoDataStu"
QT_MOC_LITERAL(59, 1017, 34), // "onSelectCurrentLightTypeIndex..."
QT_MOC_LITERAL(60, 1052, 24), // "onLightConfigHaveChanged"
QT_MOC_LITERAL(61, 1077, 22), // "lightConfigChangedFrom"
QT_MOC_LITERAL(62, 1100, 31), // "onLightConfigHaveChanged_Custom"
QT_MOC_LITERAL(63, 1132, 28), // "onCustomLightItemHaveChanged"
QT_MOC_LITERAL(64, 1161, 9), // "flagIndex"
QT_MOC_LITERAL(65, 1171, 19), // "strCustomLightIndex"
QT_MOC_LITERAL(66, 1191, 18), // "strCustomLightName"
QT_MOC_LITERAL(67, 1210, 16), // "onCloseMenuWidow"
QT_MOC_LITERAL(68, 1227, 15), // "onProfileCreate"
QT_MOC_LITERAL(69, 1243, 15), // "onProfileDelete"
QT_MOC_LITERAL(70, 1259, 15), // "onProfileExport"
QT_MOC_LITERAL(71, 1275, 15), // "onProfileImport"
QT_MOC_LITERAL(72, 1291, 19), // "onProfileModifyName"
QT_MOC_LITERAL(73, 1311, 15), // "onDevicesListed"
QT_MOC_LITERAL(74, 1327, 23), // "QList<hidStructInfoAll>"
QT_MOC_LITERAL(75, 1351, 9), // "listOrder"
QT_MOC_LITERAL(76, 1361, 19), // "onDevicesEnumerated"
QT_MOC_LITERAL(77, 1381, 10), // "anyPresent"
QT_MOC_LITERAL(78, 1392, 11), // "onLinkAdded"
QT_MOC_LITERAL(79, 1404, 20), // "DDeviceKeyboardLink*"
QT_MOC_LITERAL(80, 1425, 4), // "link"
QT_MOC_LITERAL(81, 1430, 14), // "onLinkRemoving"
QT_MOC_LITERAL(82, 1445, 16), // "onDeviceArriving"
QT_MOC_LITERAL(83, 1462, 3), // "key"
QT_MOC_LITERAL(84, 1466, 16), // "hidStructInfoAll"
QT_MOC_LITERAL(85, 1483, 6), // "record"
QT_MOC_LITERAL(86, 1490, 15), // "onDeviceArrived"
QT_MOC_LITERAL(87, 1506, 10), // "onlyDevice"
QT_MOC_LITERAL(88, 1517, 12), // "onDeviceLeft"
QT_MOC_LITERAL(89, 1530, 21), // "onDeviceChangeHandled"
QT_MOC_LITERAL(90, 1552, 7), // "removed"
QT_MOC_LITERAL(91, 1560, 21), // "onHidItemMouseClicked"
QT_MOC_LITERAL(92, 1582, 10), // "hidStuInfo"
QT_MOC_LITERAL(93, 1593, 30), // "onDefaultLayerAndFnLayerSwitch"
QT_MOC_LITERAL(94, 1624, 9), // "pageIndex"
QT_MOC_LITERAL(95, 1634, 24), // "onResetoreCurrentProfile"
QT_MOC_LITERAL(96, 1659, 27), // "onLightAndKeyboardSleepTime"
QT_MOC_LITERAL(97, 1687, 14), // "lightSleepTime"
QT_MOC_LITERAL(98, 1702, 17), // "keyboardSleepTime"
QT_MOC_LITERAL(99, 1720, 19), // "prohibitSleepStatus"
QT_MOC_LITERAL(100, 1740, 17), // "onLockWinKeyAbout"
QT_MOC_LITERAL(101, 1758, 8), // "feature1"
QT_MOC_LITERAL(102, 1767, 8), // "feature2"
QT_MOC_LITERAL(103, 1776, 8), // "feature3"
QT_MOC_LITERAL(104, 1785, 8), // "feature4"
QT_MOC_LITERAL(105, 1794, 25), // "onCustomEventChangProfile"
QT_MOC_LITERAL(106, 1820, 18), // "changeProfileIndex"
QT_MOC_LITERAL(107, 1839, 32), // "onLightConfigHaveChanged_HidSend"
QT_MOC_LITERAL(108, 1872, 7), // "hidType"
QT_MOC_LITERAL(109, 1880, 7), // "ledType"
QT_MOC_LITERAL(110, 1888, 43), // "onCustomLight_ConfigHaveChang..."
QT_MOC_LITERAL(111, 1932, 16), // "usingCustomIndex"
QT_MOC_LITERAL(112, 1949, 34), // "onMacroListHaveChangedSendToD..."
QT_MOC_LITERAL(113, 1984, 15), // "onLickActivited"
QT_MOC_LITERAL(114, 2000, 3), // "str"
QT_MOC_LITERAL(115, 2004, 25), // "onCurIndexChangedMainPage"
QT_MOC_LITERAL(116, 2030, 8), // "selIndex"
QT_MOC_LITERAL(117, 2039, 33), // "on_toolButton_MacroDialog_cli..."
QT_MOC_LITERAL(118, 2073, 31), // "on_toolButton_SeniorKey_clicked"
QT_MOC_LITERAL(119, 2105, 36), // "on_pushButton_ProfileOperate_..."
QT_MOC_LITERAL(120, 2142, 26), // "on_pushButton_Save_clicked"
QT_MOC_LITERAL(121, 2169, 28), // "on_pushButton_Cancel_clicked"
QT_MOC_LITERAL(122, 2198, 43), // "on_comboBox_profileList_curre..."
QT_MOC_LITERAL(123, 2242, 4), // "arg1"
QT_MOC_LITERAL(124, 2247, 26), // "on_pushButton_Test_clicked"
QT_MOC_LITERAL(125, 2274, 35), // "on_pushButton_ChangModeTest_c..."
QT_MOC_LITERAL(126, 2310, 29), // "on_pushButton_MoreBig_clicked"
QT_MOC_LITERAL(127, 2340, 31), // "on_pushButton_MoreSmall_clicked"
QT_MOC_LITERAL(128, 2372, 27) // "on_pushButton_Reset_clicked"

    },
    "DDevicePage\0sigShowMacroPage\0\0"
    "sigShowSeniorKeysPage\0sigReturnHidLikeName\0"
    "productName\0likeName\0sigUpdateDeviceListShow\0"
    "sigMacroListHaveChangedSendToDevice\0"
    "strMacroIndex\0strMacroName\0"
    "sigHaveCheckUpgradeFirmwareNUC\0"
    "sigIntoOrRemoveHidOver\0onDragArea_SelectKeys\0"
    "startX\0startY\0endX\0endY\0"
    "onDragShowAreaMouseMovePoint\0moveX\0"
    "moveY\0onDragAreaMousePressOrRelease\0"
    "isMousePress\0onDragAreaMoveOneKey\0"
    "isSelectedOneKey\0onSendChargingStatusAndElectricity\0"
    "ChargingStatus\0Electricity\0KeyboardMode\0"
    "is24GValid\0strCurrentSN\0"
    "onTimerChangingBatteryNum\0onDongleStatus\0"
    "strCurrentHidPath\0strCurrentHidName\0"
    "onWaitForDataReturn_0x0d\0strHidName\0"
    "onSleepTimeSetSuccessful\0"
    "onUpdateDeviceListShow\0"
    "onTheKeyboardIntoDownloading\0"
    "onRuningOnboard0x19Cmd\0onRuningOnboard0x18Cmd\0"
    "onRuningOnboardDownloadStatus\0statusNun\0"
    "onQN9080Recv0x0bCmd\0recvNum\0"
    "onTheKeyboardModeChanged\0mode\0"
    "onAutoIntoCustomKeysPage\0"
    "onInteractLightsPointXY\0indexX\0indexY\0"
    "onScrollSheetSet\0onEveryPageBackTip\0"
    "strTip\0onSelectCurrentLightTypeIndex_KB\0"
    "lightIndex\0colorInfoData\0colorInfoDataStu\0"
    "onSelectCurrentLightTypeIndex_Side\0"
    "onLightConfigHaveChanged\0"
    "lightConfigChangedFrom\0"
    "onLightConfigHaveChanged_Custom\0"
    "onCustomLightItemHaveChanged\0flagIndex\0"
    "strCustomLightIndex\0strCustomLightName\0"
    "onCloseMenuWidow\0onProfileCreate\0"
    "onProfileDelete\0onProfileExport\0"
    "onProfileImport\0onProfileModifyName\0"
    "onDevicesListed\0QList<hidStructInfoAll>\0"
    "listOrder\0onDevicesEnumerated\0anyPresent\0"
    "onLinkAdded\0DDeviceKeyboardLink*\0link\0"
    "onLinkRemoving\0onDeviceArriving\0key\0"
    "hidStructInfoAll\0record\0onDeviceArrived\0"
    "onlyDevice\0onDeviceLeft\0onDeviceChangeHandled\0"
    "removed\0onHidItemMouseClicked\0hidStuInfo\0"
    "onDefaultLayerAndFnLayerSwitch\0pageIndex\0"
    "onResetoreCurrentProfile\0"
    "onLightAndKeyboardSleepTime\0lightSleepTime\0"
    "keyboardSleepTime\0prohibitSleepStatus\0"
    "onLockWinKeyAbout\0feature1\0feature2\0"
    "feature3\0feature4\0onCustomEventChangProfile\0"
    "changeProfileIndex\0onLightConfigHaveChanged_HidSend\0"
    "hidType\0ledType\0"
    "onCustomLight_ConfigHaveChanged_HidSend0x09\0"
    "usingCustomIndex\0onMacroListHaveChangedSendToDevice\0"
    "onLickActivited\0str\0onCurIndexChangedMainPage\0"
    "selIndex\0on_toolButton_MacroDialog_clicked\0"
    "on_toolButton_SeniorKey_clicked\0"
    "on_pushButton_ProfileOperate_clicked\0"
    "on_pushButton_Save_clicked\0"
    "on_pushButton_Cancel_clicked\0"
    "on_comboBox_profileList_currentIndexChanged\0"
    "arg1\0on_pushButton_Test_clicked\0"
    "on_pushButton_ChangModeTest_clicked\0"
    "on_pushButton_MoreBig_clicked\0"
    "on_pushButton_MoreSmall_clicked\0"
    "on_pushButton_Reset_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DDevicePage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      68,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       7,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,  354,    2, 0x06 /* Public */,
       3,    0,  355,    2, 0x06 /* Public */,
       4,    2,  356,    2, 0x06 /* Public */,
       7,    0,  361,    2, 0x06 /* Public */,
       8,    2,  362,    2, 0x06 /* Public */,
      11,    0,  367,    2, 0x06 /* Public */,
      12,    0,  368,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      13,    4,  369,    2, 0x08 /* Private */,
      18,    2,  378,    2, 0x08 /* Private */,
      21,    1,  383,    2, 0x08 /* Private */,
      23,    1,  386,    2, 0x08 /* Private */,
      25,    5,  389,    2, 0x08 /* Private */,
      31,    0,  400,    2, 0x08 /* Private */,
      32,    3,  401,    2, 0x08 /* Private */,
      35,    2,  408,    2, 0x08 /* Private */,
      37,    0,  413,    2, 0x08 /* Private */,
      38,    0,  414,    2, 0x08 /* Private */,
      39,    0,  415,    2, 0x08 /* Private */,
      40,    0,  416,    2, 0x08 /* Private */,
      41,    0,  417,    2, 0x08 /* Private */,
      42,    1,  418,    2, 0x08 /* Private */,
      44,    1,  421,    2, 0x08 /* Private */,
      46,    1,  424,    2, 0x08 /* Private */,
      48,    0,  427,    2, 0x08 /* Private */,
      49,    2,  428,    2, 0x08 /* Private */,
      52,    0,  433,    2, 0x08 /* Private */,
      53,    1,  434,    2, 0x08 /* Private */,
      55,    2,  437,    2, 0x08 /* Private */,
      59,    2,  442,    2, 0x08 /* Private */,
      60,    2,  447,    2, 0x08 /* Private */,
      62,    2,  452,    2, 0x08 /* Private */,
      63,    3,  457,    2, 0x08 /* Private */,
      67,    0,  464,    2, 0x08 /* Private */,
      68,    0,  465,    2, 0x08 /* Private */,
      69,    0,  466,    2, 0x08 /* Private */,
      70,    0,  467,    2, 0x08 /* Private */,
      71,    0,  468,    2, 0x08 /* Private */,
      72,    0,  469,    2, 0x08 /* Private */,
      73,    1,  470,    2, 0x08 /* Private */,
      76,    2,  473,    2, 0x08 /* Private */,
      78,    1,  478,    2, 0x08 /* Private */,
      81,    1,  481,    2, 0x08 /* Private */,
      82,    2,  484,    2, 0x08 /* Private */,
      86,    3,  489,    2, 0x08 /* Private */,
      88,    3,  496,    2, 0x08 /* Private */,
      89,    1,  503,    2, 0x08 /* Private */,
      91,    1,  506,    2, 0x08 /* Private */,
      93,    1,  509,    2, 0x08 /* Private */,
      95,    0,  512,    2, 0x08 /* Private */,
      96,    3,  513,    2, 0x08 /* Private */,
     100,    4,  520,    2, 0x08 /* Private */,
     105,    1,  529,    2, 0x08 /* Private */,
     107,    2,  532,    2, 0x08 /* Private */,
     110,    3,  537,    2, 0x08 /* Private */,
     112,    2,  544,    2, 0x08 /* Private */,
     113,    1,  549,    2, 0x08 /* Private */,
     115,    1,  552,    2, 0x08 /* Private */,
     117,    0,  555,    2, 0x08 /* Private */,
     118,    0,  556,    2, 0x08 /* Private */,
     119,    0,  557,    2, 0x08 /* Private */,
     120,    0,  558,    2, 0x08 /* Private */,
     121,    0,  559,    2, 0x08 /* Private */,
     122,    1,  560,    2, 0x08 /* Private */,
     124,    0,  563,    2, 0x08 /* Private */,
     125,    0,  564,    2, 0x08 /* Private */,
     126,    0,  565,    2, 0x08 /* Private */,
     127,    0,  566,    2, 0x08 /* Private */,
     128,    0,  567,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    5,    6,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    9,   10,
    QMetaType::Void,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,   14,   15,   16,   17,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   19,   20,
    QMetaType::Void, QMetaType::Bool,   22,
    QMetaType::Void, QMetaType::Bool,   24,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::QString,   26,   27,   28,   29,   30,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::QString, QMetaType::QString,   29,   33,   34,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   33,   36,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   43,
    QMetaType::Void, QMetaType::Int,   45,
    QMetaType::Void, QMetaType::Int,   47,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   50,   51,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   54,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 57,   56,   58,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 57,   56,   58,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 57,   61,   58,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 57,   61,   58,
    QMetaType::Void, QMetaType::Int, QMetaType::QString, QMetaType::QString,   64,   65,   66,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 74,   75,
    QMetaType::Void, 0x80000000 | 74, QMetaType::Bool,   75,   77,
    QMetaType::Void, 0x80000000 | 79,   80,
    QMetaType::Void, 0x80000000 | 79,   80,
    QMetaType::Void, QMetaType::QString, 0x80000000 | 84,   83,   85,
    QMetaType::Void, QMetaType::QString, 0x80000000 | 84, QMetaType::Bool,   83,   85,   87,
    QMetaType::Void, QMetaType::QString, 0x80000000 | 84, 0x80000000 | 79,   83,   85,   80,
    QMetaType::Void, QMetaType::Bool,   90,
    QMetaType::Void, 0x80000000 | 84,   92,
    QMetaType::Void, QMetaType::Int,   94,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,   97,   98,   99,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,  101,  102,  103,  104,
    QMetaType::Void, QMetaType::Int,  106,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,  108,  109,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,  108,  109,  111,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    9,   10,
    QMetaType::Void, QMetaType::QString,  114,
    QMetaType::Void, QMetaType::Int,  116,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,  123,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DDevicePage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DDevicePage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigShowMacroPage(); break;
        case 1: _t->sigShowSeniorKeysPage(); break;
        case 2: _t->sigReturnHidLikeName((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 3: _t->sigUpdateDeviceListShow(); break;
        case 4: _t->sigMacroListHaveChangedSendToDevice((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 5: _t->sigHaveCheckUpgradeFirmwareNUC(); break;
        case 6: _t->sigIntoOrRemoveHidOver(); break;
        case 7: _t->onDragArea_SelectKeys((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 8: _t->onDragShowAreaMouseMovePoint((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 9: _t->onDragAreaMousePressOrRelease((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 10: _t->onDragAreaMoveOneKey((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 11: _t->onSendChargingStatusAndElectricity((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4])),(*reinterpret_cast< QString(*)>(_a[5]))); break;
        case 12: _t->onTimerChangingBatteryNum(); break;
        case 13: _t->onDongleStatus((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        case 14: _t->onWaitForDataReturn_0x0d((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 15: _t->onSleepTimeSetSuccessful(); break;
        case 16: _t->onUpdateDeviceListShow(); break;
        case 17: _t->onTheKeyboardIntoDownloading(); break;
        case 18: _t->onRuningOnboard0x19Cmd(); break;
        case 19: _t->onRuningOnboard0x18Cmd(); break;
        case 20: _t->onRuningOnboardDownloadStatus((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 21: _t->onQN9080Recv0x0bCmd((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 22: _t->onTheKeyboardModeChanged((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 23: _t->onAutoIntoCustomKeysPage(); break;
        case 24: _t->onInteractLightsPointXY((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 25: _t->onScrollSheetSet(); break;
        case 26: _t->onEveryPageBackTip((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 27: _t->onSelectCurrentLightTypeIndex_KB((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< colorInfoData(*)>(_a[2]))); break;
        case 28: _t->onSelectCurrentLightTypeIndex_Side((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< colorInfoData(*)>(_a[2]))); break;
        case 29: _t->onLightConfigHaveChanged((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< colorInfoData(*)>(_a[2]))); break;
        case 30: _t->onLightConfigHaveChanged_Custom((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< colorInfoData(*)>(_a[2]))); break;
        case 31: _t->onCustomLightItemHaveChanged((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        case 32: _t->onCloseMenuWidow(); break;
        case 33: _t->onProfileCreate(); break;
        case 34: _t->onProfileDelete(); break;
        case 35: _t->onProfileExport(); break;
        case 36: _t->onProfileImport(); break;
        case 37: _t->onProfileModifyName(); break;
        case 38: _t->onDevicesListed((*reinterpret_cast< QList<hidStructInfoAll>(*)>(_a[1]))); break;
        case 39: _t->onDevicesEnumerated((*reinterpret_cast< QList<hidStructInfoAll>(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 40: _t->onLinkAdded((*reinterpret_cast< DDeviceKeyboardLink*(*)>(_a[1]))); break;
        case 41: _t->onLinkRemoving((*reinterpret_cast< DDeviceKeyboardLink*(*)>(_a[1]))); break;
        case 42: _t->onDeviceArriving((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< hidStructInfoAll(*)>(_a[2]))); break;
        case 43: _t->onDeviceArrived((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< hidStructInfoAll(*)>(_a[2])),(*reinterpret_cast< bool(*)>(_a[3]))); break;
        case 44: _t->onDeviceLeft((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< hidStructInfoAll(*)>(_a[2])),(*reinterpret_cast< DDeviceKeyboardLink*(*)>(_a[3]))); break;
        case 45: _t->onDeviceChangeHandled((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 46: _t->onHidItemMouseClicked((*reinterpret_cast< hidStructInfoAll(*)>(_a[1]))); break;
        case 47: _t->onDefaultLayerAndFnLayerSwitch((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 48: _t->onResetoreCurrentProfile(); break;
        case 49: _t->onLightAndKeyboardSleepTime((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 50: _t->onLockWinKeyAbout((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 51: _t->onCustomEventChangProfile((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 52: _t->onLightConfigHaveChanged_HidSend((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 53: _t->onCustomLight_ConfigHaveChanged_HidSend0x09((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 54: _t->onMacroListHaveChangedSendToDevice((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 55: _t->onLickActivited((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 56: _t->onCurIndexChangedMainPage((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 57: _t->on_toolButton_MacroDialog_clicked(); break;
        case 58: _t->on_toolButton_SeniorKey_clicked(); break;
        case 59: _t->on_pushButton_ProfileOperate_clicked(); break;
        case 60: _t->on_pushButton_Save_clicked(); break;
        case 61: _t->on_pushButton_Cancel_clicked(); break;
        case 62: _t->on_comboBox_profileList_currentIndexChanged((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 63: _t->on_pushButton_Test_clicked(); break;
        case 64: _t->on_pushButton_ChangModeTest_clicked(); break;
        case 65: _t->on_pushButton_MoreBig_clicked(); break;
        case 66: _t->on_pushButton_MoreSmall_clicked(); break;
        case 67: _t->on_pushButton_Reset_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 38:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< QList<hidStructInfoAll> >(); break;
            }
            break;
        case 39:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< QList<hidStructInfoAll> >(); break;
            }
            break;
        case 42:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< hidStructInfoAll >(); break;
            }
            break;
        case 43:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< hidStructInfoAll >(); break;
            }
            break;
        case 44:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< hidStructInfoAll >(); break;
            }
            break;
        case 46:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< hidStructInfoAll >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DDevicePage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDevicePage::sigShowMacroPage)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DDevicePage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDevicePage::sigShowSeniorKeysPage)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DDevicePage::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDevicePage::sigReturnHidLikeName)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DDevicePage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDevicePage::sigUpdateDeviceListShow)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DDevicePage::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDevicePage::sigMacroListHaveChangedSendToDevice)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (DDevicePage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDevicePage::sigHaveCheckUpgradeFirmwareNUC)) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (DDevicePage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDevicePage::sigIntoOrRemoveHidOver)) {
                *result = 6;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DDevicePage::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DDevicePage.data,
    qt_meta_data_DDevicePage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DDevicePage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DDevicePage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DDevicePage.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int DDevicePage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 68)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 68;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 68)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 68;
    }
    return _id;
}

// SIGNAL 0
void DDevicePage::sigShowMacroPage()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void DDevicePage::sigShowSeniorKeysPage()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void DDevicePage::sigReturnHidLikeName(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DDevicePage::sigUpdateDeviceListShow()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}

// SIGNAL 4
void DDevicePage::sigMacroListHaveChangedSendToDevice(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}

// SIGNAL 5
void DDevicePage::sigHaveCheckUpgradeFirmwareNUC()
{
    QMetaObject::activate(this, &staticMetaObject, 5, nullptr);
}

// SIGNAL 6
void DDevicePage::sigIntoOrRemoveHidOver()
{
    QMetaObject::activate(this, &staticMetaObject, 6, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
