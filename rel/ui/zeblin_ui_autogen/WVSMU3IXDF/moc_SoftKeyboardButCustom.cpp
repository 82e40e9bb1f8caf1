/****************************************************************************
** Meta object code from reading C++ file 'SoftKeyboardButCustom.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'SoftKeyboardButCustom.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_SoftKeyboardButCustom_t {
    QByteArrayData data[7];
    char stringdata0[119];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_SoftKeyboardButCustom_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_SoftKeyboardButCustom_t qt_meta_stringdata_SoftKeyboardButCustom = {
    {
QT_MOC_LITERAL(0, 0, 21), // "SoftKeyboardButCustom"
QT_MOC_LITERAL(1, 22, 29), // "sigButtonMouseRightKeyClicked"
QT_MOC_LITERAL(2, 52, 0), // ""
QT_MOC_LITERAL(3, 53, 6), // "keyDec"
QT_MOC_LITERAL(4, 60, 12), // "keyCharacter"
QT_MOC_LITERAL(5, 73, 22), // "sigCustomButMouseEnter"
QT_MOC_LITERAL(6, 96, 22) // "sigCustomButMouseLeave"

    },
    "SoftKeyboardButCustom\0"
    "sigButtonMouseRightKeyClicked\0\0keyDec\0"
    "keyCharacter\0sigCustomButMouseEnter\0"
    "sigCustomButMouseLeave"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_SoftKeyboardButCustom[] = {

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
       1,    2,   29,    2, 0x06 /* Public */,
       5,    0,   34,    2, 0x06 /* Public */,
       6,    0,   35,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::QString,    3,    4,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void SoftKeyboardButCustom::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<SoftKeyboardButCustom *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigButtonMouseRightKeyClicked((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 1: _t->sigCustomButMouseEnter(); break;
        case 2: _t->sigCustomButMouseLeave(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (SoftKeyboardButCustom::*)(int , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SoftKeyboardButCustom::sigButtonMouseRightKeyClicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (SoftKeyboardButCustom::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SoftKeyboardButCustom::sigCustomButMouseEnter)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (SoftKeyboardButCustom::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SoftKeyboardButCustom::sigCustomButMouseLeave)) {
                *result = 2;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject SoftKeyboardButCustom::staticMetaObject = { {
    QMetaObject::SuperData::link<QToolButton::staticMetaObject>(),
    qt_meta_stringdata_SoftKeyboardButCustom.data,
    qt_meta_data_SoftKeyboardButCustom,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *SoftKeyboardButCustom::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *SoftKeyboardButCustom::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_SoftKeyboardButCustom.stringdata0))
        return static_cast<void*>(this);
    return QToolButton::qt_metacast(_clname);
}

int SoftKeyboardButCustom::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QToolButton::qt_metacall(_c, _id, _a);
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
void SoftKeyboardButCustom::sigButtonMouseRightKeyClicked(int _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void SoftKeyboardButCustom::sigCustomButMouseEnter()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void SoftKeyboardButCustom::sigCustomButMouseLeave()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
