/****************************************************************************
** Meta object code from reading C++ file 'DMacroListItem.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/macro/DMacroListItem.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DMacroListItem.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DMacroListItem_t {
    QByteArrayData data[16];
    char stringdata0[322];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DMacroListItem_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DMacroListItem_t qt_meta_stringdata_DMacroListItem = {
    {
QT_MOC_LITERAL(0, 0, 14), // "DMacroListItem"
QT_MOC_LITERAL(1, 15, 24), // "sigMacroItemMouseClicked"
QT_MOC_LITERAL(2, 40, 0), // ""
QT_MOC_LITERAL(3, 41, 13), // "strMacroIndex"
QT_MOC_LITERAL(4, 55, 12), // "strMacroName"
QT_MOC_LITERAL(5, 68, 29), // "sigModifyMacroItemNameIsEmpty"
QT_MOC_LITERAL(6, 98, 29), // "sigModifyMacroItemNameSuccess"
QT_MOC_LITERAL(7, 128, 23), // "sigExportMacroChildList"
QT_MOC_LITERAL(8, 152, 14), // "sigDeleteMacro"
QT_MOC_LITERAL(9, 167, 16), // "onCloseMenuWidow"
QT_MOC_LITERAL(10, 184, 13), // "onMacroExport"
QT_MOC_LITERAL(11, 198, 13), // "onMacroDelete"
QT_MOC_LITERAL(12, 212, 18), // "onMacroModifyNanme"
QT_MOC_LITERAL(13, 231, 34), // "on_pushButton_MacroOperate_cl..."
QT_MOC_LITERAL(14, 266, 26), // "on_pushButton_Save_clicked"
QT_MOC_LITERAL(15, 293, 28) // "on_pushButton_Cancel_clicked"

    },
    "DMacroListItem\0sigMacroItemMouseClicked\0"
    "\0strMacroIndex\0strMacroName\0"
    "sigModifyMacroItemNameIsEmpty\0"
    "sigModifyMacroItemNameSuccess\0"
    "sigExportMacroChildList\0sigDeleteMacro\0"
    "onCloseMenuWidow\0onMacroExport\0"
    "onMacroDelete\0onMacroModifyNanme\0"
    "on_pushButton_MacroOperate_clicked\0"
    "on_pushButton_Save_clicked\0"
    "on_pushButton_Cancel_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DMacroListItem[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      12,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    2,   74,    2, 0x06 /* Public */,
       5,    0,   79,    2, 0x06 /* Public */,
       6,    0,   80,    2, 0x06 /* Public */,
       7,    2,   81,    2, 0x06 /* Public */,
       8,    2,   86,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       9,    0,   91,    2, 0x08 /* Private */,
      10,    0,   92,    2, 0x08 /* Private */,
      11,    0,   93,    2, 0x08 /* Private */,
      12,    0,   94,    2, 0x08 /* Private */,
      13,    0,   95,    2, 0x08 /* Private */,
      14,    0,   96,    2, 0x08 /* Private */,
      15,    0,   97,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    3,    4,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    3,    4,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    3,    4,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DMacroListItem::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DMacroListItem *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigMacroItemMouseClicked((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 1: _t->sigModifyMacroItemNameIsEmpty(); break;
        case 2: _t->sigModifyMacroItemNameSuccess(); break;
        case 3: _t->sigExportMacroChildList((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 4: _t->sigDeleteMacro((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 5: _t->onCloseMenuWidow(); break;
        case 6: _t->onMacroExport(); break;
        case 7: _t->onMacroDelete(); break;
        case 8: _t->onMacroModifyNanme(); break;
        case 9: _t->on_pushButton_MacroOperate_clicked(); break;
        case 10: _t->on_pushButton_Save_clicked(); break;
        case 11: _t->on_pushButton_Cancel_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DMacroListItem::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMacroListItem::sigMacroItemMouseClicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DMacroListItem::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMacroListItem::sigModifyMacroItemNameIsEmpty)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DMacroListItem::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMacroListItem::sigModifyMacroItemNameSuccess)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DMacroListItem::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMacroListItem::sigExportMacroChildList)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DMacroListItem::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMacroListItem::sigDeleteMacro)) {
                *result = 4;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DMacroListItem::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DMacroListItem.data,
    qt_meta_data_DMacroListItem,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DMacroListItem::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DMacroListItem::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DMacroListItem.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int DMacroListItem::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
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
void DMacroListItem::sigMacroItemMouseClicked(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DMacroListItem::sigModifyMacroItemNameIsEmpty()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void DMacroListItem::sigModifyMacroItemNameSuccess()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void DMacroListItem::sigExportMacroChildList(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void DMacroListItem::sigDeleteMacro(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
