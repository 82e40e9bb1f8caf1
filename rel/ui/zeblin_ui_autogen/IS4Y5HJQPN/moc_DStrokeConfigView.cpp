/****************************************************************************
** Meta object code from reading C++ file 'DStrokeConfigView.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/seniorKeys/DStrokeConfigView.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DStrokeConfigView.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DStrokeConfigView_t {
    QByteArrayData data[9];
    char stringdata0[184];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DStrokeConfigView_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DStrokeConfigView_t qt_meta_stringdata_DStrokeConfigView = {
    {
QT_MOC_LITERAL(0, 0, 17), // "DStrokeConfigView"
QT_MOC_LITERAL(1, 18, 27), // "sigTheStrokeConfigViewClose"
QT_MOC_LITERAL(2, 46, 0), // ""
QT_MOC_LITERAL(3, 47, 25), // "sigTheDKSStrokeStuChanged"
QT_MOC_LITERAL(4, 73, 23), // "onSliderStrokeViewValue"
QT_MOC_LITERAL(5, 97, 5), // "Value"
QT_MOC_LITERAL(6, 103, 25), // "onSliderStrokeViewPressed"
QT_MOC_LITERAL(7, 129, 26), // "onSliderStrokeViewReleased"
QT_MOC_LITERAL(8, 156, 27) // "on_pushButton_Close_clicked"

    },
    "DStrokeConfigView\0sigTheStrokeConfigViewClose\0"
    "\0sigTheDKSStrokeStuChanged\0"
    "onSliderStrokeViewValue\0Value\0"
    "onSliderStrokeViewPressed\0"
    "onSliderStrokeViewReleased\0"
    "on_pushButton_Close_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DStrokeConfigView[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       6,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   44,    2, 0x06 /* Public */,
       3,    0,   45,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       4,    1,   46,    2, 0x0a /* Public */,
       6,    0,   49,    2, 0x0a /* Public */,
       7,    0,   50,    2, 0x0a /* Public */,
       8,    0,   51,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::Int,    5,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DStrokeConfigView::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DStrokeConfigView *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigTheStrokeConfigViewClose(); break;
        case 1: _t->sigTheDKSStrokeStuChanged(); break;
        case 2: _t->onSliderStrokeViewValue((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 3: _t->onSliderStrokeViewPressed(); break;
        case 4: _t->onSliderStrokeViewReleased(); break;
        case 5: _t->on_pushButton_Close_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DStrokeConfigView::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DStrokeConfigView::sigTheStrokeConfigViewClose)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DStrokeConfigView::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DStrokeConfigView::sigTheDKSStrokeStuChanged)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DStrokeConfigView::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DStrokeConfigView.data,
    qt_meta_data_DStrokeConfigView,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DStrokeConfigView::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DStrokeConfigView::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DStrokeConfigView.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int DStrokeConfigView::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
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
void DStrokeConfigView::sigTheStrokeConfigViewClose()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void DStrokeConfigView::sigTheDKSStrokeStuChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
