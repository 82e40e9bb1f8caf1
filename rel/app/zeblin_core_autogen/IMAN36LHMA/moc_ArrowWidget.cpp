/****************************************************************************
** Meta object code from reading C++ file 'ArrowWidget.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../app/widgets/ArrowWidget.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'ArrowWidget.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_ArrowWidget_t {
    QByteArrayData data[5];
    char stringdata0[82];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_ArrowWidget_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_ArrowWidget_t qt_meta_stringdata_ArrowWidget = {
    {
QT_MOC_LITERAL(0, 0, 11), // "ArrowWidget"
QT_MOC_LITERAL(1, 12, 18), // "sigArrowWidgetHide"
QT_MOC_LITERAL(2, 31, 0), // ""
QT_MOC_LITERAL(3, 32, 24), // "sigArrowWidgetMouseEnter"
QT_MOC_LITERAL(4, 57, 24) // "sigArrowWidgetMouseLeave"

    },
    "ArrowWidget\0sigArrowWidgetHide\0\0"
    "sigArrowWidgetMouseEnter\0"
    "sigArrowWidgetMouseLeave"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_ArrowWidget[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       3,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   29,    2, 0x06 /* Public */,
       3,    0,   30,    2, 0x06 /* Public */,
       4,    0,   31,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void ArrowWidget::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<ArrowWidget *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigArrowWidgetHide(); break;
        case 1: _t->sigArrowWidgetMouseEnter(); break;
        case 2: _t->sigArrowWidgetMouseLeave(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (ArrowWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ArrowWidget::sigArrowWidgetHide)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (ArrowWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ArrowWidget::sigArrowWidgetMouseEnter)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (ArrowWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ArrowWidget::sigArrowWidgetMouseLeave)) {
                *result = 2;
                return;
            }
        }
    }
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject ArrowWidget::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_ArrowWidget.data,
    qt_meta_data_ArrowWidget,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *ArrowWidget::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ArrowWidget::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ArrowWidget.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int ArrowWidget::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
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
void ArrowWidget::sigArrowWidgetHide()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ArrowWidget::sigArrowWidgetMouseEnter()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ArrowWidget::sigArrowWidgetMouseLeave()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
