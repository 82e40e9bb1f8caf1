/****************************************************************************
** Meta object code from reading C++ file 'DMainWidget.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/DMainWidget.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DMainWidget.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DMainWidget_t {
    QByteArrayData data[54];
    char stringdata0[929];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DMainWidget_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DMainWidget_t qt_meta_stringdata_DMainWidget = {
    {
QT_MOC_LITERAL(0, 0, 11), // "DMainWidget"
QT_MOC_LITERAL(1, 12, 32), // "sigHidDeviceConnectChanging_Into"
QT_MOC_LITERAL(2, 45, 0), // ""
QT_MOC_LITERAL(3, 46, 7), // "hidPath"
QT_MOC_LITERAL(4, 54, 34), // "sigHidDeviceConnectChanging_R..."
QT_MOC_LITERAL(5, 89, 8), // "onMinApp"
QT_MOC_LITERAL(6, 98, 9), // "onQuitApp"
QT_MOC_LITERAL(7, 108, 15), // "onShowMacroPage"
QT_MOC_LITERAL(8, 124, 16), // "onMacroPageClose"
QT_MOC_LITERAL(9, 141, 20), // "onShowSeniorKeysPage"
QT_MOC_LITERAL(10, 162, 21), // "onSeniorKeysPageClose"
QT_MOC_LITERAL(11, 184, 19), // "onReturnHidLikeName"
QT_MOC_LITERAL(12, 204, 11), // "productName"
QT_MOC_LITERAL(13, 216, 8), // "likeName"
QT_MOC_LITERAL(14, 225, 29), // "onHaveCheckUpgradeFirmwareNUC"
QT_MOC_LITERAL(15, 255, 31), // "ontheHidIntoFirmwareUpgradeWait"
QT_MOC_LITERAL(16, 287, 21), // "onIntoOrRemoveHidOver"
QT_MOC_LITERAL(17, 309, 21), // "onSettingsWindowClose"
QT_MOC_LITERAL(18, 331, 13), // "omUpdataAllUI"
QT_MOC_LITERAL(19, 345, 11), // "onUpdateApp"
QT_MOC_LITERAL(20, 357, 15), // "onChangAppTheme"
QT_MOC_LITERAL(21, 373, 10), // "themeIndex"
QT_MOC_LITERAL(22, 384, 22), // "onFirmwareUpgradeCheck"
QT_MOC_LITERAL(23, 407, 31), // "onHidDeviceConnectChanging_Into"
QT_MOC_LITERAL(24, 439, 33), // "onHidDeviceConnectChanging_Re..."
QT_MOC_LITERAL(25, 473, 27), // "onClickCtrlHidListStatusBut"
QT_MOC_LITERAL(26, 501, 26), // "onUpdateFirmwareWindowOpen"
QT_MOC_LITERAL(27, 528, 27), // "onUpdateFirmwareWindowClose"
QT_MOC_LITERAL(28, 556, 17), // "onStartHidUpgrade"
QT_MOC_LITERAL(29, 574, 10), // "strHidPath"
QT_MOC_LITERAL(30, 585, 5), // "strSN"
QT_MOC_LITERAL(31, 591, 10), // "strHidName"
QT_MOC_LITERAL(32, 602, 14), // "hidUsbOrDongle"
QT_MOC_LITERAL(33, 617, 27), // "ontheHidIntoFirmwareUpgrade"
QT_MOC_LITERAL(34, 645, 27), // "on_pushButton_Close_clicked"
QT_MOC_LITERAL(35, 673, 25), // "on_pushButton_Max_clicked"
QT_MOC_LITERAL(36, 699, 25), // "on_pushButton_Min_clicked"
QT_MOC_LITERAL(37, 725, 29), // "on_pushButton_Setting_clicked"
QT_MOC_LITERAL(38, 755, 13), // "iconActivated"
QT_MOC_LITERAL(39, 769, 33), // "QSystemTrayIcon::ActivationRe..."
QT_MOC_LITERAL(40, 803, 6), // "reason"
QT_MOC_LITERAL(41, 810, 24), // "onDeviceInterfaceChanged"
QT_MOC_LITERAL(42, 835, 4), // "kind"
QT_MOC_LITERAL(43, 840, 13), // "interfaceName"
QT_MOC_LITERAL(44, 854, 10), // "ResizeZone"
QT_MOC_LITERAL(45, 865, 2), // "UP"
QT_MOC_LITERAL(46, 868, 4), // "DOWN"
QT_MOC_LITERAL(47, 873, 4), // "LEFT"
QT_MOC_LITERAL(48, 878, 5), // "RIGHT"
QT_MOC_LITERAL(49, 884, 7), // "LEFTTOP"
QT_MOC_LITERAL(50, 892, 10), // "LEFTBOTTOM"
QT_MOC_LITERAL(51, 903, 11), // "RIGHTBOTTOM"
QT_MOC_LITERAL(52, 915, 8), // "RIGHTTOP"
QT_MOC_LITERAL(53, 924, 4) // "NONE"

    },
    "DMainWidget\0sigHidDeviceConnectChanging_Into\0"
    "\0hidPath\0sigHidDeviceConnectChanging_Remove\0"
    "onMinApp\0onQuitApp\0onShowMacroPage\0"
    "onMacroPageClose\0onShowSeniorKeysPage\0"
    "onSeniorKeysPageClose\0onReturnHidLikeName\0"
    "productName\0likeName\0onHaveCheckUpgradeFirmwareNUC\0"
    "ontheHidIntoFirmwareUpgradeWait\0"
    "onIntoOrRemoveHidOver\0onSettingsWindowClose\0"
    "omUpdataAllUI\0onUpdateApp\0onChangAppTheme\0"
    "themeIndex\0onFirmwareUpgradeCheck\0"
    "onHidDeviceConnectChanging_Into\0"
    "onHidDeviceConnectChanging_Remove\0"
    "onClickCtrlHidListStatusBut\0"
    "onUpdateFirmwareWindowOpen\0"
    "onUpdateFirmwareWindowClose\0"
    "onStartHidUpgrade\0strHidPath\0strSN\0"
    "strHidName\0hidUsbOrDongle\0"
    "ontheHidIntoFirmwareUpgrade\0"
    "on_pushButton_Close_clicked\0"
    "on_pushButton_Max_clicked\0"
    "on_pushButton_Min_clicked\0"
    "on_pushButton_Setting_clicked\0"
    "iconActivated\0QSystemTrayIcon::ActivationReason\0"
    "reason\0onDeviceInterfaceChanged\0kind\0"
    "interfaceName\0ResizeZone\0UP\0DOWN\0LEFT\0"
    "RIGHT\0LEFTTOP\0LEFTBOTTOM\0RIGHTBOTTOM\0"
    "RIGHTTOP\0NONE"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DMainWidget[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      30,   14, // methods
       0,    0, // properties
       1,  222, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,  164,    2, 0x06 /* Public */,
       4,    1,  167,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       5,    0,  170,    2, 0x0a /* Public */,
       6,    0,  171,    2, 0x0a /* Public */,
       7,    0,  172,    2, 0x0a /* Public */,
       8,    0,  173,    2, 0x0a /* Public */,
       9,    0,  174,    2, 0x0a /* Public */,
      10,    0,  175,    2, 0x0a /* Public */,
      11,    2,  176,    2, 0x0a /* Public */,
      14,    0,  181,    2, 0x0a /* Public */,
      15,    0,  182,    2, 0x0a /* Public */,
      16,    0,  183,    2, 0x0a /* Public */,
      17,    0,  184,    2, 0x0a /* Public */,
      18,    0,  185,    2, 0x0a /* Public */,
      19,    0,  186,    2, 0x0a /* Public */,
      20,    1,  187,    2, 0x0a /* Public */,
      22,    0,  190,    2, 0x0a /* Public */,
      23,    1,  191,    2, 0x0a /* Public */,
      24,    1,  194,    2, 0x0a /* Public */,
      25,    0,  197,    2, 0x0a /* Public */,
      26,    0,  198,    2, 0x0a /* Public */,
      27,    0,  199,    2, 0x0a /* Public */,
      28,    4,  200,    2, 0x0a /* Public */,
      33,    0,  209,    2, 0x0a /* Public */,
      34,    0,  210,    2, 0x0a /* Public */,
      35,    0,  211,    2, 0x0a /* Public */,
      36,    0,  212,    2, 0x0a /* Public */,
      37,    0,  213,    2, 0x0a /* Public */,
      38,    1,  214,    2, 0x0a /* Public */,
      41,    2,  217,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void, QMetaType::QString,    3,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   12,   13,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   21,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Int,   29,   30,   31,   32,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 39,   40,
    QMetaType::Void, QMetaType::Int, QMetaType::QString,   42,   43,

 // enums: name, alias, flags, count, data
      44,   44, 0x0,    9,  227,

 // enum data: key, value
      45, uint(DMainWidget::UP),
      46, uint(DMainWidget::DOWN),
      47, uint(DMainWidget::LEFT),
      48, uint(DMainWidget::RIGHT),
      49, uint(DMainWidget::LEFTTOP),
      50, uint(DMainWidget::LEFTBOTTOM),
      51, uint(DMainWidget::RIGHTBOTTOM),
      52, uint(DMainWidget::RIGHTTOP),
      53, uint(DMainWidget::NONE),

       0        // eod
};

void DMainWidget::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DMainWidget *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigHidDeviceConnectChanging_Into((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 1: _t->sigHidDeviceConnectChanging_Remove((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 2: _t->onMinApp(); break;
        case 3: _t->onQuitApp(); break;
        case 4: _t->onShowMacroPage(); break;
        case 5: _t->onMacroPageClose(); break;
        case 6: _t->onShowSeniorKeysPage(); break;
        case 7: _t->onSeniorKeysPageClose(); break;
        case 8: _t->onReturnHidLikeName((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 9: _t->onHaveCheckUpgradeFirmwareNUC(); break;
        case 10: _t->ontheHidIntoFirmwareUpgradeWait(); break;
        case 11: _t->onIntoOrRemoveHidOver(); break;
        case 12: _t->onSettingsWindowClose(); break;
        case 13: _t->omUpdataAllUI(); break;
        case 14: _t->onUpdateApp(); break;
        case 15: _t->onChangAppTheme((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 16: _t->onFirmwareUpgradeCheck(); break;
        case 17: _t->onHidDeviceConnectChanging_Into((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 18: _t->onHidDeviceConnectChanging_Remove((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 19: _t->onClickCtrlHidListStatusBut(); break;
        case 20: _t->onUpdateFirmwareWindowOpen(); break;
        case 21: _t->onUpdateFirmwareWindowClose(); break;
        case 22: _t->onStartHidUpgrade((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 23: _t->ontheHidIntoFirmwareUpgrade(); break;
        case 24: _t->on_pushButton_Close_clicked(); break;
        case 25: _t->on_pushButton_Max_clicked(); break;
        case 26: _t->on_pushButton_Min_clicked(); break;
        case 27: _t->on_pushButton_Setting_clicked(); break;
        case 28: _t->iconActivated((*reinterpret_cast< QSystemTrayIcon::ActivationReason(*)>(_a[1]))); break;
        case 29: _t->onDeviceInterfaceChanged((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DMainWidget::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMainWidget::sigHidDeviceConnectChanging_Into)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DMainWidget::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DMainWidget::sigHidDeviceConnectChanging_Remove)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DMainWidget::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_DMainWidget.data,
    qt_meta_data_DMainWidget,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DMainWidget::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DMainWidget::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DMainWidget.stringdata0))
        return static_cast<void*>(this);
    if (!strcmp(_clname, "AppMainWindow"))
        return static_cast< AppMainWindow*>(this);
    return QWidget::qt_metacast(_clname);
}

int DMainWidget::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 30)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 30;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 30)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 30;
    }
    return _id;
}

// SIGNAL 0
void DMainWidget::sigHidDeviceConnectChanging_Into(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DMainWidget::sigHidDeviceConnectChanging_Remove(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
