/****************************************************************************
** Meta object code from reading C++ file 'DLightsConfigPage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DLightsConfigPage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DLightsConfigPage_t {
    QByteArrayData data[50];
    char stringdata0[1023];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DLightsConfigPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DLightsConfigPage_t qt_meta_stringdata_DLightsConfigPage = {
    {
QT_MOC_LITERAL(0, 0, 17), // "DLightsConfigPage"
QT_MOC_LITERAL(1, 18, 34), // "sigSomeMessageTip_LightsConfi..."
QT_MOC_LITERAL(2, 53, 0), // ""
QT_MOC_LITERAL(3, 54, 6), // "strTip"
QT_MOC_LITERAL(4, 61, 33), // "sigSelectCurrentLightTypeInde..."
QT_MOC_LITERAL(5, 95, 10), // "lightIndex"
QT_MOC_LITERAL(6, 106, 13), // "colorInfoData"
QT_MOC_LITERAL(7, 120, 4), // "data"
QT_MOC_LITERAL(8, 125, 35), // "sigSelectCurrentLightTypeInde..."
QT_MOC_LITERAL(9, 161, 25), // "sigLightConfigHaveChanged"
QT_MOC_LITERAL(10, 187, 22), // "lightConfigChangedFrom"
QT_MOC_LITERAL(11, 210, 29), // "sigCustomLightItemHaveChanged"
QT_MOC_LITERAL(12, 240, 9), // "flagIndex"
QT_MOC_LITERAL(13, 250, 19), // "strCustomLightIndex"
QT_MOC_LITERAL(14, 270, 18), // "strCustomLightName"
QT_MOC_LITERAL(15, 289, 32), // "sigLightConfigHaveChanged_Custom"
QT_MOC_LITERAL(16, 322, 4), // "from"
QT_MOC_LITERAL(17, 327, 24), // "onInstallEventFilterOpen"
QT_MOC_LITERAL(18, 352, 35), // "onBackCurrentPositionNum_Brig..."
QT_MOC_LITERAL(19, 388, 17), // "currPositionIndex"
QT_MOC_LITERAL(20, 406, 30), // "onBackCurrentPositionNum_Speed"
QT_MOC_LITERAL(21, 437, 16), // "onScrollSheetSet"
QT_MOC_LITERAL(22, 454, 8), // "onGetRGB"
QT_MOC_LITERAL(23, 463, 1), // "r"
QT_MOC_LITERAL(24, 465, 1), // "g"
QT_MOC_LITERAL(25, 467, 1), // "b"
QT_MOC_LITERAL(26, 469, 15), // "onMoveingStatus"
QT_MOC_LITERAL(27, 485, 11), // "valueRotate"
QT_MOC_LITERAL(28, 497, 9), // "degRotate"
QT_MOC_LITERAL(29, 507, 25), // "onSVColorAreaMouseIsPress"
QT_MOC_LITERAL(30, 533, 12), // "isMousePress"
QT_MOC_LITERAL(31, 546, 21), // "onColorItemSelcSignal"
QT_MOC_LITERAL(32, 568, 6), // "colour"
QT_MOC_LITERAL(33, 575, 30), // "onCurIndexChanged_KB_LightMode"
QT_MOC_LITERAL(34, 606, 8), // "indexSel"
QT_MOC_LITERAL(35, 615, 32), // "onCurIndexChanged_Side_LightMode"
QT_MOC_LITERAL(36, 648, 39), // "onCurIndexChanged_LightTopOrB..."
QT_MOC_LITERAL(37, 688, 8), // "selIndex"
QT_MOC_LITERAL(38, 697, 30), // "onCurIndexChanged_LedDirection"
QT_MOC_LITERAL(39, 728, 29), // "onCustomLightItemMouseClicked"
QT_MOC_LITERAL(40, 758, 34), // "onModifyCustomLightItemNameIs..."
QT_MOC_LITERAL(41, 793, 34), // "onModifyCustomLightItemNameSu..."
QT_MOC_LITERAL(42, 828, 24), // "onCustomLightUsingStatus"
QT_MOC_LITERAL(43, 853, 7), // "isUsing"
QT_MOC_LITERAL(44, 861, 25), // "on_lineEdit_R_textChanged"
QT_MOC_LITERAL(45, 887, 4), // "text"
QT_MOC_LITERAL(46, 892, 25), // "on_lineEdit_G_textChanged"
QT_MOC_LITERAL(47, 918, 25), // "on_lineEdit_B_textChanged"
QT_MOC_LITERAL(48, 944, 44), // "on_toolButton_LightSelectType..."
QT_MOC_LITERAL(49, 989, 33) // "on_checkBox_FullColorMode_cli..."

    },
    "DLightsConfigPage\0sigSomeMessageTip_LightsConfigPage\0"
    "\0strTip\0sigSelectCurrentLightTypeIndex_KB\0"
    "lightIndex\0colorInfoData\0data\0"
    "sigSelectCurrentLightTypeIndex_Side\0"
    "sigLightConfigHaveChanged\0"
    "lightConfigChangedFrom\0"
    "sigCustomLightItemHaveChanged\0flagIndex\0"
    "strCustomLightIndex\0strCustomLightName\0"
    "sigLightConfigHaveChanged_Custom\0from\0"
    "onInstallEventFilterOpen\0"
    "onBackCurrentPositionNum_Brightness\0"
    "currPositionIndex\0onBackCurrentPositionNum_Speed\0"
    "onScrollSheetSet\0onGetRGB\0r\0g\0b\0"
    "onMoveingStatus\0valueRotate\0degRotate\0"
    "onSVColorAreaMouseIsPress\0isMousePress\0"
    "onColorItemSelcSignal\0colour\0"
    "onCurIndexChanged_KB_LightMode\0indexSel\0"
    "onCurIndexChanged_Side_LightMode\0"
    "onCurIndexChanged_LightTopOrBottomColor\0"
    "selIndex\0onCurIndexChanged_LedDirection\0"
    "onCustomLightItemMouseClicked\0"
    "onModifyCustomLightItemNameIsEmpty\0"
    "onModifyCustomLightItemNameSuccess\0"
    "onCustomLightUsingStatus\0isUsing\0"
    "on_lineEdit_R_textChanged\0text\0"
    "on_lineEdit_G_textChanged\0"
    "on_lineEdit_B_textChanged\0"
    "on_toolButton_LightSelectTypeChanged_clicked\0"
    "on_checkBox_FullColorMode_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DLightsConfigPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      27,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       6,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,  149,    2, 0x06 /* Public */,
       4,    2,  152,    2, 0x06 /* Public */,
       8,    2,  157,    2, 0x06 /* Public */,
       9,    2,  162,    2, 0x06 /* Public */,
      11,    3,  167,    2, 0x06 /* Public */,
      15,    2,  174,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      17,    0,  179,    2, 0x08 /* Private */,
      18,    1,  180,    2, 0x08 /* Private */,
      20,    1,  183,    2, 0x08 /* Private */,
      21,    0,  186,    2, 0x08 /* Private */,
      22,    3,  187,    2, 0x08 /* Private */,
      26,    2,  194,    2, 0x08 /* Private */,
      29,    1,  199,    2, 0x08 /* Private */,
      31,    1,  202,    2, 0x08 /* Private */,
      33,    1,  205,    2, 0x08 /* Private */,
      35,    1,  208,    2, 0x08 /* Private */,
      36,    1,  211,    2, 0x08 /* Private */,
      38,    1,  214,    2, 0x08 /* Private */,
      39,    2,  217,    2, 0x08 /* Private */,
      40,    0,  222,    2, 0x08 /* Private */,
      41,    0,  223,    2, 0x08 /* Private */,
      42,    1,  224,    2, 0x08 /* Private */,
      44,    1,  227,    2, 0x08 /* Private */,
      46,    1,  230,    2, 0x08 /* Private */,
      47,    1,  233,    2, 0x08 /* Private */,
      48,    0,  236,    2, 0x08 /* Private */,
      49,    0,  237,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 6,    5,    7,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 6,    5,    7,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 6,   10,    7,
    QMetaType::Void, QMetaType::Int, QMetaType::QString, QMetaType::QString,   12,   13,   14,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 6,   16,    7,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   19,
    QMetaType::Void, QMetaType::Int,   19,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,   23,   24,   25,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   27,   28,
    QMetaType::Void, QMetaType::Bool,   30,
    QMetaType::Void, QMetaType::QColor,   32,
    QMetaType::Void, QMetaType::Int,   34,
    QMetaType::Void, QMetaType::Int,   34,
    QMetaType::Void, QMetaType::Int,   37,
    QMetaType::Void, QMetaType::Int,   37,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   13,   14,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,   43,
    QMetaType::Void, QMetaType::QString,   45,
    QMetaType::Void, QMetaType::QString,   45,
    QMetaType::Void, QMetaType::QString,   45,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DLightsConfigPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DLightsConfigPage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigSomeMessageTip_LightsConfigPage((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 1: _t->sigSelectCurrentLightTypeIndex_KB((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< colorInfoData(*)>(_a[2]))); break;
        case 2: _t->sigSelectCurrentLightTypeIndex_Side((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< colorInfoData(*)>(_a[2]))); break;
        case 3: _t->sigLightConfigHaveChanged((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< colorInfoData(*)>(_a[2]))); break;
        case 4: _t->sigCustomLightItemHaveChanged((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        case 5: _t->sigLightConfigHaveChanged_Custom((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< colorInfoData(*)>(_a[2]))); break;
        case 6: _t->onInstallEventFilterOpen(); break;
        case 7: _t->onBackCurrentPositionNum_Brightness((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 8: _t->onBackCurrentPositionNum_Speed((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 9: _t->onScrollSheetSet(); break;
        case 10: _t->onGetRGB((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 11: _t->onMoveingStatus((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 12: _t->onSVColorAreaMouseIsPress((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 13: _t->onColorItemSelcSignal((*reinterpret_cast< QColor(*)>(_a[1]))); break;
        case 14: _t->onCurIndexChanged_KB_LightMode((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 15: _t->onCurIndexChanged_Side_LightMode((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 16: _t->onCurIndexChanged_LightTopOrBottomColor((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 17: _t->onCurIndexChanged_LedDirection((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 18: _t->onCustomLightItemMouseClicked((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 19: _t->onModifyCustomLightItemNameIsEmpty(); break;
        case 20: _t->onModifyCustomLightItemNameSuccess(); break;
        case 21: _t->onCustomLightUsingStatus((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 22: _t->on_lineEdit_R_textChanged((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 23: _t->on_lineEdit_G_textChanged((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 24: _t->on_lineEdit_B_textChanged((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 25: _t->on_toolButton_LightSelectTypeChanged_clicked(); break;
        case 26: _t->on_checkBox_FullColorMode_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 1:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< colorInfoData >(); break;
            }
            break;
        case 2:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< colorInfoData >(); break;
            }
            break;
        case 3:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< colorInfoData >(); break;
            }
            break;
        case 5:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< colorInfoData >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DLightsConfigPage::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DLightsConfigPage::sigSomeMessageTip_LightsConfigPage)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DLightsConfigPage::*)(int , colorInfoData );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DLightsConfigPage::*)(int , colorInfoData );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DLightsConfigPage::*)(int , colorInfoData );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DLightsConfigPage::sigLightConfigHaveChanged)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DLightsConfigPage::*)(int , QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DLightsConfigPage::sigCustomLightItemHaveChanged)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (DLightsConfigPage::*)(int , colorInfoData );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DLightsConfigPage::sigLightConfigHaveChanged_Custom)) {
                *result = 5;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DLightsConfigPage::staticMetaObject = { {
    QMetaObject::SuperData::link<DeviceTab::staticMetaObject>(),
    qt_meta_stringdata_DLightsConfigPage.data,
    qt_meta_data_DLightsConfigPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DLightsConfigPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DLightsConfigPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DLightsConfigPage.stringdata0))
        return static_cast<void*>(this);
    return DeviceTab::qt_metacast(_clname);
}

int DLightsConfigPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = DeviceTab::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 27)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 27;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 27)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 27;
    }
    return _id;
}

// SIGNAL 0
void DLightsConfigPage::sigSomeMessageTip_LightsConfigPage(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB(int _t1, colorInfoData _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side(int _t1, colorInfoData _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DLightsConfigPage::sigLightConfigHaveChanged(int _t1, colorInfoData _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void DLightsConfigPage::sigCustomLightItemHaveChanged(int _t1, QString _t2, QString _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}

// SIGNAL 5
void DLightsConfigPage::sigLightConfigHaveChanged_Custom(int _t1, colorInfoData _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 5, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
