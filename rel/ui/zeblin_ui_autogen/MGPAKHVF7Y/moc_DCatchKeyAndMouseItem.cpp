/****************************************************************************
** Meta object code from reading C++ file 'DCatchKeyAndMouseItem.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/macro/DCatchKeyAndMouseItem.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DCatchKeyAndMouseItem.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DCatchKeyAndMouseItem_t {
    QByteArrayData data[13];
    char stringdata0[178];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DCatchKeyAndMouseItem_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DCatchKeyAndMouseItem_t qt_meta_stringdata_DCatchKeyAndMouseItem = {
    {
QT_MOC_LITERAL(0, 0, 21), // "DCatchKeyAndMouseItem"
QT_MOC_LITERAL(1, 22, 25), // "sigDeleteKeyAndMouseEvent"
QT_MOC_LITERAL(2, 48, 0), // ""
QT_MOC_LITERAL(3, 49, 23), // "sigKeyOrMouseEventClick"
QT_MOC_LITERAL(4, 73, 5), // "delay"
QT_MOC_LITERAL(5, 79, 4), // "type"
QT_MOC_LITERAL(6, 84, 7), // "keyCode"
QT_MOC_LITERAL(7, 92, 8), // "codeName"
QT_MOC_LITERAL(8, 101, 14), // "operateExplain"
QT_MOC_LITERAL(9, 116, 13), // "sigMouseEnter"
QT_MOC_LITERAL(10, 130, 4), // "mark"
QT_MOC_LITERAL(11, 135, 13), // "sigMouseLeave"
QT_MOC_LITERAL(12, 149, 28) // "on_pushButton_Delete_clicked"

    },
    "DCatchKeyAndMouseItem\0sigDeleteKeyAndMouseEvent\0"
    "\0sigKeyOrMouseEventClick\0delay\0type\0"
    "keyCode\0codeName\0operateExplain\0"
    "sigMouseEnter\0mark\0sigMouseLeave\0"
    "on_pushButton_Delete_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DCatchKeyAndMouseItem[] = {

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
       3,    5,   40,    2, 0x06 /* Public */,
       9,    2,   51,    2, 0x06 /* Public */,
      11,    2,   56,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      12,    0,   61,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString,    4,    5,    6,    7,    8,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   10,    8,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   10,    8,

 // slots: parameters
    QMetaType::Void,

       0        // eod
};

void DCatchKeyAndMouseItem::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DCatchKeyAndMouseItem *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigDeleteKeyAndMouseEvent(); break;
        case 1: _t->sigKeyOrMouseEventClick((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QString(*)>(_a[4])),(*reinterpret_cast< QString(*)>(_a[5]))); break;
        case 2: _t->sigMouseEnter((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 3: _t->sigMouseLeave((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 4: _t->on_pushButton_Delete_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DCatchKeyAndMouseItem::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DCatchKeyAndMouseItem::*)(QString , QString , QString , QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCatchKeyAndMouseItem::sigKeyOrMouseEventClick)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DCatchKeyAndMouseItem::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCatchKeyAndMouseItem::sigMouseEnter)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DCatchKeyAndMouseItem::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCatchKeyAndMouseItem::sigMouseLeave)) {
                *result = 3;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DCatchKeyAndMouseItem::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DCatchKeyAndMouseItem.data,
    qt_meta_data_DCatchKeyAndMouseItem,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DCatchKeyAndMouseItem::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DCatchKeyAndMouseItem::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DCatchKeyAndMouseItem.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int DCatchKeyAndMouseItem::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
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
void DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void DCatchKeyAndMouseItem::sigKeyOrMouseEventClick(QString _t1, QString _t2, QString _t3, QString _t4, QString _t5)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void DCatchKeyAndMouseItem::sigMouseEnter(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DCatchKeyAndMouseItem::sigMouseLeave(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
