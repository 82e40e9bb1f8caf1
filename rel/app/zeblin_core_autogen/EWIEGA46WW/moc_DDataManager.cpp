/****************************************************************************
** Meta object code from reading C++ file 'DDataManager.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../app/DDataManager.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DDataManager.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_DDataManager_t {
    QByteArrayData data[35];
    char stringdata0[725];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_DDataManager_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_DDataManager_t qt_meta_stringdata_DDataManager = {
    {
QT_MOC_LITERAL(0, 0, 12), // "DDataManager"
QT_MOC_LITERAL(1, 13, 42), // "sigKeyButtonClickedReturnKeyC..."
QT_MOC_LITERAL(2, 56, 0), // ""
QT_MOC_LITERAL(3, 57, 7), // "keyCode"
QT_MOC_LITERAL(4, 65, 7), // "strChar"
QT_MOC_LITERAL(5, 73, 24), // "sigDeviceListHaveChanged"
QT_MOC_LITERAL(6, 98, 32), // "sigRecviveStreamEX_MacroKeyboard"
QT_MOC_LITERAL(7, 131, 6), // "scCode"
QT_MOC_LITERAL(8, 138, 4), // "flag"
QT_MOC_LITERAL(9, 143, 8), // "hookFlag"
QT_MOC_LITERAL(10, 152, 29), // "sigRecviveStreamEX_MacroMouse"
QT_MOC_LITERAL(11, 182, 5), // "nCode"
QT_MOC_LITERAL(12, 188, 15), // "MouseHookWParam"
QT_MOC_LITERAL(13, 204, 6), // "wParam"
QT_MOC_LITERAL(14, 211, 14), // "MouseHookEvent"
QT_MOC_LITERAL(15, 226, 6), // "lParam"
QT_MOC_LITERAL(16, 233, 35), // "sigBackDynamicDisplaySensitiv..."
QT_MOC_LITERAL(17, 269, 6), // "indexX"
QT_MOC_LITERAL(18, 276, 6), // "indexY"
QT_MOC_LITERAL(19, 283, 14), // "sensitivityNum"
QT_MOC_LITERAL(20, 298, 36), // "sigQueryDynamicDisplaySensiti..."
QT_MOC_LITERAL(21, 335, 56), // "sigQueryDynamicDisplaySensiti..."
QT_MOC_LITERAL(22, 392, 4), // "type"
QT_MOC_LITERAL(23, 397, 8), // "pressNum"
QT_MOC_LITERAL(24, 406, 10), // "releaseNum"
QT_MOC_LITERAL(25, 417, 58), // "sigQueryDynamicDisplaySensiti..."
QT_MOC_LITERAL(26, 476, 20), // "QuickTriggerPressNum"
QT_MOC_LITERAL(27, 497, 22), // "QuickTriggerReleaseNum"
QT_MOC_LITERAL(28, 520, 38), // "sigTheMagneticKeyboardCalibra..."
QT_MOC_LITERAL(29, 559, 9), // "keyPointX"
QT_MOC_LITERAL(30, 569, 9), // "keyPointY"
QT_MOC_LITERAL(31, 579, 43), // "sigTheMagneticKeyboardCalibra..."
QT_MOC_LITERAL(32, 623, 20), // "keyCalibrationStatus"
QT_MOC_LITERAL(33, 644, 47), // "sigMagneticKeyboardAllKeysCal..."
QT_MOC_LITERAL(34, 692, 32) // "sigSeniorKeysListItemHaveChanged"

    },
    "DDataManager\0sigKeyButtonClickedReturnKeyCodeAndKeyChar\0"
    "\0keyCode\0strChar\0sigDeviceListHaveChanged\0"
    "sigRecviveStreamEX_MacroKeyboard\0"
    "scCode\0flag\0hookFlag\0sigRecviveStreamEX_MacroMouse\0"
    "nCode\0MouseHookWParam\0wParam\0"
    "MouseHookEvent\0lParam\0"
    "sigBackDynamicDisplaySensitivityNum\0"
    "indexX\0indexY\0sensitivityNum\0"
    "sigQueryDynamicDisplaySensitivityNum\0"
    "sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo\0"
    "type\0pressNum\0releaseNum\0"
    "sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo\0"
    "QuickTriggerPressNum\0QuickTriggerReleaseNum\0"
    "sigTheMagneticKeyboardCalibrationPoint\0"
    "keyPointX\0keyPointY\0"
    "sigTheMagneticKeyboardCalibrationStatusBack\0"
    "keyCalibrationStatus\0"
    "sigMagneticKeyboardAllKeysCalibrationStatusBack\0"
    "sigSeniorKeysListItemHaveChanged"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_DDataManager[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      12,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
      12,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    2,   74,    2, 0x06 /* Public */,
       5,    0,   79,    2, 0x06 /* Public */,
       6,    4,   80,    2, 0x06 /* Public */,
      10,    3,   89,    2, 0x06 /* Public */,
      16,    3,   96,    2, 0x06 /* Public */,
      20,    2,  103,    2, 0x06 /* Public */,
      21,    3,  108,    2, 0x06 /* Public */,
      25,    5,  115,    2, 0x06 /* Public */,
      28,    2,  126,    2, 0x06 /* Public */,
      31,    1,  131,    2, 0x06 /* Public */,
      33,    1,  134,    2, 0x06 /* Public */,
      34,    0,  137,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::QString,    3,    4,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,    3,    7,    8,    9,
    QMetaType::Void, QMetaType::Int, 0x80000000 | 12, 0x80000000 | 14,   11,   13,   15,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,   17,   18,   19,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   17,   18,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int,   22,   23,   24,
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int,   22,   23,   24,   26,   27,
    QMetaType::Void, QMetaType::Int, QMetaType::Int,   29,   30,
    QMetaType::Void, QMetaType::Int,   32,
    QMetaType::Void, QMetaType::Int,   32,
    QMetaType::Void,

       0        // eod
};

void DDataManager::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DDataManager *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigKeyButtonClickedReturnKeyCodeAndKeyChar((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 1: _t->sigDeviceListHaveChanged(); break;
        case 2: _t->sigRecviveStreamEX_MacroKeyboard((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4]))); break;
        case 3: _t->sigRecviveStreamEX_MacroMouse((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< MouseHookWParam(*)>(_a[2])),(*reinterpret_cast< MouseHookEvent(*)>(_a[3]))); break;
        case 4: _t->sigBackDynamicDisplaySensitivityNum((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 5: _t->sigQueryDynamicDisplaySensitivityNum((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 6: _t->sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3]))); break;
        case 7: _t->sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< int(*)>(_a[3])),(*reinterpret_cast< int(*)>(_a[4])),(*reinterpret_cast< int(*)>(_a[5]))); break;
        case 8: _t->sigTheMagneticKeyboardCalibrationPoint((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 9: _t->sigTheMagneticKeyboardCalibrationStatusBack((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 10: _t->sigMagneticKeyboardAllKeysCalibrationStatusBack((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 11: _t->sigSeniorKeysListItemHaveChanged(); break;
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
            using _t = void (DDataManager::*)(int , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigDeviceListHaveChanged)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int , int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigRecviveStreamEX_MacroKeyboard)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int , MouseHookWParam , MouseHookEvent );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigRecviveStreamEX_MacroMouse)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigBackDynamicDisplaySensitivityNum)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigQueryDynamicDisplaySensitivityNum)) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo)) {
                *result = 6;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int , int , int , int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo)) {
                *result = 7;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigTheMagneticKeyboardCalibrationPoint)) {
                *result = 8;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigTheMagneticKeyboardCalibrationStatusBack)) {
                *result = 9;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)(int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack)) {
                *result = 10;
                return;
            }
        }
        {
            using _t = void (DDataManager::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&DDataManager::sigSeniorKeysListItemHaveChanged)) {
                *result = 11;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject DDataManager::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_DDataManager.data,
    qt_meta_data_DDataManager,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *DDataManager::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *DDataManager::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_DDataManager.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int DDataManager::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 12)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 12;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 12)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 12;
    }
    return _id;
}

// SIGNAL 0
void DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar(int _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void DDataManager::sigDeviceListHaveChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void DDataManager::sigRecviveStreamEX_MacroKeyboard(int _t1, int _t2, int _t3, int _t4)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void DDataManager::sigRecviveStreamEX_MacroMouse(int _t1, MouseHookWParam _t2, MouseHookEvent _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void DDataManager::sigBackDynamicDisplaySensitivityNum(int _t1, int _t2, int _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}

// SIGNAL 5
void DDataManager::sigQueryDynamicDisplaySensitivityNum(int _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 5, _a);
}

// SIGNAL 6
void DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(int _t1, int _t2, int _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 6, _a);
}

// SIGNAL 7
void DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(int _t1, int _t2, int _t3, int _t4, int _t5)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))) };
    QMetaObject::activate(this, &staticMetaObject, 7, _a);
}

// SIGNAL 8
void DDataManager::sigTheMagneticKeyboardCalibrationPoint(int _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 8, _a);
}

// SIGNAL 9
void DDataManager::sigTheMagneticKeyboardCalibrationStatusBack(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 9, _a);
}

// SIGNAL 10
void DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack(int _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 10, _a);
}

// SIGNAL 11
void DDataManager::sigSeniorKeysListItemHaveChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 11, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
