/****************************************************************************
** Meta object code from reading C++ file 'DSeniorKeyEventListItem.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/seniorKeys/DSeniorKeyEventListItem.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DSeniorKeyEventListItem.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DSeniorKeyEventListItem_t {
    QByteArrayData data[7];
    char stringdata0[135];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DSeniorKeyEventListItem_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DSeniorKeyEventListItem_t qt_meta_stringdata_DSeniorKeyEventListItem = {
    {
QT_MOC_LITERAL(0, 0, 23), // "DSeniorKeyEventListItem"
QT_MOC_LITERAL(1, 24, 26), // "sigSeniorKeyEventItemClick"
QT_MOC_LITERAL(2, 51, 0), // ""
QT_MOC_LITERAL(3, 52, 12), // "bindingIndex"
QT_MOC_LITERAL(4, 65, 27), // "sigDeleteSeniorKeyEventItem"
QT_MOC_LITERAL(5, 93, 7), // "keyType"
QT_MOC_LITERAL(6, 101, 33) // "on_pushButton_DeleteEvent_cli..."

    },
    "DSeniorKeyEventListItem\0"
    "sigSeniorKeyEventItemClick\0\0bindingIndex\0"
    "sigDeleteSeniorKeyEventItem\0keyType\0"
    "on_pushButton_DeleteEvent_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DSeniorKeyEventListItem[] = {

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
       4,    2,   32,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       6,    0,   37,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int,    3,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,    5,    3,

 // slots: parameters
    QMetaType::Void,

       0        // eod
};

void DSeniorKeyEventListItem::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DSeniorKeyEventListItem *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigSeniorKeyEventItemClick((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 1: _t->sigDeleteSeniorKeyEventItem((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 2: _t->on_pushButton_DeleteEvent_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DSeniorKeyEventListItem::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DSeniorKeyEventListItem::sigSeniorKeyEventItemClick)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DSeniorKeyEventListItem::*)(int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DSeniorKeyEventListItem::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DSeniorKeyEventListItem.data,
    qt_meta_data_DSeniorKeyEventListItem,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DSeniorKeyEventListItem::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DSeniorKeyEventListItem::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DSeniorKeyEventListItem.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int DSeniorKeyEventListItem::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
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
void DSeniorKeyEventListItem::sigSeniorKeyEventItemClick(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem(int _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
