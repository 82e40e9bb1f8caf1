/****************************************************************************
** Meta object code from reading C++ file 'DChangeKeyPage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/keyFunction/pages/DChangeKeyPage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DChangeKeyPage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DChangeKeyPage_t {
    QByteArrayData data[4];
    char stringdata0[55];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DChangeKeyPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DChangeKeyPage_t qt_meta_stringdata_DChangeKeyPage = {
    {
QT_MOC_LITERAL(0, 0, 14), // "DChangeKeyPage"
QT_MOC_LITERAL(1, 15, 31), // "onSoftKeyboardClicked_VirtualKB"
QT_MOC_LITERAL(2, 47, 0), // ""
QT_MOC_LITERAL(3, 48, 6) // "keyDec"

    },
    "DChangeKeyPage\0onSoftKeyboardClicked_VirtualKB\0"
    "\0keyDec"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DChangeKeyPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    1,   19,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, QMetaType::Int,    3,

       0        // eod
};

void DChangeKeyPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DChangeKeyPage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->onSoftKeyboardClicked_VirtualKB((*reinterpret_cast< int(*)>(_a[1]))); break;
        default: ;
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DChangeKeyPage::staticMetaObject = { {
    QMetaObject::SuperData::link<KeyCapturePage::staticMetaObject>(),
    qt_meta_stringdata_DChangeKeyPage.data,
    qt_meta_data_DChangeKeyPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DChangeKeyPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DChangeKeyPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DChangeKeyPage.stringdata0))
        return static_cast<void*>(this);
    return KeyCapturePage::qt_metacast(_clname);
}

int DChangeKeyPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = KeyCapturePage::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 1;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
