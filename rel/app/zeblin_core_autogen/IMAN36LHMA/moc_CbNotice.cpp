/****************************************************************************
** Meta object code from reading C++ file 'CbNotice.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../app/widgets/CbNotice.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'CbNotice.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_CbNotice_t {
    QByteArrayData data[10];
    char stringdata0[120];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_CbNotice_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_CbNotice_t qt_meta_stringdata_CbNotice = {
    {
QT_MOC_LITERAL(0, 0, 8), // "CbNotice"
QT_MOC_LITERAL(1, 9, 11), // "sigFinished"
QT_MOC_LITERAL(2, 21, 0), // ""
QT_MOC_LITERAL(3, 22, 15), // "showNoticeAgain"
QT_MOC_LITERAL(4, 38, 14), // "showNoticeText"
QT_MOC_LITERAL(5, 53, 4), // "text"
QT_MOC_LITERAL(6, 58, 10), // "showNotice"
QT_MOC_LITERAL(7, 69, 6), // "centre"
QT_MOC_LITERAL(8, 76, 21), // "onActiveHideAnimation"
QT_MOC_LITERAL(9, 98, 21) // "onHideAnimotionFinish"

    },
    "CbNotice\0sigFinished\0\0showNoticeAgain\0"
    "showNoticeText\0text\0showNotice\0centre\0"
    "onActiveHideAnimation\0onHideAnimotionFinish"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_CbNotice[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       6,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   44,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       3,    0,   45,    2, 0x0a /* Public */,
       4,    1,   46,    2, 0x0a /* Public */,
       6,    2,   49,    2, 0x0a /* Public */,
       8,    0,   54,    2, 0x0a /* Public */,
       9,    0,   55,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void, QMetaType::QString, QMetaType::QPoint,    5,    7,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void CbNotice::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<CbNotice *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigFinished(); break;
        case 1: _t->showNoticeAgain(); break;
        case 2: _t->showNoticeText((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 3: _t->showNotice((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QPoint(*)>(_a[2]))); break;
        case 4: _t->onActiveHideAnimation(); break;
        case 5: _t->onHideAnimotionFinish(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (CbNotice::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&CbNotice::sigFinished)) {
                *result = 0;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject CbNotice::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_CbNotice.data,
    qt_meta_data_CbNotice,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *CbNotice::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *CbNotice::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_CbNotice.stringdata0))
        return static_cast<void*>(this);
    if (!strcmp(_clname, "CbNoticeInterface"))
        return static_cast< CbNoticeInterface*>(this);
    if (!strcmp(_clname, "CbNoticeInterface"))
        return static_cast< CbNoticeInterface*>(this);
    return QWidget::qt_metacast(_clname);
}

int CbNotice::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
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
void CbNotice::sigFinished()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
