/****************************************************************************
** Meta object code from reading C++ file 'QtLinguist.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../app/QtLinguist.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'QtLinguist.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_QtLinguist_t {
    QByteArrayData data[17];
    char stringdata0[133];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_QtLinguist_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_QtLinguist_t qt_meta_stringdata_QtLinguist = {
    {
QT_MOC_LITERAL(0, 0, 10), // "QtLinguist"
QT_MOC_LITERAL(1, 11, 8), // "Language"
QT_MOC_LITERAL(2, 20, 5), // "Zh_SM"
QT_MOC_LITERAL(3, 26, 5), // "Zh_TR"
QT_MOC_LITERAL(4, 32, 7), // "English"
QT_MOC_LITERAL(5, 40, 8), // "Japanese"
QT_MOC_LITERAL(6, 49, 6), // "Korean"
QT_MOC_LITERAL(7, 56, 7), // "Russian"
QT_MOC_LITERAL(8, 64, 6), // "Arabic"
QT_MOC_LITERAL(9, 71, 7), // "Spanish"
QT_MOC_LITERAL(10, 79, 8), // "Portugal"
QT_MOC_LITERAL(11, 88, 6), // "German"
QT_MOC_LITERAL(12, 95, 7), // "Italian"
QT_MOC_LITERAL(13, 103, 6), // "Polish"
QT_MOC_LITERAL(14, 110, 6), // "French"
QT_MOC_LITERAL(15, 117, 9), // "Ukrainian"
QT_MOC_LITERAL(16, 127, 5) // "Czech"

    },
    "QtLinguist\0Language\0Zh_SM\0Zh_TR\0English\0"
    "Japanese\0Korean\0Russian\0Arabic\0Spanish\0"
    "Portugal\0German\0Italian\0Polish\0French\0"
    "Ukrainian\0Czech"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_QtLinguist[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       1,   14, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // enums: name, alias, flags, count, data
       1,    1, 0x0,   15,   19,

 // enum data: key, value
       2, uint(QtLinguist::Zh_SM),
       3, uint(QtLinguist::Zh_TR),
       4, uint(QtLinguist::English),
       5, uint(QtLinguist::Japanese),
       6, uint(QtLinguist::Korean),
       7, uint(QtLinguist::Russian),
       8, uint(QtLinguist::Arabic),
       9, uint(QtLinguist::Spanish),
      10, uint(QtLinguist::Portugal),
      11, uint(QtLinguist::German),
      12, uint(QtLinguist::Italian),
      13, uint(QtLinguist::Polish),
      14, uint(QtLinguist::French),
      15, uint(QtLinguist::Ukrainian),
      16, uint(QtLinguist::Czech),

       0        // eod
};

void QtLinguist::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject QtLinguist::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_QtLinguist.data,
    qt_meta_data_QtLinguist,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *QtLinguist::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *QtLinguist::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_QtLinguist.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int QtLinguist::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
