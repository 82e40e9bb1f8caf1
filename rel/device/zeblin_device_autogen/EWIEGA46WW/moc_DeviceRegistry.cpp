/****************************************************************************
** Meta object code from reading C++ file 'DeviceRegistry.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../device/DeviceRegistry.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#include <QtCore/QList>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DeviceRegistry.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DeviceRegistry_t {
    QByteArrayData data[20];
    char stringdata0[229];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DeviceRegistry_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DeviceRegistry_t qt_meta_stringdata_DeviceRegistry = {
    {
QT_MOC_LITERAL(0, 0, 14), // "DeviceRegistry"
QT_MOC_LITERAL(1, 15, 6), // "listed"
QT_MOC_LITERAL(2, 22, 0), // ""
QT_MOC_LITERAL(3, 23, 23), // "QList<hidStructInfoAll>"
QT_MOC_LITERAL(4, 47, 9), // "listOrder"
QT_MOC_LITERAL(5, 57, 10), // "enumerated"
QT_MOC_LITERAL(6, 68, 10), // "anyPresent"
QT_MOC_LITERAL(7, 79, 9), // "linkAdded"
QT_MOC_LITERAL(8, 89, 20), // "DDeviceKeyboardLink*"
QT_MOC_LITERAL(9, 110, 4), // "link"
QT_MOC_LITERAL(10, 115, 12), // "linkRemoving"
QT_MOC_LITERAL(11, 128, 14), // "deviceArriving"
QT_MOC_LITERAL(12, 143, 3), // "key"
QT_MOC_LITERAL(13, 147, 16), // "hidStructInfoAll"
QT_MOC_LITERAL(14, 164, 6), // "record"
QT_MOC_LITERAL(15, 171, 13), // "deviceArrived"
QT_MOC_LITERAL(16, 185, 10), // "onlyDevice"
QT_MOC_LITERAL(17, 196, 10), // "deviceLeft"
QT_MOC_LITERAL(18, 207, 13), // "changeHandled"
QT_MOC_LITERAL(19, 221, 7) // "removed"

    },
    "DeviceRegistry\0listed\0\0QList<hidStructInfoAll>\0"
    "listOrder\0enumerated\0anyPresent\0"
    "linkAdded\0DDeviceKeyboardLink*\0link\0"
    "linkRemoving\0deviceArriving\0key\0"
    "hidStructInfoAll\0record\0deviceArrived\0"
    "onlyDevice\0deviceLeft\0changeHandled\0"
    "removed"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DeviceRegistry[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       8,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       8,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   54,    2, 0x06 /* Public */,
       5,    2,   57,    2, 0x06 /* Public */,
       7,    1,   62,    2, 0x06 /* Public */,
      10,    1,   65,    2, 0x06 /* Public */,
      11,    2,   68,    2, 0x06 /* Public */,
      15,    3,   73,    2, 0x06 /* Public */,
      17,    3,   80,    2, 0x06 /* Public */,
      18,    1,   87,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3, QMetaType::Bool,    4,    6,
    QMetaType::Void, 0x80000000 | 8,    9,
    QMetaType::Void, 0x80000000 | 8,    9,
    QMetaType::Void, QMetaType::QString, 0x80000000 | 13,   12,   14,
    QMetaType::Void, QMetaType::QString, 0x80000000 | 13, QMetaType::Bool,   12,   14,   16,
    QMetaType::Void, QMetaType::QString, 0x80000000 | 13, 0x80000000 | 8,   12,   14,    9,
    QMetaType::Void, QMetaType::Bool,   19,

       0        // eod
};

void DeviceRegistry::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DeviceRegistry *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->listed((*reinterpret_cast< QList<hidStructInfoAll>(*)>(_a[1]))); break;
        case 1: _t->enumerated((*reinterpret_cast< QList<hidStructInfoAll>(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 2: _t->linkAdded((*reinterpret_cast< DDeviceKeyboardLink*(*)>(_a[1]))); break;
        case 3: _t->linkRemoving((*reinterpret_cast< DDeviceKeyboardLink*(*)>(_a[1]))); break;
        case 4: _t->deviceArriving((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< hidStructInfoAll(*)>(_a[2]))); break;
        case 5: _t->deviceArrived((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< hidStructInfoAll(*)>(_a[2])),(*reinterpret_cast< bool(*)>(_a[3]))); break;
        case 6: _t->deviceLeft((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< hidStructInfoAll(*)>(_a[2])),(*reinterpret_cast< DDeviceKeyboardLink*(*)>(_a[3]))); break;
        case 7: _t->changeHandled((*reinterpret_cast< bool(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 0:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< QList<hidStructInfoAll> >(); break;
            }
            break;
        case 1:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< QList<hidStructInfoAll> >(); break;
            }
            break;
        case 4:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< hidStructInfoAll >(); break;
            }
            break;
        case 5:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< hidStructInfoAll >(); break;
            }
            break;
        case 6:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 1:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< hidStructInfoAll >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DeviceRegistry::*)(QList<hidStructInfoAll> );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DeviceRegistry::listed)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DeviceRegistry::*)(QList<hidStructInfoAll> , bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DeviceRegistry::enumerated)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DeviceRegistry::*)(DDeviceKeyboardLink * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DeviceRegistry::linkAdded)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DeviceRegistry::*)(DDeviceKeyboardLink * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DeviceRegistry::linkRemoving)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DeviceRegistry::*)(QString , hidStructInfoAll );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DeviceRegistry::deviceArriving)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (DeviceRegistry::*)(QString , hidStructInfoAll , bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DeviceRegistry::deviceArrived)) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (DeviceRegistry::*)(QString , hidStructInfoAll , DDeviceKeyboardLink * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DeviceRegistry::deviceLeft)) {
                *result = 6;
                return;
            }
        }
        {
            using _t = void (DeviceRegistry::*)(bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DeviceRegistry::changeHandled)) {
                *result = 7;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DeviceRegistry::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_DeviceRegistry.data,
    qt_meta_data_DeviceRegistry,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DeviceRegistry::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DeviceRegistry::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DeviceRegistry.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int DeviceRegistry::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 8)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 8;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 8)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 8;
    }
    return _id;
}

// SIGNAL 0
void DeviceRegistry::listed(QList<hidStructInfoAll> _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DeviceRegistry::enumerated(QList<hidStructInfoAll> _t1, bool _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void DeviceRegistry::linkAdded(DDeviceKeyboardLink * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DeviceRegistry::linkRemoving(DDeviceKeyboardLink * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void DeviceRegistry::deviceArriving(QString _t1, hidStructInfoAll _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}

// SIGNAL 5
void DeviceRegistry::deviceArrived(QString _t1, hidStructInfoAll _t2, bool _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 5, _a);
}

// SIGNAL 6
void DeviceRegistry::deviceLeft(QString _t1, hidStructInfoAll _t2, DDeviceKeyboardLink * _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 6, _a);
}

// SIGNAL 7
void DeviceRegistry::changeHandled(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 7, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
