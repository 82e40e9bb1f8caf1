/****************************************************************************
** Meta object code from reading C++ file 'DMacroCmdPage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/keyFunction/pages/DMacroCmdPage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DMacroCmdPage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DMacroCmdPage_t {
    QByteArrayData data[11];
    char stringdata0[241];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DMacroCmdPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DMacroCmdPage_t qt_meta_stringdata_DMacroCmdPage = {
    {
QT_MOC_LITERAL(0, 0, 13), // "DMacroCmdPage"
QT_MOC_LITERAL(1, 14, 30), // "on_radioButton_playOne_clicked"
QT_MOC_LITERAL(2, 45, 0), // ""
QT_MOC_LITERAL(3, 46, 31), // "on_radioButton_playMany_clicked"
QT_MOC_LITERAL(4, 78, 42), // "on_radioButton_playKeyPressRe..."
QT_MOC_LITERAL(5, 121, 40), // "on_radioButton_playWhellKeyPr..."
QT_MOC_LITERAL(6, 162, 32), // "on_lineEdit_playMany_textChanged"
QT_MOC_LITERAL(7, 195, 4), // "text"
QT_MOC_LITERAL(8, 200, 17), // "onComboxActivated"
QT_MOC_LITERAL(9, 218, 5), // "index"
QT_MOC_LITERAL(10, 224, 16) // "onScrollSheetSet"

    },
    "DMacroCmdPage\0on_radioButton_playOne_clicked\0"
    "\0on_radioButton_playMany_clicked\0"
    "on_radioButton_playKeyPressRelStop_clicked\0"
    "on_radioButton_playWhellKeyPress_clicked\0"
    "on_lineEdit_playMany_textChanged\0text\0"
    "onComboxActivated\0index\0onScrollSheetSet"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DMacroCmdPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       7,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    0,   49,    2, 0x08 /* Private */,
       3,    0,   50,    2, 0x08 /* Private */,
       4,    0,   51,    2, 0x08 /* Private */,
       5,    0,   52,    2, 0x08 /* Private */,
       6,    1,   53,    2, 0x08 /* Private */,
       8,    1,   56,    2, 0x08 /* Private */,
      10,    0,   59,    2, 0x08 /* Private */,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,    7,
    QMetaType::Void, QMetaType::Int,    9,
    QMetaType::Void,

       0        // eod
};

void DMacroCmdPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DMacroCmdPage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->on_radioButton_playOne_clicked(); break;
        case 1: _t->on_radioButton_playMany_clicked(); break;
        case 2: _t->on_radioButton_playKeyPressRelStop_clicked(); break;
        case 3: _t->on_radioButton_playWhellKeyPress_clicked(); break;
        case 4: _t->on_lineEdit_playMany_textChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 5: _t->onComboxActivated((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 6: _t->onScrollSheetSet(); break;
        default: ;
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DMacroCmdPage::staticMetaObject = { {
    QMetaObject::SuperData::link<KeyFunctionPage::staticMetaObject>(),
    qt_meta_stringdata_DMacroCmdPage.data,
    qt_meta_data_DMacroCmdPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DMacroCmdPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DMacroCmdPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DMacroCmdPage.stringdata0))
        return static_cast<void*>(this);
    return KeyFunctionPage::qt_metacast(_clname);
}

int DMacroCmdPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = KeyFunctionPage::qt_metacall(_c, _id, _a);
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
QT_WARNING_POP
QT_END_MOC_NAMESPACE
