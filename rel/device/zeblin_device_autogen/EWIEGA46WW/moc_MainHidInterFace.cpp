/****************************************************************************
** Meta object code from reading C++ file 'MainHidInterFace.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../device/MainHidInterFace.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'MainHidInterFace.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_MainHidInterFace_t {
    QByteArrayData data[11];
    char stringdata0[141];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_MainHidInterFace_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_MainHidInterFace_t qt_meta_stringdata_MainHidInterFace = {
    {
QT_MOC_LITERAL(0, 0, 16), // "MainHidInterFace"
QT_MOC_LITERAL(1, 17, 20), // "sigOpenHidSuccessful"
QT_MOC_LITERAL(2, 38, 0), // ""
QT_MOC_LITERAL(3, 39, 17), // "sigHidDataArrived"
QT_MOC_LITERAL(4, 57, 4), // "data"
QT_MOC_LITERAL(5, 62, 6), // "length"
QT_MOC_LITERAL(6, 69, 11), // "threadIndex"
QT_MOC_LITERAL(7, 81, 15), // "sigHidSnGetOver"
QT_MOC_LITERAL(8, 97, 10), // "strHidName"
QT_MOC_LITERAL(9, 108, 13), // "sigDeviceLost"
QT_MOC_LITERAL(10, 122, 18) // "onShakeHandsRuning"

    },
    "MainHidInterFace\0sigOpenHidSuccessful\0"
    "\0sigHidDataArrived\0data\0length\0"
    "threadIndex\0sigHidSnGetOver\0strHidName\0"
    "sigDeviceLost\0onShakeHandsRuning"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_MainHidInterFace[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       4,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   39,    2, 0x06 /* Public */,
       3,    3,   40,    2, 0x06 /* Public */,
       7,    2,   47,    2, 0x06 /* Public */,
       9,    0,   52,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      10,    0,   53,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QByteArray, QMetaType::Int, QMetaType::Int,    4,    5,    6,
    QMetaType::Void, QMetaType::QByteArray, QMetaType::QString,    4,    8,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,

       0        // eod
};

void MainHidInterFace::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<MainHidInterFace *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigOpenHidSuccessful(); break;
        case 1: _t->sigHidDataArrived((*reinterpret_cast< QByteArray(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 2: _t->sigHidSnGetOver((*reinterpret_cast< QByteArray(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 3: _t->sigDeviceLost(); break;
        case 4: _t->onShakeHandsRuning(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (MainHidInterFace::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&MainHidInterFace::sigOpenHidSuccessful)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (MainHidInterFace::*)(QByteArray , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&MainHidInterFace::sigHidDataArrived)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (MainHidInterFace::*)(QByteArray , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&MainHidInterFace::sigHidSnGetOver)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (MainHidInterFace::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&MainHidInterFace::sigDeviceLost)) {
                *result = 3;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject MainHidInterFace::staticMetaObject = { {
    QMetaObject::SuperData::link<PreparedThread::staticMetaObject>(),
    qt_meta_stringdata_MainHidInterFace.data,
    qt_meta_data_MainHidInterFace,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *MainHidInterFace::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *MainHidInterFace::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_MainHidInterFace.stringdata0))
        return static_cast<void*>(this);
    return PreparedThread::qt_metacast(_clname);
}

int MainHidInterFace::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = PreparedThread::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 5)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 5;
    }
    return _id;
}

// SIGNAL 0
void MainHidInterFace::sigOpenHidSuccessful()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void MainHidInterFace::sigHidDataArrived(QByteArray _t1, int _t2, int _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void MainHidInterFace::sigHidSnGetOver(QByteArray _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void MainHidInterFace::sigDeviceLost()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
