/****************************************************************************
** Meta object code from reading C++ file 'DDeviceKeyboardLink.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../device/DDeviceKeyboardLink.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DDeviceKeyboardLink.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DDeviceKeyboardLink_t {
    QByteArrayData data[51];
    char stringdata0[867];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DDeviceKeyboardLink_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DDeviceKeyboardLink_t qt_meta_stringdata_DDeviceKeyboardLink = {
    {
QT_MOC_LITERAL(0, 0, 19), // "DDeviceKeyboardLink"
QT_MOC_LITERAL(1, 20, 26), // "sigCustomEventChangProfile"
QT_MOC_LITERAL(2, 47, 0), // ""
QT_MOC_LITERAL(3, 48, 18), // "changeProfileIndex"
QT_MOC_LITERAL(4, 67, 35), // "sigSendChargingStatusAndElect..."
QT_MOC_LITERAL(5, 103, 14), // "ChargingStatus"
QT_MOC_LITERAL(6, 118, 11), // "Electricity"
QT_MOC_LITERAL(7, 130, 12), // "KeyboardMode"
QT_MOC_LITERAL(8, 143, 10), // "is24GValid"
QT_MOC_LITERAL(9, 154, 12), // "strCurrentSN"
QT_MOC_LITERAL(10, 167, 15), // "sigDongleStatus"
QT_MOC_LITERAL(11, 183, 17), // "strCurrentHidPath"
QT_MOC_LITERAL(12, 201, 17), // "strCurrentHidName"
QT_MOC_LITERAL(13, 219, 25), // "sigWaitForDataReturn_0x0d"
QT_MOC_LITERAL(14, 245, 10), // "strHidName"
QT_MOC_LITERAL(15, 256, 25), // "sigSleepTimeSetSuccessful"
QT_MOC_LITERAL(16, 282, 23), // "sigRuningOnboard0x19Cmd"
QT_MOC_LITERAL(17, 306, 23), // "sigRuningOnboard0x18Cmd"
QT_MOC_LITERAL(18, 330, 30), // "sigRuningOnboardDownloadStatus"
QT_MOC_LITERAL(19, 361, 9), // "statusNun"
QT_MOC_LITERAL(20, 371, 20), // "sigQN9080Recv0x0bCmd"
QT_MOC_LITERAL(21, 392, 7), // "recvNum"
QT_MOC_LITERAL(22, 400, 33), // "sigLightConfigHaveChanged_Hid..."
QT_MOC_LITERAL(23, 434, 7), // "hidType"
QT_MOC_LITERAL(24, 442, 7), // "ledType"
QT_MOC_LITERAL(25, 450, 44), // "sigCustomLight_ConfigHaveChan..."
QT_MOC_LITERAL(26, 495, 16), // "usingCustomIndex"
QT_MOC_LITERAL(27, 512, 25), // "sigTheKeyboardModeChanged"
QT_MOC_LITERAL(28, 538, 4), // "mode"
QT_MOC_LITERAL(29, 543, 26), // "sigHallEffectValuesChanged"
QT_MOC_LITERAL(30, 570, 12), // "sigKeyTravel"
QT_MOC_LITERAL(31, 583, 6), // "indexX"
QT_MOC_LITERAL(32, 590, 6), // "indexY"
QT_MOC_LITERAL(33, 597, 14), // "sensitivityNum"
QT_MOC_LITERAL(34, 612, 16), // "sigKeyConfigBack"
QT_MOC_LITERAL(35, 629, 4), // "type"
QT_MOC_LITERAL(36, 634, 8), // "pressNum"
QT_MOC_LITERAL(37, 643, 10), // "releaseNum"
QT_MOC_LITERAL(38, 654, 13), // "quickPressNum"
QT_MOC_LITERAL(39, 668, 15), // "quickReleaseNum"
QT_MOC_LITERAL(40, 684, 23), // "sigKeyCalibrationStatus"
QT_MOC_LITERAL(41, 708, 20), // "keyCalibrationStatus"
QT_MOC_LITERAL(42, 729, 27), // "sigAllKeysCalibrationStatus"
QT_MOC_LITERAL(43, 757, 19), // "onOpenHidSuccessful"
QT_MOC_LITERAL(44, 777, 19), // "onHidWriteErrorInfo"
QT_MOC_LITERAL(45, 797, 9), // "errorInfo"
QT_MOC_LITERAL(46, 807, 16), // "onHidDataArrived"
QT_MOC_LITERAL(47, 824, 4), // "data"
QT_MOC_LITERAL(48, 829, 6), // "length"
QT_MOC_LITERAL(49, 836, 11), // "threadIndex"
QT_MOC_LITERAL(50, 848, 18) // "onHidSNDataArrived"

    },
    "DDeviceKeyboardLink\0sigCustomEventChangProfile\0"
    "\0changeProfileIndex\0"
    "sigSendChargingStatusAndElectricity\0"
    "ChargingStatus\0Electricity\0KeyboardMode\0"
    "is24GValid\0strCurrentSN\0sigDongleStatus\0"
    "strCurrentHidPath\0strCurrentHidName\0"
    "sigWaitForDataReturn_0x0d\0strHidName\0"
    "sigSleepTimeSetSuccessful\0"
    "sigRuningOnboard0x19Cmd\0sigRuningOnboard0x18Cmd\0"
    "sigRuningOnboardDownloadStatus\0statusNun\0"
    "sigQN9080Recv0x0bCmd\0recvNum\0"
    "sigLightConfigHaveChanged_HidSend\0"
    "hidType\0ledType\0"
    "sigCustomLight_ConfigHaveChanged_HidSend0x09\0"
    "usingCustomIndex\0sigTheKeyboardModeChanged\0"
    "mode\0sigHallEffectValuesChanged\0"
    "sigKeyTravel\0indexX\0indexY\0sensitivityNum\0"
    "sigKeyConfigBack\0type\0pressNum\0"
    "releaseNum\0quickPressNum\0quickReleaseNum\0"
    "sigKeyCalibrationStatus\0keyCalibrationStatus\0"
    "sigAllKeysCalibrationStatus\0"
    "onOpenHidSuccessful\0onHidWriteErrorInfo\0"
    "errorInfo\0onHidDataArrived\0data\0length\0"
    "threadIndex\0onHidSNDataArrived"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DDeviceKeyboardLink[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      21,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
      17,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,  119,    2, 0x06 /* Public */,
       4,    5,  122,    2, 0x06 /* Public */,
      10,    3,  133,    2, 0x06 /* Public */,
      13,    2,  140,    2, 0x06 /* Public */,
      15,    0,  145,    2, 0x06 /* Public */,
      16,    0,  146,    2, 0x06 /* Public */,
      17,    0,  147,    2, 0x06 /* Public */,
      18,    1,  148,    2, 0x06 /* Public */,
      20,    1,  151,    2, 0x06 /* Public */,
      22,    2,  154,    2, 0x06 /* Public */,
      25,    3,  159,    2, 0x06 /* Public */,
      27,    1,  166,    2, 0x06 /* Public */,
      29,    0,  169,    2, 0x06 /* Public */,
      30,    3,  170,    2, 0x06 /* Public */,
      34,    5,  177,    2, 0x06 /* Public */,
      40,    1,  188,    2, 0x06 /* Public */,
      42,    1,  191,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      43,    0,  194,    2, 0x0a /* Public */,
      44,    1,  195,    2, 0x0a /* Public */,
      46,    3,  198,    2, 0x0a /* Public */,
      50,    2,  205,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int,    3,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::QString,    5,    6,    7,    8,    9,
    QMetaType::Void, QMetaType::Int, QMetaType::QString, QMetaType::QString,    8,   11,   12,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   11,   14,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   19,
    QMetaType::Void, QMetaType::Int,   21,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   23,   24,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,   23,   24,   26,
    QMetaType::Void, QMetaType::Int,   28,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,   31,   32,   33,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,   35,   36,   37,   38,   39,
    QMetaType::Void, QMetaType::Int,   41,
    QMetaType::Void, QMetaType::Int,   41,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   45,
    QMetaType::Void, QMetaType::QByteArray, QMetaType::Int, QMetaType::Int,   47,   48,   49,
    QMetaType::Void, QMetaType::QByteArray, QMetaType::QString,   47,   14,

       0        // eod
};

void DDeviceKeyboardLink::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DDeviceKeyboardLink *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigCustomEventChangProfile((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 1: _t->sigSendChargingStatusAndElectricity((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4])),(*reinterpret_cast< QString(*)>(_a[5]))); break;
        case 2: _t->sigDongleStatus((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        case 3: _t->sigWaitForDataReturn_0x0d((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 4: _t->sigSleepTimeSetSuccessful(); break;
        case 5: _t->sigRuningOnboard0x19Cmd(); break;
        case 6: _t->sigRuningOnboard0x18Cmd(); break;
        case 7: _t->sigRuningOnboardDownloadStatus((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 8: _t->sigQN9080Recv0x0bCmd((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 9: _t->sigLightConfigHaveChanged_HidSend((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 10: _t->sigCustomLight_ConfigHaveChanged_HidSend0x09((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 11: _t->sigTheKeyboardModeChanged((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 12: _t->sigHallEffectValuesChanged(); break;
        case 13: _t->sigKeyTravel((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 14: _t->sigKeyConfigBack((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4])),(*reinterpret_cast< int(*)>(_a[5]))); break;
        case 15: _t->sigKeyCalibrationStatus((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 16: _t->sigAllKeysCalibrationStatus((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 17: _t->onOpenHidSuccessful(); break;
        case 18: _t->onHidWriteErrorInfo((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 19: _t->onHidDataArrived((*reinterpret_cast< QByteArray(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 20: _t->onHidSNDataArrived((*reinterpret_cast< QByteArray(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DDeviceKeyboardLink::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigCustomEventChangProfile)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int , int , int , int , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigSendChargingStatusAndElectricity)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int , QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigDongleStatus)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigWaitForDataReturn_0x0d)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigSleepTimeSetSuccessful)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigRuningOnboard0x19Cmd)) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigRuningOnboard0x18Cmd)) {
                *result = 6;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigRuningOnboardDownloadStatus)) {
                *result = 7;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigQN9080Recv0x0bCmd)) {
                *result = 8;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend)) {
                *result = 9;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09)) {
                *result = 10;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigTheKeyboardModeChanged)) {
                *result = 11;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigHallEffectValuesChanged)) {
                *result = 12;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigKeyTravel)) {
                *result = 13;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int , int , int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigKeyConfigBack)) {
                *result = 14;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigKeyCalibrationStatus)) {
                *result = 15;
                return;
            }
        }
        {
            using _t = void (DDeviceKeyboardLink::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDeviceKeyboardLink::sigAllKeysCalibrationStatus)) {
                *result = 16;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DDeviceKeyboardLink::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_DDeviceKeyboardLink.data,
    qt_meta_data_DDeviceKeyboardLink,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DDeviceKeyboardLink::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DDeviceKeyboardLink::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DDeviceKeyboardLink.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int DDeviceKeyboardLink::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 21)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 21;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 21)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 21;
    }
    return _id;
}

// SIGNAL 0
void DDeviceKeyboardLink::sigCustomEventChangProfile(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DDeviceKeyboardLink::sigSendChargingStatusAndElectricity(int _t1, int _t2, int _t3, int _t4, QString _t5)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void DDeviceKeyboardLink::sigDongleStatus(int _t1, QString _t2, QString _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DDeviceKeyboardLink::sigWaitForDataReturn_0x0d(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void DDeviceKeyboardLink::sigSleepTimeSetSuccessful()
{
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}

// SIGNAL 5
void DDeviceKeyboardLink::sigRuningOnboard0x19Cmd()
{
    QMetaObject::activate(this, &staticMetaObject, 5, nullptr);
}

// SIGNAL 6
void DDeviceKeyboardLink::sigRuningOnboard0x18Cmd()
{
    QMetaObject::activate(this, &staticMetaObject, 6, nullptr);
}

// SIGNAL 7
void DDeviceKeyboardLink::sigRuningOnboardDownloadStatus(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 7, _a);
}

// SIGNAL 8
void DDeviceKeyboardLink::sigQN9080Recv0x0bCmd(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 8, _a);
}

// SIGNAL 9
void DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend(int _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 9, _a);
}

// SIGNAL 10
void DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09(int _t1, int _t2, int _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 10, _a);
}

// SIGNAL 11
void DDeviceKeyboardLink::sigTheKeyboardModeChanged(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 11, _a);
}

// SIGNAL 12
void DDeviceKeyboardLink::sigHallEffectValuesChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 12, nullptr);
}

// SIGNAL 13
void DDeviceKeyboardLink::sigKeyTravel(int _t1, int _t2, int _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 13, _a);
}

// SIGNAL 14
void DDeviceKeyboardLink::sigKeyConfigBack(int _t1, int _t2, int _t3, int _t4, int _t5)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))) };
    QMetaObject::activate(this, &staticMetaObject, 14, _a);
}

// SIGNAL 15
void DDeviceKeyboardLink::sigKeyCalibrationStatus(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 15, _a);
}

// SIGNAL 16
void DDeviceKeyboardLink::sigAllKeysCalibrationStatus(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 16, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
