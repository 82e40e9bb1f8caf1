/****************************************************************************
** Meta object code from reading C++ file 'DMacroPage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/macro/DMacroPage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DMacroPage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DMacroPage_t {
    QByteArrayData data[48];
    char stringdata0[904];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DMacroPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DMacroPage_t qt_meta_stringdata_DMacroPage = {
    {
QT_MOC_LITERAL(0, 0, 10), // "DMacroPage"
QT_MOC_LITERAL(1, 11, 23), // "sigMacroListHaveChanged"
QT_MOC_LITERAL(2, 35, 0), // ""
QT_MOC_LITERAL(3, 36, 13), // "strMacroIndex"
QT_MOC_LITERAL(4, 50, 12), // "strMacroName"
QT_MOC_LITERAL(5, 63, 17), // "sigMacroPageClose"
QT_MOC_LITERAL(6, 81, 23), // "onKeyboardRecviveStream"
QT_MOC_LITERAL(7, 105, 7), // "keyCode"
QT_MOC_LITERAL(8, 113, 6), // "scCode"
QT_MOC_LITERAL(9, 120, 4), // "flag"
QT_MOC_LITERAL(10, 125, 8), // "hookFlag"
QT_MOC_LITERAL(11, 134, 20), // "onMouseRecviveStream"
QT_MOC_LITERAL(12, 155, 5), // "nCode"
QT_MOC_LITERAL(13, 161, 15), // "MouseHookWParam"
QT_MOC_LITERAL(14, 177, 6), // "wParam"
QT_MOC_LITERAL(15, 184, 14), // "MouseHookEvent"
QT_MOC_LITERAL(16, 199, 6), // "lParam"
QT_MOC_LITERAL(17, 206, 24), // "onScrollAreaValueChanged"
QT_MOC_LITERAL(18, 231, 5), // "value"
QT_MOC_LITERAL(19, 237, 15), // "onLoadMacroList"
QT_MOC_LITERAL(20, 253, 23), // "onMacroItemMouseClicked"
QT_MOC_LITERAL(21, 277, 28), // "onModifyMacroItemNameIsEmpty"
QT_MOC_LITERAL(22, 306, 28), // "onModifyMacroItemNameSuccess"
QT_MOC_LITERAL(23, 335, 22), // "onExportMacroChildList"
QT_MOC_LITERAL(24, 358, 13), // "onDeleteMacro"
QT_MOC_LITERAL(25, 372, 22), // "onKeyOrMouseEventClick"
QT_MOC_LITERAL(26, 395, 5), // "delay"
QT_MOC_LITERAL(27, 401, 4), // "type"
QT_MOC_LITERAL(28, 406, 8), // "codeName"
QT_MOC_LITERAL(29, 415, 14), // "operateExplain"
QT_MOC_LITERAL(30, 430, 12), // "onMouseEnter"
QT_MOC_LITERAL(31, 443, 10), // "selectMark"
QT_MOC_LITERAL(32, 454, 20), // "selectOperateExplain"
QT_MOC_LITERAL(33, 475, 12), // "onMouseLeave"
QT_MOC_LITERAL(34, 488, 24), // "onDeleteKeyAndMouseEvent"
QT_MOC_LITERAL(35, 513, 16), // "onScrollSheetSet"
QT_MOC_LITERAL(36, 530, 27), // "on_pushButton_Close_clicked"
QT_MOC_LITERAL(37, 558, 26), // "on_radioButton_Key_clicked"
QT_MOC_LITERAL(38, 585, 28), // "on_radioButton_Mouse_clicked"
QT_MOC_LITERAL(39, 614, 33), // "on_pushButton_InsertMacro_cli..."
QT_MOC_LITERAL(40, 648, 36), // "on_radioButton_KeyboardEvent_..."
QT_MOC_LITERAL(41, 685, 33), // "on_radioButton_MouseEvent_cli..."
QT_MOC_LITERAL(42, 719, 33), // "on_pushButton_ModifyMacro_cli..."
QT_MOC_LITERAL(43, 753, 28), // "on_pushButton_Import_clicked"
QT_MOC_LITERAL(44, 782, 25), // "on_pushButton_Add_clicked"
QT_MOC_LITERAL(45, 808, 35), // "on_pushButton_ClearMacroLst_c..."
QT_MOC_LITERAL(46, 844, 28), // "on_pushButton_MoveUp_clicked"
QT_MOC_LITERAL(47, 873, 30) // "on_pushButton_MoveDown_clicked"

    },
    "DMacroPage\0sigMacroListHaveChanged\0\0"
    "strMacroIndex\0strMacroName\0sigMacroPageClose\0"
    "onKeyboardRecviveStream\0keyCode\0scCode\0"
    "flag\0hookFlag\0onMouseRecviveStream\0"
    "nCode\0MouseHookWParam\0wParam\0"
    "MouseHookEvent\0lParam\0onScrollAreaValueChanged\0"
    "value\0onLoadMacroList\0onMacroItemMouseClicked\0"
    "onModifyMacroItemNameIsEmpty\0"
    "onModifyMacroItemNameSuccess\0"
    "onExportMacroChildList\0onDeleteMacro\0"
    "onKeyOrMouseEventClick\0delay\0type\0"
    "codeName\0operateExplain\0onMouseEnter\0"
    "selectMark\0selectOperateExplain\0"
    "onMouseLeave\0onDeleteKeyAndMouseEvent\0"
    "onScrollSheetSet\0on_pushButton_Close_clicked\0"
    "on_radioButton_Key_clicked\0"
    "on_radioButton_Mouse_clicked\0"
    "on_pushButton_InsertMacro_clicked\0"
    "on_radioButton_KeyboardEvent_clicked\0"
    "on_radioButton_MouseEvent_clicked\0"
    "on_pushButton_ModifyMacro_clicked\0"
    "on_pushButton_Import_clicked\0"
    "on_pushButton_Add_clicked\0"
    "on_pushButton_ClearMacroLst_clicked\0"
    "on_pushButton_MoveUp_clicked\0"
    "on_pushButton_MoveDown_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DMacroPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      28,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    2,  154,    2, 0x06 /* Public */,
       5,    0,  159,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       6,    4,  160,    2, 0x0a /* Public */,
      11,    3,  169,    2, 0x0a /* Public */,
      17,    1,  176,    2, 0x0a /* Public */,
      19,    0,  179,    2, 0x0a /* Public */,
      20,    2,  180,    2, 0x0a /* Public */,
      21,    0,  185,    2, 0x0a /* Public */,
      22,    0,  186,    2, 0x0a /* Public */,
      23,    2,  187,    2, 0x0a /* Public */,
      24,    2,  192,    2, 0x0a /* Public */,
      25,    5,  197,    2, 0x0a /* Public */,
      30,    2,  208,    2, 0x0a /* Public */,
      33,    2,  213,    2, 0x0a /* Public */,
      34,    0,  218,    2, 0x0a /* Public */,
      35,    0,  219,    2, 0x0a /* Public */,
      36,    0,  220,    2, 0x0a /* Public */,
      37,    0,  221,    2, 0x0a /* Public */,
      38,    0,  222,    2, 0x0a /* Public */,
      39,    0,  223,    2, 0x0a /* Public */,
      40,    0,  224,    2, 0x0a /* Public */,
      41,    0,  225,    2, 0x0a /* Public */,
      42,    0,  226,    2, 0x0a /* Public */,
      43,    0,  227,    2, 0x0a /* Public */,
      44,    0,  228,    2, 0x0a /* Public */,
      45,    0,  229,    2, 0x0a /* Public */,
      46,    0,  230,    2, 0x0a /* Public */,
      47,    0,  231,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    3,    4,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,    7,    8,    9,   10,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 13, 0x80000000 | 15,   12,   14,   16,
    QMetaType::Void, QMetaType::Int,   18,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    3,    4,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    3,    4,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    3,    4,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString,   26,   27,    7,   28,   29,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   31,   32,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   31,   32,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DMacroPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DMacroPage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigMacroListHaveChanged((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 1: _t->sigMacroPageClose(); break;
        case 2: _t->onKeyboardRecviveStream((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 3: _t->onMouseRecviveStream((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< MouseHookWParam(*)>(_a[2])),(*reinterpret_cast< MouseHookEvent(*)>(_a[3]))); break;
        case 4: _t->onScrollAreaValueChanged((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 5: _t->onLoadMacroList(); break;
        case 6: _t->onMacroItemMouseClicked((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 7: _t->onModifyMacroItemNameIsEmpty(); break;
        case 8: _t->onModifyMacroItemNameSuccess(); break;
        case 9: _t->onExportMacroChildList((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 10: _t->onDeleteMacro((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 11: _t->onKeyOrMouseEventClick((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QString(*)>(_a[4])),(*reinterpret_cast< QString(*)>(_a[5]))); break;
        case 12: _t->onMouseEnter((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 13: _t->onMouseLeave((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 14: _t->onDeleteKeyAndMouseEvent(); break;
        case 15: _t->onScrollSheetSet(); break;
        case 16: _t->on_pushButton_Close_clicked(); break;
        case 17: _t->on_radioButton_Key_clicked(); break;
        case 18: _t->on_radioButton_Mouse_clicked(); break;
        case 19: _t->on_pushButton_InsertMacro_clicked(); break;
        case 20: _t->on_radioButton_KeyboardEvent_clicked(); break;
        case 21: _t->on_radioButton_MouseEvent_clicked(); break;
        case 22: _t->on_pushButton_ModifyMacro_clicked(); break;
        case 23: _t->on_pushButton_Import_clicked(); break;
        case 24: _t->on_pushButton_Add_clicked(); break;
        case 25: _t->on_pushButton_ClearMacroLst_clicked(); break;
        case 26: _t->on_pushButton_MoveUp_clicked(); break;
        case 27: _t->on_pushButton_MoveDown_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 3:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 2:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< MouseHookEvent >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DMacroPage::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMacroPage::sigMacroListHaveChanged)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DMacroPage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMacroPage::sigMacroPageClose)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DMacroPage::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_DMacroPage.data,
    qt_meta_data_DMacroPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DMacroPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DMacroPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DMacroPage.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int DMacroPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 28)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 28;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 28)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 28;
    }
    return _id;
}

// SIGNAL 0
void DMacroPage::sigMacroListHaveChanged(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DMacroPage::sigMacroPageClose()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
