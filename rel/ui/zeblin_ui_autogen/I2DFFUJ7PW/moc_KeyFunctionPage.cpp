/****************************************************************************
** Meta object code from reading C++ file 'KeyFunctionPage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'KeyFunctionPage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_KeyFunctionPage_t {
    QByteArrayData data[11];
    char stringdata0[180];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_KeyFunctionPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_KeyFunctionPage_t qt_meta_stringdata_KeyFunctionPage = {
    {
QT_MOC_LITERAL(0, 0, 15), // "KeyFunctionPage"
QT_MOC_LITERAL(1, 16, 22), // "sigShoudUpdateKeyboard"
QT_MOC_LITERAL(2, 39, 0), // ""
QT_MOC_LITERAL(3, 40, 6), // "keyDec"
QT_MOC_LITERAL(4, 47, 30), // "sigCustomKeyInfoSaveSuccessful"
QT_MOC_LITERAL(5, 78, 26), // "sigCustomKeyInfoSaveFailed"
QT_MOC_LITERAL(6, 105, 11), // "operateType"
QT_MOC_LITERAL(7, 117, 10), // "errorIndex"
QT_MOC_LITERAL(8, 128, 16), // "sigClickedCancel"
QT_MOC_LITERAL(9, 145, 22), // "sigMesgStartOrStopHook"
QT_MOC_LITERAL(10, 168, 11) // "isStartHook"

    },
    "KeyFunctionPage\0sigShoudUpdateKeyboard\0"
    "\0keyDec\0sigCustomKeyInfoSaveSuccessful\0"
    "sigCustomKeyInfoSaveFailed\0operateType\0"
    "errorIndex\0sigClickedCancel\0"
    "sigMesgStartOrStopHook\0isStartHook"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_KeyFunctionPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   39,    2, 0x06 /* Public */,
       4,    0,   42,    2, 0x06 /* Public */,
       5,    2,   43,    2, 0x06 /* Public */,
       8,    0,   48,    2, 0x06 /* Public */,
       9,    1,   49,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int,    3,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,    6,    7,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,   10,

       0        // eod
};

void KeyFunctionPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<KeyFunctionPage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigShoudUpdateKeyboard((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 1: _t->sigCustomKeyInfoSaveSuccessful(); break;
        case 2: _t->sigCustomKeyInfoSaveFailed((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 3: _t->sigClickedCancel(); break;
        case 4: _t->sigMesgStartOrStopHook((*reinterpret_cast< bool(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (KeyFunctionPage::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KeyFunctionPage::sigShoudUpdateKeyboard)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (KeyFunctionPage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KeyFunctionPage::sigCustomKeyInfoSaveSuccessful)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (KeyFunctionPage::*)(int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KeyFunctionPage::sigCustomKeyInfoSaveFailed)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (KeyFunctionPage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KeyFunctionPage::sigClickedCancel)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (KeyFunctionPage::*)(bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KeyFunctionPage::sigMesgStartOrStopHook)) {
                *result = 4;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject KeyFunctionPage::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_KeyFunctionPage.data,
    qt_meta_data_KeyFunctionPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *KeyFunctionPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *KeyFunctionPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_KeyFunctionPage.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int KeyFunctionPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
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
void KeyFunctionPage::sigShoudUpdateKeyboard(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void KeyFunctionPage::sigCustomKeyInfoSaveSuccessful()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void KeyFunctionPage::sigCustomKeyInfoSaveFailed(int _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void KeyFunctionPage::sigClickedCancel()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}

// SIGNAL 4
void KeyFunctionPage::sigMesgStartOrStopHook(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
struct qt_meta_stringdata_KeyFunctionShellPage_t {
    QByteArrayData data[1];
    char stringdata0[21];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_KeyFunctionShellPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_KeyFunctionShellPage_t qt_meta_stringdata_KeyFunctionShellPage = {
    {
QT_MOC_LITERAL(0, 0, 20) // "KeyFunctionShellPage"

    },
    "KeyFunctionShellPage"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_KeyFunctionShellPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

       0        // eod
};

void KeyFunctionShellPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject KeyFunctionShellPage::staticMetaObject = { {
    QMetaObject::SuperData::link<KeyFunctionPage::staticMetaObject>(),
    qt_meta_stringdata_KeyFunctionShellPage.data,
    qt_meta_data_KeyFunctionShellPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *KeyFunctionShellPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *KeyFunctionShellPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_KeyFunctionShellPage.stringdata0))
        return static_cast<void*>(this);
    return KeyFunctionPage::qt_metacast(_clname);
}

int KeyFunctionShellPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = KeyFunctionPage::qt_metacall(_c, _id, _a);
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
