/****************************************************************************
** Meta object code from reading C++ file 'DUpdateFirmwareDia.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/firmware/DUpdateFirmwareDia.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DUpdateFirmwareDia.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DUpdateFirmwareDia_t {
    QByteArrayData data[17];
    char stringdata0[298];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DUpdateFirmwareDia_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DUpdateFirmwareDia_t qt_meta_stringdata_DUpdateFirmwareDia = {
    {
QT_MOC_LITERAL(0, 0, 18), // "DUpdateFirmwareDia"
QT_MOC_LITERAL(1, 19, 28), // "sigUpdateFirmwareWindowClose"
QT_MOC_LITERAL(2, 48, 0), // ""
QT_MOC_LITERAL(3, 49, 18), // "sigStartHidUpgrade"
QT_MOC_LITERAL(4, 68, 10), // "strHidPath"
QT_MOC_LITERAL(5, 79, 5), // "strSn"
QT_MOC_LITERAL(6, 85, 10), // "strHidName"
QT_MOC_LITERAL(7, 96, 14), // "hidUsbOrDongle"
QT_MOC_LITERAL(8, 111, 18), // "sigUpgradeProgress"
QT_MOC_LITERAL(9, 130, 11), // "ProgressNum"
QT_MOC_LITERAL(10, 142, 21), // "sigUpgradeFirmwareSuc"
QT_MOC_LITERAL(11, 164, 24), // "sigUpgradeFirmwareFailed"
QT_MOC_LITERAL(12, 189, 17), // "onStartUpgradeing"
QT_MOC_LITERAL(13, 207, 17), // "onUpgradeProgress"
QT_MOC_LITERAL(14, 225, 20), // "onUpgradeFirmwareSuc"
QT_MOC_LITERAL(15, 246, 23), // "onUpgradeFirmwareFailed"
QT_MOC_LITERAL(16, 270, 27) // "on_pushButton_Close_clicked"

    },
    "DUpdateFirmwareDia\0sigUpdateFirmwareWindowClose\0"
    "\0sigStartHidUpgrade\0strHidPath\0strSn\0"
    "strHidName\0hidUsbOrDongle\0sigUpgradeProgress\0"
    "ProgressNum\0sigUpgradeFirmwareSuc\0"
    "sigUpgradeFirmwareFailed\0onStartUpgradeing\0"
    "onUpgradeProgress\0onUpgradeFirmwareSuc\0"
    "onUpgradeFirmwareFailed\0"
    "on_pushButton_Close_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DUpdateFirmwareDia[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      10,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   64,    2, 0x06 /* Public */,
       3,    4,   65,    2, 0x06 /* Public */,
       8,    1,   74,    2, 0x06 /* Public */,
      10,    0,   77,    2, 0x06 /* Public */,
      11,    0,   78,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      12,    0,   79,    2, 0x0a /* Public */,
      13,    1,   80,    2, 0x0a /* Public */,
      14,    0,   83,    2, 0x0a /* Public */,
      15,    0,   84,    2, 0x0a /* Public */,
      16,    0,   85,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Int,    4,    5,    6,    7,
    QMetaType::Void, QMetaType::Int,    9,
    QMetaType::Void,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,    9,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DUpdateFirmwareDia::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DUpdateFirmwareDia *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigUpdateFirmwareWindowClose(); break;
        case 1: _t->sigStartHidUpgrade((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 2: _t->sigUpgradeProgress((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 3: _t->sigUpgradeFirmwareSuc(); break;
        case 4: _t->sigUpgradeFirmwareFailed(); break;
        case 5: _t->onStartUpgradeing(); break;
        case 6: _t->onUpgradeProgress((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 7: _t->onUpgradeFirmwareSuc(); break;
        case 8: _t->onUpgradeFirmwareFailed(); break;
        case 9: _t->on_pushButton_Close_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DUpdateFirmwareDia::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DUpdateFirmwareDia::sigUpdateFirmwareWindowClose)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DUpdateFirmwareDia::*)(QString , QString , QString , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DUpdateFirmwareDia::sigStartHidUpgrade)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DUpdateFirmwareDia::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DUpdateFirmwareDia::sigUpgradeProgress)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DUpdateFirmwareDia::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DUpdateFirmwareDia::sigUpgradeFirmwareSuc)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DUpdateFirmwareDia::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DUpdateFirmwareDia::sigUpgradeFirmwareFailed)) {
                *result = 4;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DUpdateFirmwareDia::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_DUpdateFirmwareDia.data,
    qt_meta_data_DUpdateFirmwareDia,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DUpdateFirmwareDia::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DUpdateFirmwareDia::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DUpdateFirmwareDia.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int DUpdateFirmwareDia::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 10)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 10;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 10)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 10;
    }
    return _id;
}

// SIGNAL 0
void DUpdateFirmwareDia::sigUpdateFirmwareWindowClose()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void DUpdateFirmwareDia::sigStartHidUpgrade(QString _t1, QString _t2, QString _t3, int _t4)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void DUpdateFirmwareDia::sigUpgradeProgress(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DUpdateFirmwareDia::sigUpgradeFirmwareSuc()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}

// SIGNAL 4
void DUpdateFirmwareDia::sigUpgradeFirmwareFailed()
{
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
