/****************************************************************************
** Meta object code from reading C++ file 'DVirtualKeyboardTool.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/keyFunction/softKeyboard/DVirtualKeyboardTool.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DVirtualKeyboardTool.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DVirtualKeyboardTool_t {
    QByteArrayData data[6];
    char stringdata0[97];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DVirtualKeyboardTool_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DVirtualKeyboardTool_t qt_meta_stringdata_DVirtualKeyboardTool = {
    {
QT_MOC_LITERAL(0, 0, 20), // "DVirtualKeyboardTool"
QT_MOC_LITERAL(1, 21, 32), // "sigSoftKeyboardClicked_VirtualKB"
QT_MOC_LITERAL(2, 54, 0), // ""
QT_MOC_LITERAL(3, 55, 6), // "keyDec"
QT_MOC_LITERAL(4, 62, 21), // "onSoftKeyboardClicked"
QT_MOC_LITERAL(5, 84, 12) // "keyCharacter"

    },
    "DVirtualKeyboardTool\0"
    "sigSoftKeyboardClicked_VirtualKB\0\0"
    "keyDec\0onSoftKeyboardClicked\0keyCharacter"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DVirtualKeyboardTool[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   24,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       4,    2,   27,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int,    3,

 // slots: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::QString,    3,    5,

       0        // eod
};

void DVirtualKeyboardTool::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DVirtualKeyboardTool *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigSoftKeyboardClicked_VirtualKB((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 1: _t->onSoftKeyboardClicked((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DVirtualKeyboardTool::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB)) {
                *result = 0;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DVirtualKeyboardTool::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DVirtualKeyboardTool.data,
    qt_meta_data_DVirtualKeyboardTool,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DVirtualKeyboardTool::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DVirtualKeyboardTool::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DVirtualKeyboardTool.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int DVirtualKeyboardTool::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 2)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
