/****************************************************************************
** Meta object code from reading C++ file 'keySelectFrame.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'keySelectFrame.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_keySelectFrame_t {
    QByteArrayData data[12];
    char stringdata0[215];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_keySelectFrame_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_keySelectFrame_t qt_meta_stringdata_keySelectFrame = {
    {
QT_MOC_LITERAL(0, 0, 14), // "keySelectFrame"
QT_MOC_LITERAL(1, 15, 22), // "sigKeyboardAlreadyLoad"
QT_MOC_LITERAL(2, 38, 0), // ""
QT_MOC_LITERAL(3, 39, 18), // "onKeyButtonClicked"
QT_MOC_LITERAL(4, 58, 21), // "onCustomButMouseEnter"
QT_MOC_LITERAL(5, 80, 21), // "onCustomButMouseLeave"
QT_MOC_LITERAL(6, 102, 44), // "onQueryDynamicDisplaySensitiv..."
QT_MOC_LITERAL(7, 147, 4), // "type"
QT_MOC_LITERAL(8, 152, 8), // "pressNum"
QT_MOC_LITERAL(9, 161, 10), // "releaseNum"
QT_MOC_LITERAL(10, 172, 23), // "onArrowWidgetMouseEnter"
QT_MOC_LITERAL(11, 196, 18) // "ontheArrowWillHide"

    },
    "keySelectFrame\0sigKeyboardAlreadyLoad\0"
    "\0onKeyButtonClicked\0onCustomButMouseEnter\0"
    "onCustomButMouseLeave\0"
    "onQueryDynamicDisplaySensitivityNum_BackInfo\0"
    "type\0pressNum\0releaseNum\0"
    "onArrowWidgetMouseEnter\0ontheArrowWillHide"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_keySelectFrame[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       7,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   49,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       3,    0,   50,    2, 0x0a /* Public */,
       4,    0,   51,    2, 0x0a /* Public */,
       5,    0,   52,    2, 0x0a /* Public */,
       6,    3,   53,    2, 0x0a /* Public */,
      10,    0,   60,    2, 0x0a /* Public */,
      11,    0,   61,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,    7,    8,    9,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void keySelectFrame::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<keySelectFrame *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigKeyboardAlreadyLoad(); break;
        case 1: _t->onKeyButtonClicked(); break;
        case 2: _t->onCustomButMouseEnter(); break;
        case 3: _t->onCustomButMouseLeave(); break;
        case 4: _t->onQueryDynamicDisplaySensitivityNum_BackInfo((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 5: _t->onArrowWidgetMouseEnter(); break;
        case 6: _t->ontheArrowWillHide(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (keySelectFrame::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&keySelectFrame::sigKeyboardAlreadyLoad)) {
                *result = 0;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject keySelectFrame::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_keySelectFrame.data,
    qt_meta_data_keySelectFrame,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *keySelectFrame::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *keySelectFrame::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_keySelectFrame.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int keySelectFrame::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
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
void keySelectFrame::sigKeyboardAlreadyLoad()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
