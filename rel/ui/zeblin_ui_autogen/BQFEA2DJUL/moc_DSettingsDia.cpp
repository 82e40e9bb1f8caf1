/****************************************************************************
** Meta object code from reading C++ file 'DSettingsDia.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/settings/DSettingsDia.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DSettingsDia.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DSettingsDia_t {
    QByteArrayData data[21];
    char stringdata0[437];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DSettingsDia_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DSettingsDia_t qt_meta_stringdata_DSettingsDia = {
    {
QT_MOC_LITERAL(0, 0, 12), // "DSettingsDia"
QT_MOC_LITERAL(1, 13, 22), // "sigSettingsWindowClose"
QT_MOC_LITERAL(2, 36, 0), // ""
QT_MOC_LITERAL(3, 37, 14), // "sigUpdataAllUI"
QT_MOC_LITERAL(4, 52, 16), // "sigChangAppTheme"
QT_MOC_LITERAL(5, 69, 10), // "themeIndex"
QT_MOC_LITERAL(6, 80, 23), // "sigFirmwareUpgradeCheck"
QT_MOC_LITERAL(7, 104, 12), // "sigUpdateApp"
QT_MOC_LITERAL(8, 117, 17), // "onCurIndexChanged"
QT_MOC_LITERAL(9, 135, 8), // "selIndex"
QT_MOC_LITERAL(10, 144, 15), // "onLickActivited"
QT_MOC_LITERAL(11, 160, 3), // "str"
QT_MOC_LITERAL(12, 164, 27), // "on_pushButton_Close_clicked"
QT_MOC_LITERAL(13, 192, 29), // "on_checkBox_AutoStart_clicked"
QT_MOC_LITERAL(14, 222, 25), // "on_checkBox_Close_clicked"
QT_MOC_LITERAL(15, 248, 40), // "on_comboBox_Language_currentI..."
QT_MOC_LITERAL(16, 289, 4), // "arg1"
QT_MOC_LITERAL(17, 294, 37), // "on_comboBox_Theme_currentInde..."
QT_MOC_LITERAL(18, 332, 34), // "on_pushButton_UpgradeCheck_cl..."
QT_MOC_LITERAL(19, 367, 32), // "on_checkBox_UsingBgImage_clicked"
QT_MOC_LITERAL(20, 400, 36) // "on_pushButton_CheckAppUpdate_..."

    },
    "DSettingsDia\0sigSettingsWindowClose\0"
    "\0sigUpdataAllUI\0sigChangAppTheme\0"
    "themeIndex\0sigFirmwareUpgradeCheck\0"
    "sigUpdateApp\0onCurIndexChanged\0selIndex\0"
    "onLickActivited\0str\0on_pushButton_Close_clicked\0"
    "on_checkBox_AutoStart_clicked\0"
    "on_checkBox_Close_clicked\0"
    "on_comboBox_Language_currentIndexChanged\0"
    "arg1\0on_comboBox_Theme_currentIndexChanged\0"
    "on_pushButton_UpgradeCheck_clicked\0"
    "on_checkBox_UsingBgImage_clicked\0"
    "on_pushButton_CheckAppUpdate_clicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DSettingsDia[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      15,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   89,    2, 0x06 /* Public */,
       3,    0,   90,    2, 0x06 /* Public */,
       4,    1,   91,    2, 0x06 /* Public */,
       6,    0,   94,    2, 0x06 /* Public */,
       7,    0,   95,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       8,    1,   96,    2, 0x0a /* Public */,
      10,    1,   99,    2, 0x0a /* Public */,
      12,    0,  102,    2, 0x0a /* Public */,
      13,    0,  103,    2, 0x0a /* Public */,
      14,    0,  104,    2, 0x0a /* Public */,
      15,    1,  105,    2, 0x0a /* Public */,
      17,    1,  108,    2, 0x0a /* Public */,
      18,    0,  111,    2, 0x0a /* Public */,
      19,    0,  112,    2, 0x0a /* Public */,
      20,    0,  113,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,    5,
    QMetaType::Void,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::Int,    9,
    QMetaType::Void, QMetaType::QString,   11,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   16,
    QMetaType::Void, QMetaType::QString,   16,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void DSettingsDia::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DSettingsDia *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigSettingsWindowClose(); break;
        case 1: _t->sigUpdataAllUI(); break;
        case 2: _t->sigChangAppTheme((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 3: _t->sigFirmwareUpgradeCheck(); break;
        case 4: _t->sigUpdateApp(); break;
        case 5: _t->onCurIndexChanged((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 6: _t->onLickActivited((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 7: _t->on_pushButton_Close_clicked(); break;
        case 8: _t->on_checkBox_AutoStart_clicked(); break;
        case 9: _t->on_checkBox_Close_clicked(); break;
        case 10: _t->on_comboBox_Language_currentIndexChanged((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 11: _t->on_comboBox_Theme_currentIndexChanged((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 12: _t->on_pushButton_UpgradeCheck_clicked(); break;
        case 13: _t->on_checkBox_UsingBgImage_clicked(); break;
        case 14: _t->on_pushButton_CheckAppUpdate_clicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DSettingsDia::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DSettingsDia::sigSettingsWindowClose)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DSettingsDia::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DSettingsDia::sigUpdataAllUI)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DSettingsDia::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DSettingsDia::sigChangAppTheme)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DSettingsDia::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DSettingsDia::sigFirmwareUpgradeCheck)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DSettingsDia::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DSettingsDia::sigUpdateApp)) {
                *result = 4;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DSettingsDia::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_DSettingsDia.data,
    qt_meta_data_DSettingsDia,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DSettingsDia::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DSettingsDia::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DSettingsDia.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int DSettingsDia::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 15)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 15;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 15)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 15;
    }
    return _id;
}

// SIGNAL 0
void DSettingsDia::sigSettingsWindowClose()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void DSettingsDia::sigUpdataAllUI()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void DSettingsDia::sigChangAppTheme(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DSettingsDia::sigFirmwareUpgradeCheck()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}

// SIGNAL 4
void DSettingsDia::sigUpdateApp()
{
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
