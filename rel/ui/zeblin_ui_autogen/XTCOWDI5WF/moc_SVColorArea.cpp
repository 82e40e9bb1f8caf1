/****************************************************************************
** Meta object code from reading C++ file 'SVColorArea.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/lightDeal/SVColorArea.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'SVColorArea.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_SVColorArea_t {
    QByteArrayData data[19];
    char stringdata0[174];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_SVColorArea_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_SVColorArea_t qt_meta_stringdata_SVColorArea = {
    {
QT_MOC_LITERAL(0, 0, 11), // "SVColorArea"
QT_MOC_LITERAL(1, 12, 15), // "svChangedSignal"
QT_MOC_LITERAL(2, 28, 0), // ""
QT_MOC_LITERAL(3, 29, 3), // "hue"
QT_MOC_LITERAL(4, 33, 10), // "saturation"
QT_MOC_LITERAL(5, 44, 5), // "value"
QT_MOC_LITERAL(6, 50, 9), // "sigGetRGB"
QT_MOC_LITERAL(7, 60, 1), // "R"
QT_MOC_LITERAL(8, 62, 1), // "G"
QT_MOC_LITERAL(9, 64, 1), // "B"
QT_MOC_LITERAL(10, 66, 12), // "sigGetHexRGB"
QT_MOC_LITERAL(11, 79, 9), // "strHexRGB"
QT_MOC_LITERAL(12, 89, 16), // "sigMoveingStatus"
QT_MOC_LITERAL(13, 106, 11), // "valueRotate"
QT_MOC_LITERAL(14, 118, 9), // "degRotate"
QT_MOC_LITERAL(15, 128, 15), // "sigMouseIsPress"
QT_MOC_LITERAL(16, 144, 7), // "isPress"
QT_MOC_LITERAL(17, 152, 14), // "hueChangedSlot"
QT_MOC_LITERAL(18, 167, 6) // "print2"

    },
    "SVColorArea\0svChangedSignal\0\0hue\0"
    "saturation\0value\0sigGetRGB\0R\0G\0B\0"
    "sigGetHexRGB\0strHexRGB\0sigMoveingStatus\0"
    "valueRotate\0degRotate\0sigMouseIsPress\0"
    "isPress\0hueChangedSlot\0print2"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_SVColorArea[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       7,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    3,   49,    2, 0x06 /* Public */,
       6,    3,   56,    2, 0x06 /* Public */,
      10,    1,   63,    2, 0x06 /* Public */,
      12,    2,   66,    2, 0x06 /* Public */,
      15,    1,   71,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      17,    1,   74,    2, 0x0a /* Public */,
      18,    0,   77,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,    3,    4,    5,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,    7,    8,    9,
    QMetaType::Void, QMetaType::QString,   11,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   13,   14,
    QMetaType::Void, QMetaType::Bool,   16,

 // slots: parameters
    QMetaType::Void, QMetaType::Int,    3,
    QMetaType::Void,

       0        // eod
};

void SVColorArea::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<SVColorArea *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->svChangedSignal((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 1: _t->sigGetRGB((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 2: _t->sigGetHexRGB((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 3: _t->sigMoveingStatus((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 4: _t->sigMouseIsPress((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 5: _t->hueChangedSlot((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 6: _t->print2(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (SVColorArea::*)(int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SVColorArea::svChangedSignal)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (SVColorArea::*)(int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SVColorArea::sigGetRGB)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (SVColorArea::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SVColorArea::sigGetHexRGB)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (SVColorArea::*)(int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SVColorArea::sigMoveingStatus)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (SVColorArea::*)(bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SVColorArea::sigMouseIsPress)) {
                *result = 4;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject SVColorArea::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_SVColorArea.data,
    qt_meta_data_SVColorArea,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *SVColorArea::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *SVColorArea::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_SVColorArea.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int SVColorArea::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 7)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 7;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 7)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 7;
    }
    return _id;
}

// SIGNAL 0
void SVColorArea::svChangedSignal(int _t1, int _t2, int _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void SVColorArea::sigGetRGB(int _t1, int _t2, int _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void SVColorArea::sigGetHexRGB(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void SVColorArea::sigMoveingStatus(int _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void SVColorArea::sigMouseIsPress(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
