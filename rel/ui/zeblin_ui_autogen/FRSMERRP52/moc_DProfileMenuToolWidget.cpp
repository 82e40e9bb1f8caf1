/****************************************************************************
** Meta object code from reading C++ file 'DProfileMenuToolWidget.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DProfileMenuToolWidget.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DProfileMenuToolWidget_t {
    QByteArrayData data[8];
    char stringdata0[131];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DProfileMenuToolWidget_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DProfileMenuToolWidget_t qt_meta_stringdata_DProfileMenuToolWidget = {
    {
QT_MOC_LITERAL(0, 0, 22), // "DProfileMenuToolWidget"
QT_MOC_LITERAL(1, 23, 17), // "sigCloseMenuWidow"
QT_MOC_LITERAL(2, 41, 0), // ""
QT_MOC_LITERAL(3, 42, 16), // "sigProfileCreate"
QT_MOC_LITERAL(4, 59, 16), // "sigProfileExport"
QT_MOC_LITERAL(5, 76, 16), // "sigProfileImport"
QT_MOC_LITERAL(6, 93, 16), // "sigProfileDelete"
QT_MOC_LITERAL(7, 110, 20) // "sigProfileModifyName"

    },
    "DProfileMenuToolWidget\0sigCloseMenuWidow\0"
    "\0sigProfileCreate\0sigProfileExport\0"
    "sigProfileImport\0sigProfileDelete\0"
    "sigProfileModifyName"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DProfileMenuToolWidget[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       6,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       6,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   44,    2, 0x06 /* Public */,
       3,    0,   45,    2, 0x06 /* Public */,
       4,    0,   46,    2, 0x06 /* Public */,
       5,    0,   47,    2, 0x06 /* Public */,
       6,    0,   48,    2, 0x06 /* Public */,
       7,    0,   49,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DProfileMenuToolWidget::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DProfileMenuToolWidget *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigCloseMenuWidow(); break;
        case 1: _t->sigProfileCreate(); break;
        case 2: _t->sigProfileExport(); break;
        case 3: _t->sigProfileImport(); break;
        case 4: _t->sigProfileDelete(); break;
        case 5: _t->sigProfileModifyName(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DProfileMenuToolWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DProfileMenuToolWidget::sigCloseMenuWidow)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DProfileMenuToolWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DProfileMenuToolWidget::sigProfileCreate)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DProfileMenuToolWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DProfileMenuToolWidget::sigProfileExport)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DProfileMenuToolWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DProfileMenuToolWidget::sigProfileImport)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DProfileMenuToolWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DProfileMenuToolWidget::sigProfileDelete)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (DProfileMenuToolWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DProfileMenuToolWidget::sigProfileModifyName)) {
                *result = 5;
                return;
            }
        }
    }
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject DProfileMenuToolWidget::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DProfileMenuToolWidget.data,
    qt_meta_data_DProfileMenuToolWidget,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DProfileMenuToolWidget::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DProfileMenuToolWidget::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DProfileMenuToolWidget.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int DProfileMenuToolWidget::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 6)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 6;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 6)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 6;
    }
    return _id;
}

// SIGNAL 0
void DProfileMenuToolWidget::sigCloseMenuWidow()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void DProfileMenuToolWidget::sigProfileCreate()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void DProfileMenuToolWidget::sigProfileExport()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void DProfileMenuToolWidget::sigProfileImport()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}

// SIGNAL 4
void DProfileMenuToolWidget::sigProfileDelete()
{
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}

// SIGNAL 5
void DProfileMenuToolWidget::sigProfileModifyName()
{
    QMetaObject::activate(this, &staticMetaObject, 5, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
