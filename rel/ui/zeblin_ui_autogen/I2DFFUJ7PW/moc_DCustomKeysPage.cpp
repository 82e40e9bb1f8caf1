/****************************************************************************
** Meta object code from reading C++ file 'DCustomKeysPage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DCustomKeysPage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DCustomKeysPage_t {
    QByteArrayData data[35];
    char stringdata0[624];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DCustomKeysPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DCustomKeysPage_t qt_meta_stringdata_DCustomKeysPage = {
    {
QT_MOC_LITERAL(0, 0, 15), // "DCustomKeysPage"
QT_MOC_LITERAL(1, 16, 31), // "sigDefaultLayerAndFnLayerSwitch"
QT_MOC_LITERAL(2, 48, 0), // ""
QT_MOC_LITERAL(3, 49, 5), // "layer"
QT_MOC_LITERAL(4, 55, 32), // "sigSomeMessageTip_CustomKeysPage"
QT_MOC_LITERAL(5, 88, 6), // "strTip"
QT_MOC_LITERAL(6, 95, 29), // "sigTheKeyboardIntoDownloading"
QT_MOC_LITERAL(7, 125, 25), // "sigAutoIntoCustomKeysPage"
QT_MOC_LITERAL(8, 151, 24), // "sigInteractLightsPointXY"
QT_MOC_LITERAL(9, 176, 6), // "indexX"
QT_MOC_LITERAL(10, 183, 6), // "indexY"
QT_MOC_LITERAL(11, 190, 24), // "onInstallEventFilterOpen"
QT_MOC_LITERAL(12, 215, 21), // "onCurIndexChanged_Key"
QT_MOC_LITERAL(13, 237, 8), // "pageCode"
QT_MOC_LITERAL(14, 246, 22), // "onCurIndexChanged_Mode"
QT_MOC_LITERAL(15, 269, 8), // "selIndex"
QT_MOC_LITERAL(16, 278, 41), // "onKeyButtonClickedReturnKeyCo..."
QT_MOC_LITERAL(17, 320, 7), // "keyCode"
QT_MOC_LITERAL(18, 328, 7), // "strChar"
QT_MOC_LITERAL(19, 336, 21), // "onKeyboardAlreadyLoad"
QT_MOC_LITERAL(20, 358, 6), // "keyDec"
QT_MOC_LITERAL(21, 365, 21), // "onShoudUpdateKeyboard"
QT_MOC_LITERAL(22, 387, 29), // "onCustomKeyInfoSaveSuccessful"
QT_MOC_LITERAL(23, 417, 15), // "onClickedCancel"
QT_MOC_LITERAL(24, 433, 25), // "onCustomKeyInfoSaveFailed"
QT_MOC_LITERAL(25, 459, 11), // "operateType"
QT_MOC_LITERAL(26, 471, 10), // "errorIndex"
QT_MOC_LITERAL(27, 482, 31), // "onSeniorKeysListItemHaveChanged"
QT_MOC_LITERAL(28, 514, 21), // "onMesgStartOrStopHook"
QT_MOC_LITERAL(29, 536, 11), // "isStartHook"
QT_MOC_LITERAL(30, 548, 23), // "onKeyboardRecviveStream"
QT_MOC_LITERAL(31, 572, 6), // "scCode"
QT_MOC_LITERAL(32, 579, 4), // "flag"
QT_MOC_LITERAL(33, 584, 8), // "hookFlag"
QT_MOC_LITERAL(34, 593, 30) // "on_pushButton_Download_clicked"

    },
    "DCustomKeysPage\0sigDefaultLayerAndFnLayerSwitch\0"
    "\0layer\0sigSomeMessageTip_CustomKeysPage\0"
    "strTip\0sigTheKeyboardIntoDownloading\0"
    "sigAutoIntoCustomKeysPage\0"
    "sigInteractLightsPointXY\0indexX\0indexY\0"
    "onInstallEventFilterOpen\0onCurIndexChanged_Key\0"
    "pageCode\0onCurIndexChanged_Mode\0"
    "selIndex\0onKeyButtonClickedReturnKeyCodeAndKeyChar\0"
    "keyCode\0strChar\0onKeyboardAlreadyLoad\0"
    "keyDec\0onShoudUpdateKeyboard\0"
    "onCustomKeyInfoSaveSuccessful\0"
    "onClickedCancel\0onCustomKeyInfoSaveFailed\0"
    "operateType\0errorIndex\0"
    "onSeniorKeysListItemHaveChanged\0"
    "onMesgStartOrStopHook\0isStartHook\0"
    "onKeyboardRecviveStream\0scCode\0flag\0"
    "hookFlag\0on_pushButton_Download_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DCustomKeysPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      18,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,  104,    2, 0x06 /* Public */,
       4,    1,  107,    2, 0x06 /* Public */,
       6,    0,  110,    2, 0x06 /* Public */,
       7,    0,  111,    2, 0x06 /* Public */,
       8,    2,  112,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      11,    0,  117,    2, 0x0a /* Public */,
      12,    1,  118,    2, 0x0a /* Public */,
      14,    1,  121,    2, 0x0a /* Public */,
      16,    2,  124,    2, 0x0a /* Public */,
      19,    1,  129,    2, 0x0a /* Public */,
      21,    1,  132,    2, 0x0a /* Public */,
      22,    0,  135,    2, 0x0a /* Public */,
      23,    0,  136,    2, 0x0a /* Public */,
      24,    2,  137,    2, 0x0a /* Public */,
      27,    0,  142,    2, 0x0a /* Public */,
      28,    1,  143,    2, 0x0a /* Public */,
      30,    4,  146,    2, 0x0a /* Public */,
      34,    0,  155,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int,    3,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,    9,   10,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   13,
    QMetaType::Void, QMetaType::Int,   15,
    QMetaType::Void, QMetaType::Int, QMetaType::QString,   17,   18,
    QMetaType::Void, QMetaType::Int,   20,
    QMetaType::Void, QMetaType::Int,   20,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   25,   26,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,   29,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,   17,   31,   32,   33,
    QMetaType::Void,

       0        // eod
};

void DCustomKeysPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DCustomKeysPage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigDefaultLayerAndFnLayerSwitch((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 1: _t->sigSomeMessageTip_CustomKeysPage((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 2: _t->sigTheKeyboardIntoDownloading(); break;
        case 3: _t->sigAutoIntoCustomKeysPage(); break;
        case 4: _t->sigInteractLightsPointXY((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 5: _t->onInstallEventFilterOpen(); break;
        case 6: _t->onCurIndexChanged_Key((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 7: _t->onCurIndexChanged_Mode((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 8: _t->onKeyButtonClickedReturnKeyCodeAndKeyChar((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 9: _t->onKeyboardAlreadyLoad((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 10: _t->onShoudUpdateKeyboard((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 11: _t->onCustomKeyInfoSaveSuccessful(); break;
        case 12: _t->onClickedCancel(); break;
        case 13: _t->onCustomKeyInfoSaveFailed((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 14: _t->onSeniorKeysListItemHaveChanged(); break;
        case 15: _t->onMesgStartOrStopHook((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 16: _t->onKeyboardRecviveStream((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 17: _t->on_pushButton_Download_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DCustomKeysPage::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DCustomKeysPage::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomKeysPage::sigSomeMessageTip_CustomKeysPage)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DCustomKeysPage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomKeysPage::sigTheKeyboardIntoDownloading)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DCustomKeysPage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomKeysPage::sigAutoIntoCustomKeysPage)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DCustomKeysPage::*)(int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomKeysPage::sigInteractLightsPointXY)) {
                *result = 4;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DCustomKeysPage::staticMetaObject = { {
    QMetaObject::SuperData::link<DeviceTab::staticMetaObject>(),
    qt_meta_stringdata_DCustomKeysPage.data,
    qt_meta_data_DCustomKeysPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DCustomKeysPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DCustomKeysPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DCustomKeysPage.stringdata0))
        return static_cast<void*>(this);
    return DeviceTab::qt_metacast(_clname);
}

int DCustomKeysPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = DeviceTab::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 18)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 18;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 18)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 18;
    }
    return _id;
}

// SIGNAL 0
void DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DCustomKeysPage::sigSomeMessageTip_CustomKeysPage(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void DCustomKeysPage::sigTheKeyboardIntoDownloading()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void DCustomKeysPage::sigAutoIntoCustomKeysPage()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}

// SIGNAL 4
void DCustomKeysPage::sigInteractLightsPointXY(int _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
