/****************************************************************************
** Meta object code from reading C++ file 'DPerformancePage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/DPerformancePage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DPerformancePage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DPerformancePage_t {
    QByteArrayData data[22];
    char stringdata0[509];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DPerformancePage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DPerformancePage_t qt_meta_stringdata_DPerformancePage = {
    {
QT_MOC_LITERAL(0, 0, 16), // "DPerformancePage"
QT_MOC_LITERAL(1, 17, 25), // "sigResetoreCurrentProfile"
QT_MOC_LITERAL(2, 43, 0), // ""
QT_MOC_LITERAL(3, 44, 18), // "sigLockWinKeyAbout"
QT_MOC_LITERAL(4, 63, 8), // "feature1"
QT_MOC_LITERAL(5, 72, 8), // "feature2"
QT_MOC_LITERAL(6, 81, 8), // "feature3"
QT_MOC_LITERAL(7, 90, 8), // "feature4"
QT_MOC_LITERAL(8, 99, 28), // "sigLightAndKeyboardSleepTime"
QT_MOC_LITERAL(9, 128, 14), // "lightSleepTime"
QT_MOC_LITERAL(10, 143, 17), // "keyboardSleepTime"
QT_MOC_LITERAL(11, 161, 19), // "prohibitSleepStatus"
QT_MOC_LITERAL(12, 181, 33), // "sigSomeMessageTip_Performance..."
QT_MOC_LITERAL(13, 215, 6), // "strTip"
QT_MOC_LITERAL(14, 222, 34), // "on_checkBox_disableALT_TAB_cl..."
QT_MOC_LITERAL(15, 257, 33), // "on_checkBox_disableALT_F4_cli..."
QT_MOC_LITERAL(16, 291, 36), // "on_checkBox_disableSHIFT_TAB_..."
QT_MOC_LITERAL(17, 328, 37), // "on_checkBox_disableWindowsKey..."
QT_MOC_LITERAL(18, 366, 29), // "on_pushButton_Restore_clicked"
QT_MOC_LITERAL(19, 396, 40), // "on_pushButton_keyboardPropert..."
QT_MOC_LITERAL(20, 437, 33), // "on_checkBox_ProhibitSleep_cli..."
QT_MOC_LITERAL(21, 471, 37) // "on_pushButton_SubmitSleepTime..."

    },
    "DPerformancePage\0sigResetoreCurrentProfile\0"
    "\0sigLockWinKeyAbout\0feature1\0feature2\0"
    "feature3\0feature4\0sigLightAndKeyboardSleepTime\0"
    "lightSleepTime\0keyboardSleepTime\0"
    "prohibitSleepStatus\0"
    "sigSomeMessageTip_PerformancePage\0"
    "strTip\0on_checkBox_disableALT_TAB_clicked\0"
    "on_checkBox_disableALT_F4_clicked\0"
    "on_checkBox_disableSHIFT_TAB_clicked\0"
    "on_checkBox_disableWindowsKey_clicked\0"
    "on_pushButton_Restore_clicked\0"
    "on_pushButton_keyboardProperties_clicked\0"
    "on_checkBox_ProhibitSleep_clicked\0"
    "on_pushButton_SubmitSleepTime_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DPerformancePage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      12,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       4,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   74,    2, 0x06 /* Public */,
       3,    4,   75,    2, 0x06 /* Public */,
       8,    3,   84,    2, 0x06 /* Public */,
      12,    1,   91,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      14,    0,   94,    2, 0x08 /* Private */,
      15,    0,   95,    2, 0x08 /* Private */,
      16,    0,   96,    2, 0x08 /* Private */,
      17,    0,   97,    2, 0x08 /* Private */,
      18,    0,   98,    2, 0x08 /* Private */,
      19,    0,   99,    2, 0x08 /* Private */,
      20,    0,  100,    2, 0x08 /* Private */,
      21,    0,  101,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,    4,    5,    6,    7,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,    9,   10,   11,
    QMetaType::Void, QMetaType::QString,   13,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DPerformancePage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DPerformancePage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigResetoreCurrentProfile(); break;
        case 1: _t->sigLockWinKeyAbout((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 2: _t->sigLightAndKeyboardSleepTime((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 3: _t->sigSomeMessageTip_PerformancePage((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 4: _t->on_checkBox_disableALT_TAB_clicked(); break;
        case 5: _t->on_checkBox_disableALT_F4_clicked(); break;
        case 6: _t->on_checkBox_disableSHIFT_TAB_clicked(); break;
        case 7: _t->on_checkBox_disableWindowsKey_clicked(); break;
        case 8: _t->on_pushButton_Restore_clicked(); break;
        case 9: _t->on_pushButton_keyboardProperties_clicked(); break;
        case 10: _t->on_checkBox_ProhibitSleep_clicked(); break;
        case 11: _t->on_pushButton_SubmitSleepTime_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DPerformancePage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DPerformancePage::sigResetoreCurrentProfile)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DPerformancePage::*)(int , int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DPerformancePage::sigLockWinKeyAbout)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DPerformancePage::*)(int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DPerformancePage::sigLightAndKeyboardSleepTime)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DPerformancePage::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DPerformancePage::sigSomeMessageTip_PerformancePage)) {
                *result = 3;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DPerformancePage::staticMetaObject = { {
    QMetaObject::SuperData::link<DeviceTab::staticMetaObject>(),
    qt_meta_stringdata_DPerformancePage.data,
    qt_meta_data_DPerformancePage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DPerformancePage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DPerformancePage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DPerformancePage.stringdata0))
        return static_cast<void*>(this);
    return DeviceTab::qt_metacast(_clname);
}

int DPerformancePage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = DeviceTab::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 12)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 12;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 12)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 12;
    }
    return _id;
}

// SIGNAL 0
void DPerformancePage::sigResetoreCurrentProfile()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void DPerformancePage::sigLockWinKeyAbout(int _t1, int _t2, int _t3, int _t4)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void DPerformancePage::sigLightAndKeyboardSleepTime(int _t1, int _t2, int _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DPerformancePage::sigSomeMessageTip_PerformancePage(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
