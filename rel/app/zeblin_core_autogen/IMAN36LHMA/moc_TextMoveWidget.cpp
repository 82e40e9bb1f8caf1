/****************************************************************************
** Meta object code from reading C++ file 'TextMoveWidget.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../app/widgets/TextMoveWidget.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'TextMoveWidget.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_TextMoveWidget_t {
    QByteArrayData data[24];
    char stringdata0[272];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_TextMoveWidget_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_TextMoveWidget_t qt_meta_stringdata_TextMoveWidget = {
    {
QT_MOC_LITERAL(0, 0, 14), // "TextMoveWidget"
QT_MOC_LITERAL(1, 15, 9), // "updatePos"
QT_MOC_LITERAL(2, 25, 0), // ""
QT_MOC_LITERAL(3, 26, 7), // "setText"
QT_MOC_LITERAL(4, 34, 4), // "text"
QT_MOC_LITERAL(5, 39, 11), // "setTextFont"
QT_MOC_LITERAL(6, 51, 8), // "textFont"
QT_MOC_LITERAL(7, 60, 12), // "textFontSize"
QT_MOC_LITERAL(8, 73, 7), // "setStep"
QT_MOC_LITERAL(9, 81, 4), // "step"
QT_MOC_LITERAL(10, 86, 11), // "setInterval"
QT_MOC_LITERAL(11, 98, 8), // "interval"
QT_MOC_LITERAL(12, 107, 17), // "setMouseHoverStop"
QT_MOC_LITERAL(13, 125, 14), // "mouseHoverStop"
QT_MOC_LITERAL(14, 140, 13), // "setForeground"
QT_MOC_LITERAL(15, 154, 10), // "foreground"
QT_MOC_LITERAL(16, 165, 13), // "setBackground"
QT_MOC_LITERAL(17, 179, 10), // "background"
QT_MOC_LITERAL(18, 190, 12), // "setMoveStyle"
QT_MOC_LITERAL(19, 203, 9), // "MoveStyle"
QT_MOC_LITERAL(20, 213, 9), // "moveStyle"
QT_MOC_LITERAL(21, 223, 16), // "MoveBackAndForth"
QT_MOC_LITERAL(22, 240, 15), // "MoveLeftToRight"
QT_MOC_LITERAL(23, 256, 15) // "MoveRightToLeft"

    },
    "TextMoveWidget\0updatePos\0\0setText\0"
    "text\0setTextFont\0textFont\0textFontSize\0"
    "setStep\0step\0setInterval\0interval\0"
    "setMouseHoverStop\0mouseHoverStop\0"
    "setForeground\0foreground\0setBackground\0"
    "background\0setMoveStyle\0MoveStyle\0"
    "moveStyle\0MoveBackAndForth\0MoveLeftToRight\0"
    "MoveRightToLeft"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_TextMoveWidget[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       9,   14, // methods
       0,    0, // properties
       1,   86, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    0,   59,    2, 0x08 /* Private */,
       3,    1,   60,    2, 0x0a /* Public */,
       5,    2,   63,    2, 0x0a /* Public */,
       8,    1,   68,    2, 0x0a /* Public */,
      10,    1,   71,    2, 0x0a /* Public */,
      12,    1,   74,    2, 0x0a /* Public */,
      14,    1,   77,    2, 0x0a /* Public */,
      16,    1,   80,    2, 0x0a /* Public */,
      18,    1,   83,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,    4,
    QMetaType::Void, QMetaType::QString, QMetaType::Int,    6,    7,
    QMetaType::Void, QMetaType::Int,    9,
    QMetaType::Void, QMetaType::Int,   11,
    QMetaType::Void, QMetaType::Bool,   13,
    QMetaType::Void, QMetaType::QColor,   15,
    QMetaType::Void, QMetaType::QColor,   17,
    QMetaType::Void, 0x80000000 | 19,   20,

 // enums: name, alias, flags, count, data
      19,   19, 0x0,    3,   91,

 // enum data: key, value
      21, uint(TextMoveWidget::MoveBackAndForth),
      22, uint(TextMoveWidget::MoveLeftToRight),
      23, uint(TextMoveWidget::MoveRightToLeft),

       0        // eod
};

void TextMoveWidget::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<TextMoveWidget *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->updatePos(); break;
        case 1: _t->setText((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 2: _t->setTextFont((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 3: _t->setStep((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 4: _t->setInterval((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 5: _t->setMouseHoverStop((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 6: _t->setForeground((*reinterpret_cast< QColor(*)>(_a[1]))); break;
        case 7: _t->setBackground((*reinterpret_cast< QColor(*)>(_a[1]))); break;
        case 8: _t->setMoveStyle((*reinterpret_cast< MoveStyle(*)>(_a[1]))); break;
        default: ;
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject TextMoveWidget::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_TextMoveWidget.data,
    qt_meta_data_TextMoveWidget,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *TextMoveWidget::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *TextMoveWidget::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_TextMoveWidget.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int TextMoveWidget::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 9)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 9;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 9)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 9;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
