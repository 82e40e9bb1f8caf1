/****************************************************************************
** Meta object code from reading C++ file 'DCustomLightListItem.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DCustomLightListItem.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DCustomLightListItem_t {
    QByteArrayData data[12];
    char stringdata0[274];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DCustomLightListItem_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DCustomLightListItem_t qt_meta_stringdata_DCustomLightListItem = {
    {
QT_MOC_LITERAL(0, 0, 20), // "DCustomLightListItem"
QT_MOC_LITERAL(1, 21, 30), // "sigCustomLightItemMouseClicked"
QT_MOC_LITERAL(2, 52, 0), // ""
QT_MOC_LITERAL(3, 53, 19), // "strCustomLightIndex"
QT_MOC_LITERAL(4, 73, 18), // "strCustomLightName"
QT_MOC_LITERAL(5, 92, 35), // "sigModifyCustomLightItemNameI..."
QT_MOC_LITERAL(6, 128, 35), // "sigModifyCustomLightItemNameS..."
QT_MOC_LITERAL(7, 164, 25), // "sigCustomLightUsingStatus"
QT_MOC_LITERAL(8, 190, 7), // "isUsing"
QT_MOC_LITERAL(9, 198, 19), // "on_checkBox_clicked"
QT_MOC_LITERAL(10, 218, 26), // "on_pushButton_Save_clicked"
QT_MOC_LITERAL(11, 245, 28) // "on_pushButton_Cancel_clicked"

    },
    "DCustomLightListItem\0"
    "sigCustomLightItemMouseClicked\0\0"
    "strCustomLightIndex\0strCustomLightName\0"
    "sigModifyCustomLightItemNameIsEmpty\0"
    "sigModifyCustomLightItemNameSuccess\0"
    "sigCustomLightUsingStatus\0isUsing\0"
    "on_checkBox_clicked\0on_pushButton_Save_clicked\0"
    "on_pushButton_Cancel_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DCustomLightListItem[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       7,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       4,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    2,   49,    2, 0x06 /* Public */,
       5,    0,   54,    2, 0x06 /* Public */,
       6,    0,   55,    2, 0x06 /* Public */,
       7,    1,   56,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       9,    0,   59,    2, 0x08 /* Private */,
      10,    0,   60,    2, 0x08 /* Private */,
      11,    0,   61,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    3,    4,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,    8,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DCustomLightListItem::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DCustomLightListItem *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigCustomLightItemMouseClicked((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 1: _t->sigModifyCustomLightItemNameIsEmpty(); break;
        case 2: _t->sigModifyCustomLightItemNameSuccess(); break;
        case 3: _t->sigCustomLightUsingStatus((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 4: _t->on_checkBox_clicked(); break;
        case 5: _t->on_pushButton_Save_clicked(); break;
        case 6: _t->on_pushButton_Cancel_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DCustomLightListItem::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomLightListItem::sigCustomLightItemMouseClicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DCustomLightListItem::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DCustomLightListItem::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomLightListItem::sigModifyCustomLightItemNameSuccess)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DCustomLightListItem::*)(bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DCustomLightListItem::sigCustomLightUsingStatus)) {
                *result = 3;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DCustomLightListItem::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DCustomLightListItem.data,
    qt_meta_data_DCustomLightListItem,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DCustomLightListItem::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DCustomLightListItem::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DCustomLightListItem.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int DCustomLightListItem::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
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
void DCustomLightListItem::sigCustomLightItemMouseClicked(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void DCustomLightListItem::sigModifyCustomLightItemNameSuccess()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void DCustomLightListItem::sigCustomLightUsingStatus(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
