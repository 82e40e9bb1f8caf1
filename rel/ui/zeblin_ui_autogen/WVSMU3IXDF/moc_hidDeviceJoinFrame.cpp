/****************************************************************************
** Meta object code from reading C++ file 'hidDeviceJoinFrame.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'hidDeviceJoinFrame.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_hidDeviceJoinFrame_t {
    QByteArrayData data[10];
    char stringdata0[148];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_hidDeviceJoinFrame_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_hidDeviceJoinFrame_t qt_meta_stringdata_hidDeviceJoinFrame = {
    {
QT_MOC_LITERAL(0, 0, 18), // "hidDeviceJoinFrame"
QT_MOC_LITERAL(1, 19, 21), // "sigDragAreaMoveOneKey"
QT_MOC_LITERAL(2, 41, 0), // ""
QT_MOC_LITERAL(3, 42, 16), // "isSelectedOneKey"
QT_MOC_LITERAL(4, 59, 25), // "sigTheDragAreaHaveChanged"
QT_MOC_LITERAL(5, 85, 11), // "operateType"
QT_MOC_LITERAL(6, 97, 14), // "selectedStatus"
QT_MOC_LITERAL(7, 112, 6), // "indexX"
QT_MOC_LITERAL(8, 119, 6), // "indexY"
QT_MOC_LITERAL(9, 126, 21) // "onKeyboardAlreadyLoad"

    },
    "hidDeviceJoinFrame\0sigDragAreaMoveOneKey\0"
    "\0isSelectedOneKey\0sigTheDragAreaHaveChanged\0"
    "operateType\0selectedStatus\0indexX\0"
    "indexY\0onKeyboardAlreadyLoad"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_hidDeviceJoinFrame[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   29,    2, 0x06 /* Public */,
       4,    4,   32,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       9,    0,   41,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Bool,    3,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,    5,    6,    7,    8,

 // slots: parameters
    QMetaType::Void,

       0        // eod
};

void hidDeviceJoinFrame::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<hidDeviceJoinFrame *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigDragAreaMoveOneKey((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 1: _t->sigTheDragAreaHaveChanged((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 2: _t->onKeyboardAlreadyLoad(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (hidDeviceJoinFrame::*)(bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&hidDeviceJoinFrame::sigDragAreaMoveOneKey)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (hidDeviceJoinFrame::*)(int , int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&hidDeviceJoinFrame::sigTheDragAreaHaveChanged)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject hidDeviceJoinFrame::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_hidDeviceJoinFrame.data,
    qt_meta_data_hidDeviceJoinFrame,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *hidDeviceJoinFrame::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *hidDeviceJoinFrame::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_hidDeviceJoinFrame.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int hidDeviceJoinFrame::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 3;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 3)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 3;
    }
    return _id;
}

// SIGNAL 0
void hidDeviceJoinFrame::sigDragAreaMoveOneKey(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void hidDeviceJoinFrame::sigTheDragAreaHaveChanged(int _t1, int _t2, int _t3, int _t4)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
