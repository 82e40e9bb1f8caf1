/****************************************************************************
** Meta object code from reading C++ file 'DTriggerSettingPage.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DTriggerSettingPage.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DTriggerSettingPage_t {
    QByteArrayData data[52];
    char stringdata0[1241];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DTriggerSettingPage_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DTriggerSettingPage_t qt_meta_stringdata_DTriggerSettingPage = {
    {
QT_MOC_LITERAL(0, 0, 19), // "DTriggerSettingPage"
QT_MOC_LITERAL(1, 20, 25), // "sigMagnetsKeysApplyConfig"
QT_MOC_LITERAL(2, 46, 0), // ""
QT_MOC_LITERAL(3, 47, 7), // "selMode"
QT_MOC_LITERAL(4, 55, 13), // "strengthNum_L"
QT_MOC_LITERAL(5, 69, 13), // "strengthNum_R"
QT_MOC_LITERAL(6, 83, 26), // "strengthNum_QuickTrigger_L"
QT_MOC_LITERAL(7, 110, 26), // "strengthNum_QuickTrigger_R"
QT_MOC_LITERAL(8, 137, 36), // "sigMagnetsKeyboardDefaultSens..."
QT_MOC_LITERAL(9, 174, 25), // "sigKeyAntiShakeCurrentNum"
QT_MOC_LITERAL(10, 200, 15), // "KeyAntiShakeNum"
QT_MOC_LITERAL(11, 216, 28), // "sigKeyRateOfReturnCurrentNum"
QT_MOC_LITERAL(12, 245, 18), // "rateOfReturnNumDel"
QT_MOC_LITERAL(13, 264, 18), // "sigCalibrationMode"
QT_MOC_LITERAL(14, 283, 28), // "sigKeyCalibrationStartRuning"
QT_MOC_LITERAL(15, 312, 25), // "sigAllKeysCalibrationMode"
QT_MOC_LITERAL(16, 338, 16), // "onScrollSheetSet"
QT_MOC_LITERAL(17, 355, 24), // "onCurrentStrengthNumBack"
QT_MOC_LITERAL(18, 380, 9), // "whereData"
QT_MOC_LITERAL(19, 390, 11), // "StrengthNum"
QT_MOC_LITERAL(20, 402, 34), // "onBackDynamicDisplaySensitivi..."
QT_MOC_LITERAL(21, 437, 6), // "indexX"
QT_MOC_LITERAL(22, 444, 6), // "indexY"
QT_MOC_LITERAL(23, 451, 14), // "sensitivityNum"
QT_MOC_LITERAL(24, 466, 44), // "onQueryDynamicDisplaySensitiv..."
QT_MOC_LITERAL(25, 511, 4), // "type"
QT_MOC_LITERAL(26, 516, 8), // "pressNum"
QT_MOC_LITERAL(27, 525, 10), // "releaseNum"
QT_MOC_LITERAL(28, 536, 20), // "QuickTriggerPressNum"
QT_MOC_LITERAL(29, 557, 22), // "QuickTriggerReleaseNum"
QT_MOC_LITERAL(30, 580, 30), // "onBackCurrentPositionNum_Speed"
QT_MOC_LITERAL(31, 611, 37), // "onBackCurrentPositionNum_Rate..."
QT_MOC_LITERAL(32, 649, 15), // "rateOfReturnNum"
QT_MOC_LITERAL(33, 665, 13), // "onExplainShow"
QT_MOC_LITERAL(34, 679, 26), // "theExplainQuickTriggerShow"
QT_MOC_LITERAL(35, 706, 25), // "theExplainMagneticKeyShow"
QT_MOC_LITERAL(36, 732, 15), // "onExplainShow_2"
QT_MOC_LITERAL(37, 748, 37), // "on_checkBox_IntensityTracking..."
QT_MOC_LITERAL(38, 786, 40), // "on_checkBox_SecondarySensitiv..."
QT_MOC_LITERAL(39, 827, 34), // "on_pushButton_TriggerApply_cl..."
QT_MOC_LITERAL(40, 862, 38), // "on_pushButton_ResetSensitivit..."
QT_MOC_LITERAL(41, 901, 35), // "on_checkBox_CalibrationMode_c..."
QT_MOC_LITERAL(42, 937, 36), // "on_pushButton_KeyCalibration_..."
QT_MOC_LITERAL(43, 974, 44), // "on_pushButton_KeyCalibration_..."
QT_MOC_LITERAL(44, 1019, 32), // "on_checkBox_QuickTrigger_clicked"
QT_MOC_LITERAL(45, 1052, 32), // "onSliderPressReleaseJourneyValue"
QT_MOC_LITERAL(46, 1085, 5), // "Value"
QT_MOC_LITERAL(47, 1091, 35), // "onSliderPressReleaseJourneyRe..."
QT_MOC_LITERAL(48, 1127, 25), // "onSliderPressJourneyValue"
QT_MOC_LITERAL(49, 1153, 28), // "onSliderPressJourneyReleased"
QT_MOC_LITERAL(50, 1182, 27), // "onSliderReleaseJourneyValue"
QT_MOC_LITERAL(51, 1210, 30) // "onSliderReleaseJourneyReleased"

    },
    "DTriggerSettingPage\0sigMagnetsKeysApplyConfig\0"
    "\0selMode\0strengthNum_L\0strengthNum_R\0"
    "strengthNum_QuickTrigger_L\0"
    "strengthNum_QuickTrigger_R\0"
    "sigMagnetsKeyboardDefaultSensitivity\0"
    "sigKeyAntiShakeCurrentNum\0KeyAntiShakeNum\0"
    "sigKeyRateOfReturnCurrentNum\0"
    "rateOfReturnNumDel\0sigCalibrationMode\0"
    "sigKeyCalibrationStartRuning\0"
    "sigAllKeysCalibrationMode\0onScrollSheetSet\0"
    "onCurrentStrengthNumBack\0whereData\0"
    "StrengthNum\0onBackDynamicDisplaySensitivityNum\0"
    "indexX\0indexY\0sensitivityNum\0"
    "onQueryDynamicDisplaySensitivityNum_BackInfo\0"
    "type\0pressNum\0releaseNum\0QuickTriggerPressNum\0"
    "QuickTriggerReleaseNum\0"
    "onBackCurrentPositionNum_Speed\0"
    "onBackCurrentPositionNum_RateOfReturn\0"
    "rateOfReturnNum\0onExplainShow\0"
    "theExplainQuickTriggerShow\0"
    "theExplainMagneticKeyShow\0onExplainShow_2\0"
    "on_checkBox_IntensityTracking_clicked\0"
    "on_checkBox_SecondarySensitivity_clicked\0"
    "on_pushButton_TriggerApply_clicked\0"
    "on_pushButton_ResetSensitivity_clicked\0"
    "on_checkBox_CalibrationMode_clicked\0"
    "on_pushButton_KeyCalibration_clicked\0"
    "on_pushButton_KeyCalibration_AllKeys_clicked\0"
    "on_checkBox_QuickTrigger_clicked\0"
    "onSliderPressReleaseJourneyValue\0Value\0"
    "onSliderPressReleaseJourneyReleased\0"
    "onSliderPressJourneyValue\0"
    "onSliderPressJourneyReleased\0"
    "onSliderReleaseJourneyValue\0"
    "onSliderReleaseJourneyReleased"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DTriggerSettingPage[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      31,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       7,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    5,  169,    2, 0x06 /* Public */,
       8,    0,  180,    2, 0x06 /* Public */,
       9,    1,  181,    2, 0x06 /* Public */,
      11,    1,  184,    2, 0x06 /* Public */,
      13,    1,  187,    2, 0x06 /* Public */,
      14,    0,  190,    2, 0x06 /* Public */,
      15,    1,  191,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      16,    0,  194,    2, 0x08 /* Private */,
      17,    2,  195,    2, 0x08 /* Private */,
      20,    3,  200,    2, 0x08 /* Private */,
      24,    5,  207,    2, 0x08 /* Private */,
      30,    1,  218,    2, 0x08 /* Private */,
      31,    1,  221,    2, 0x08 /* Private */,
      33,    0,  224,    2, 0x08 /* Private */,
      34,    0,  225,    2, 0x08 /* Private */,
      35,    0,  226,    2, 0x08 /* Private */,
      36,    0,  227,    2, 0x08 /* Private */,
      37,    0,  228,    2, 0x08 /* Private */,
      38,    0,  229,    2, 0x08 /* Private */,
      39,    0,  230,    2, 0x08 /* Private */,
      40,    0,  231,    2, 0x08 /* Private */,
      41,    0,  232,    2, 0x08 /* Private */,
      42,    0,  233,    2, 0x08 /* Private */,
      43,    0,  234,    2, 0x08 /* Private */,
      44,    0,  235,    2, 0x08 /* Private */,
      45,    1,  236,    2, 0x08 /* Private */,
      47,    0,  239,    2, 0x08 /* Private */,
      48,    1,  240,    2, 0x08 /* Private */,
      49,    0,  243,    2, 0x08 /* Private */,
      50,    1,  244,    2, 0x08 /* Private */,
      51,    0,  247,    2, 0x08 /* Private */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,    3,    4,    5,    6,    7,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   10,
    QMetaType::Void, QMetaType::Int,   12,
    QMetaType::Void, QMetaType::Int,    3,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,    3,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   18,   19,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,   21,   22,   23,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,   25,   26,   27,   28,   29,
    QMetaType::Void, QMetaType::Int,   10,
    QMetaType::Void, QMetaType::Int,   32,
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
    QMetaType::Void, QMetaType::Int,   46,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   46,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   46,
    QMetaType::Void,

       0        // eod
};

void DTriggerSettingPage::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DTriggerSettingPage *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigMagnetsKeysApplyConfig((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4])),(*reinterpret_cast< int(*)>(_a[5]))); break;
        case 1: _t->sigMagnetsKeyboardDefaultSensitivity(); break;
        case 2: _t->sigKeyAntiShakeCurrentNum((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 3: _t->sigKeyRateOfReturnCurrentNum((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 4: _t->sigCalibrationMode((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 5: _t->sigKeyCalibrationStartRuning(); break;
        case 6: _t->sigAllKeysCalibrationMode((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 7: _t->onScrollSheetSet(); break;
        case 8: _t->onCurrentStrengthNumBack((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 9: _t->onBackDynamicDisplaySensitivityNum((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 10: _t->onQueryDynamicDisplaySensitivityNum_BackInfo((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4])),(*reinterpret_cast< int(*)>(_a[5]))); break;
        case 11: _t->onBackCurrentPositionNum_Speed((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 12: _t->onBackCurrentPositionNum_RateOfReturn((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 13: _t->onExplainShow(); break;
        case 14: _t->theExplainQuickTriggerShow(); break;
        case 15: _t->theExplainMagneticKeyShow(); break;
        case 16: _t->onExplainShow_2(); break;
        case 17: _t->on_checkBox_IntensityTracking_clicked(); break;
        case 18: _t->on_checkBox_SecondarySensitivity_clicked(); break;
        case 19: _t->on_pushButton_TriggerApply_clicked(); break;
        case 20: _t->on_pushButton_ResetSensitivity_clicked(); break;
        case 21: _t->on_checkBox_CalibrationMode_clicked(); break;
        case 22: _t->on_pushButton_KeyCalibration_clicked(); break;
        case 23: _t->on_pushButton_KeyCalibration_AllKeys_clicked(); break;
        case 24: _t->on_checkBox_QuickTrigger_clicked(); break;
        case 25: _t->onSliderPressReleaseJourneyValue((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 26: _t->onSliderPressReleaseJourneyReleased(); break;
        case 27: _t->onSliderPressJourneyValue((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 28: _t->onSliderPressJourneyReleased(); break;
        case 29: _t->onSliderReleaseJourneyValue((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 30: _t->onSliderReleaseJourneyReleased(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DTriggerSettingPage::*)(int , int , int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DTriggerSettingPage::sigMagnetsKeysApplyConfig)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DTriggerSettingPage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DTriggerSettingPage::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DTriggerSettingPage::sigKeyAntiShakeCurrentNum)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DTriggerSettingPage::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DTriggerSettingPage::sigKeyRateOfReturnCurrentNum)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DTriggerSettingPage::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DTriggerSettingPage::sigCalibrationMode)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (DTriggerSettingPage::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DTriggerSettingPage::sigKeyCalibrationStartRuning)) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (DTriggerSettingPage::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DTriggerSettingPage::sigAllKeysCalibrationMode)) {
                *result = 6;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DTriggerSettingPage::staticMetaObject = { {
    QMetaObject::SuperData::link<DeviceTab::staticMetaObject>(),
    qt_meta_stringdata_DTriggerSettingPage.data,
    qt_meta_data_DTriggerSettingPage,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DTriggerSettingPage::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DTriggerSettingPage::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DTriggerSettingPage.stringdata0))
        return static_cast<void*>(this);
    return DeviceTab::qt_metacast(_clname);
}

int DTriggerSettingPage::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = DeviceTab::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 31)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 31;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 31)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 31;
    }
    return _id;
}

// SIGNAL 0
void DTriggerSettingPage::sigMagnetsKeysApplyConfig(int _t1, int _t2, int _t3, int _t4, int _t5)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void DTriggerSettingPage::sigKeyAntiShakeCurrentNum(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DTriggerSettingPage::sigKeyRateOfReturnCurrentNum(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void DTriggerSettingPage::sigCalibrationMode(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}

// SIGNAL 5
void DTriggerSettingPage::sigKeyCalibrationStartRuning()
{
    QMetaObject::activate(this, &staticMetaObject, 5, nullptr);
}

// SIGNAL 6
void DTriggerSettingPage::sigAllKeysCalibrationMode(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 6, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
