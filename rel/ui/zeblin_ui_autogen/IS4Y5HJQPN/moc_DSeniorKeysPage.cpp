/****************************************************************************
** Meta object code from reading C++ file 'DSeniorKeysPage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/seniorKeys/DSeniorKeysPage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DSeniorKeysPage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DSeniorKeysPage_t {
    QByteArrayData data[31];
    char stringdata0[584];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DSeniorKeysPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DSeniorKeysPage_t qt_meta_stringdata_DSeniorKeysPage = {
    {
QT_MOC_LITERAL(0, 0, 15), // "DSeniorKeysPage"
QT_MOC_LITERAL(1, 16, 22), // "sigSeniorKeysPageClose"
QT_MOC_LITERAL(2, 39, 0), // ""
QT_MOC_LITERAL(3, 40, 16), // "onScrollSheetSet"
QT_MOC_LITERAL(4, 57, 13), // "onLoadDksPage"
QT_MOC_LITERAL(5, 71, 25), // "onDksPageMouseMovePointXY"
QT_MOC_LITERAL(6, 97, 4), // "posX"
QT_MOC_LITERAL(7, 102, 4), // "posY"
QT_MOC_LITERAL(8, 107, 35), // "onTheSeniorKeyInfoStuNeedUpda..."
QT_MOC_LITERAL(9, 143, 20), // "onOperateTypeChanged"
QT_MOC_LITERAL(10, 164, 5), // "index"
QT_MOC_LITERAL(11, 170, 18), // "onSksSelKeyChanged"
QT_MOC_LITERAL(12, 189, 17), // "onMtSelKeyChanged"
QT_MOC_LITERAL(13, 207, 26), // "onAllKeysInfoAlreadyLoaded"
QT_MOC_LITERAL(14, 234, 16), // "onKeyListClicked"
QT_MOC_LITERAL(15, 251, 6), // "keyDec"
QT_MOC_LITERAL(16, 258, 12), // "keyCharacter"
QT_MOC_LITERAL(17, 271, 26), // "onDeleteSeniorKeyEventItem"
QT_MOC_LITERAL(18, 298, 7), // "keyType"
QT_MOC_LITERAL(19, 306, 12), // "bindingIndex"
QT_MOC_LITERAL(20, 319, 25), // "onSeniorKeyEventItemClick"
QT_MOC_LITERAL(21, 345, 25), // "onSliderHoldDurationValue"
QT_MOC_LITERAL(22, 371, 17), // "HoldDurationValue"
QT_MOC_LITERAL(23, 389, 28), // "onSliderHoldDurationReleased"
QT_MOC_LITERAL(24, 418, 24), // "onLickActivited_Stroke01"
QT_MOC_LITERAL(25, 443, 3), // "str"
QT_MOC_LITERAL(26, 447, 24), // "onLickActivited_Stroke04"
QT_MOC_LITERAL(27, 472, 26), // "onTheStrokeConfigViewClose"
QT_MOC_LITERAL(28, 499, 24), // "onTheDKSStrokeStuChanged"
QT_MOC_LITERAL(29, 524, 27), // "on_pushButton_Close_clicked"
QT_MOC_LITERAL(30, 552, 31) // "on_pushButton_NewCreate_clicked"

    },
    "DSeniorKeysPage\0sigSeniorKeysPageClose\0"
    "\0onScrollSheetSet\0onLoadDksPage\0"
    "onDksPageMouseMovePointXY\0posX\0posY\0"
    "onTheSeniorKeyInfoStuNeedUpdate_DKS\0"
    "onOperateTypeChanged\0index\0"
    "onSksSelKeyChanged\0onMtSelKeyChanged\0"
    "onAllKeysInfoAlreadyLoaded\0onKeyListClicked\0"
    "keyDec\0keyCharacter\0onDeleteSeniorKeyEventItem\0"
    "keyType\0bindingIndex\0onSeniorKeyEventItemClick\0"
    "onSliderHoldDurationValue\0HoldDurationValue\0"
    "onSliderHoldDurationReleased\0"
    "onLickActivited_Stroke01\0str\0"
    "onLickActivited_Stroke04\0"
    "onTheStrokeConfigViewClose\0"
    "onTheDKSStrokeStuChanged\0"
    "on_pushButton_Close_clicked\0"
    "on_pushButton_NewCreate_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DSeniorKeysPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      20,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,  114,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       3,    0,  115,    2, 0x08 /* Private */,
       4,    0,  116,    2, 0x08 /* Private */,
       5,    2,  117,    2, 0x08 /* Private */,
       8,    0,  122,    2, 0x08 /* Private */,
       9,    1,  123,    2, 0x08 /* Private */,
      11,    1,  126,    2, 0x08 /* Private */,
      12,    1,  129,    2, 0x08 /* Private */,
      13,    0,  132,    2, 0x08 /* Private */,
      14,    2,  133,    2, 0x08 /* Private */,
      17,    2,  138,    2, 0x08 /* Private */,
      20,    1,  143,    2, 0x08 /* Private */,
      21,    1,  146,    2, 0x08 /* Private */,
      23,    0,  149,    2, 0x08 /* Private */,
      24,    1,  150,    2, 0x08 /* Private */,
      26,    1,  153,    2, 0x08 /* Private */,
      27,    0,  156,    2, 0x08 /* Private */,
      28,    0,  157,    2, 0x08 /* Private */,
      29,    0,  158,    2, 0x08 /* Private */,
      30,    0,  159,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,    6,    7,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   10,
    QMetaType::Void, QMetaType::Int,   10,
    QMetaType::Void, QMetaType::Int,   10,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::QString,   15,   16,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   18,   19,
    QMetaType::Void, QMetaType::Int,   19,
    QMetaType::Void, QMetaType::Int,   22,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   25,
    QMetaType::Void, QMetaType::QString,   25,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DSeniorKeysPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DSeniorKeysPage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigSeniorKeysPageClose(); break;
        case 1: _t->onScrollSheetSet(); break;
        case 2: _t->onLoadDksPage(); break;
        case 3: _t->onDksPageMouseMovePointXY((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 4: _t->onTheSeniorKeyInfoStuNeedUpdate_DKS(); break;
        case 5: _t->onOperateTypeChanged((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 6: _t->onSksSelKeyChanged((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 7: _t->onMtSelKeyChanged((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 8: _t->onAllKeysInfoAlreadyLoaded(); break;
        case 9: _t->onKeyListClicked((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 10: _t->onDeleteSeniorKeyEventItem((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 11: _t->onSeniorKeyEventItemClick((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 12: _t->onSliderHoldDurationValue((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 13: _t->onSliderHoldDurationReleased(); break;
        case 14: _t->onLickActivited_Stroke01((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 15: _t->onLickActivited_Stroke04((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 16: _t->onTheStrokeConfigViewClose(); break;
        case 17: _t->onTheDKSStrokeStuChanged(); break;
        case 18: _t->on_pushButton_Close_clicked(); break;
        case 19: _t->on_pushButton_NewCreate_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DSeniorKeysPage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DSeniorKeysPage::sigSeniorKeysPageClose)) {
                *result = 0;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DSeniorKeysPage::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_DSeniorKeysPage.data,
    qt_meta_data_DSeniorKeysPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DSeniorKeysPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DSeniorKeysPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DSeniorKeysPage.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int DSeniorKeysPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 20)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 20;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 20)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 20;
    }
    return _id;
}

// SIGNAL 0
void DSeniorKeysPage::sigSeniorKeysPageClose()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
