/****************************************************************************
** Meta object code from reading C++ file 'LightTickers.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../ui/mainwidget/devicePage/lightDeal/LightTickers.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'LightTickers.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_LightPollTicker_t {
    QByteArrayData data[1];
    char stringdata0[16];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_LightPollTicker_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_LightPollTicker_t qt_meta_stringdata_LightPollTicker = {
    {
QT_MOC_LITERAL(0, 0, 15) // "LightPollTicker"

    },
    "LightPollTicker"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_LightPollTicker[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

       0        // eod
};

void LightPollTicker::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject LightPollTicker::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_LightPollTicker.data,
    qt_meta_data_LightPollTicker,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *LightPollTicker::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *LightPollTicker::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_LightPollTicker.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int LightPollTicker::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    return _id;
}
struct qt_meta_stringdata_updateLightMainThread_t {
    QByteArrayData data[3];
    char stringdata0[49];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_updateLightMainThread_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_updateLightMainThread_t qt_meta_stringdata_updateLightMainThread = {
    {
QT_MOC_LITERAL(0, 0, 21), // "updateLightMainThread"
QT_MOC_LITERAL(1, 22, 25), // "sigDviceUpdateAllKeyColor"
QT_MOC_LITERAL(2, 48, 0) // ""

    },
    "updateLightMainThread\0sigDviceUpdateAllKeyColor\0"
    ""
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_updateLightMainThread[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   19,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void,

       0        // eod
};

void updateLightMainThread::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<updateLightMainThread *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigDviceUpdateAllKeyColor(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (updateLightMainThread::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&updateLightMainThread::sigDviceUpdateAllKeyColor)) {
                *result = 0;
                return;
            }
        }
    }
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject updateLightMainThread::staticMetaObject = { {
    QMetaObject::SuperData::link<LightPollTicker::staticMetaObject>(),
    qt_meta_stringdata_updateLightMainThread.data,
    qt_meta_data_updateLightMainThread,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *updateLightMainThread::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *updateLightMainThread::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_updateLightMainThread.stringdata0))
        return static_cast<void*>(this);
    return LightPollTicker::qt_metacast(_clname);
}

int updateLightMainThread::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = LightPollTicker::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void updateLightMainThread::sigDviceUpdateAllKeyColor()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
struct qt_meta_stringdata_updateLightMainThreadSide_t {
    QByteArrayData data[3];
    char stringdata0[57];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_updateLightMainThreadSide_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_updateLightMainThreadSide_t qt_meta_stringdata_updateLightMainThreadSide = {
    {
QT_MOC_LITERAL(0, 0, 25), // "updateLightMainThreadSide"
QT_MOC_LITERAL(1, 26, 29), // "sigDviceUpdateAllKeyColorSide"
QT_MOC_LITERAL(2, 56, 0) // ""

    },
    "updateLightMainThreadSide\0"
    "sigDviceUpdateAllKeyColorSide\0"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_updateLightMainThreadSide[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   19,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void,

       0        // eod
};

void updateLightMainThreadSide::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<updateLightMainThreadSide *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigDviceUpdateAllKeyColorSide(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (updateLightMainThreadSide::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide)) {
                *result = 0;
                return;
            }
        }
    }
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject updateLightMainThreadSide::staticMetaObject = { {
    QMetaObject::SuperData::link<LightPollTicker::staticMetaObject>(),
    qt_meta_stringdata_updateLightMainThreadSide.data,
    qt_meta_data_updateLightMainThreadSide,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *updateLightMainThreadSide::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *updateLightMainThreadSide::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_updateLightMainThreadSide.stringdata0))
        return static_cast<void*>(this);
    return LightPollTicker::qt_metacast(_clname);
}

int updateLightMainThreadSide::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = LightPollTicker::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
struct qt_meta_stringdata_LightSleepTicker_t {
    QByteArrayData data[1];
    char stringdata0[17];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_LightSleepTicker_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_LightSleepTicker_t qt_meta_stringdata_LightSleepTicker = {
    {
QT_MOC_LITERAL(0, 0, 16) // "LightSleepTicker"

    },
    "LightSleepTicker"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_LightSleepTicker[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

       0        // eod
};

void LightSleepTicker::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject LightSleepTicker::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_LightSleepTicker.data,
    qt_meta_data_LightSleepTicker,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *LightSleepTicker::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *LightSleepTicker::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_LightSleepTicker.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int LightSleepTicker::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    return _id;
}
struct qt_meta_stringdata_updateLightMainThreadUI_t {
    QByteArrayData data[3];
    char stringdata0[53];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_updateLightMainThreadUI_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_updateLightMainThreadUI_t qt_meta_stringdata_updateLightMainThreadUI = {
    {
QT_MOC_LITERAL(0, 0, 23), // "updateLightMainThreadUI"
QT_MOC_LITERAL(1, 24, 27), // "sigDviceUpdateAllKeyColorUI"
QT_MOC_LITERAL(2, 52, 0) // ""

    },
    "updateLightMainThreadUI\0"
    "sigDviceUpdateAllKeyColorUI\0"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_updateLightMainThreadUI[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   19,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void,

       0        // eod
};

void updateLightMainThreadUI::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<updateLightMainThreadUI *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigDviceUpdateAllKeyColorUI(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (updateLightMainThreadUI::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI)) {
                *result = 0;
                return;
            }
        }
    }
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject updateLightMainThreadUI::staticMetaObject = { {
    QMetaObject::SuperData::link<LightSleepTicker::staticMetaObject>(),
    qt_meta_stringdata_updateLightMainThreadUI.data,
    qt_meta_data_updateLightMainThreadUI,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *updateLightMainThreadUI::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *updateLightMainThreadUI::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_updateLightMainThreadUI.stringdata0))
        return static_cast<void*>(this);
    return LightSleepTicker::qt_metacast(_clname);
}

int updateLightMainThreadUI::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = LightSleepTicker::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
struct qt_meta_stringdata_sendLightUpdataThread_t {
    QByteArrayData data[3];
    char stringdata0[64];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_sendLightUpdataThread_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_sendLightUpdataThread_t qt_meta_stringdata_sendLightUpdataThread = {
    {
QT_MOC_LITERAL(0, 0, 21), // "sendLightUpdataThread"
QT_MOC_LITERAL(1, 22, 40), // "sigDviceUpdateAllKeyColorSend..."
QT_MOC_LITERAL(2, 63, 0) // ""

    },
    "sendLightUpdataThread\0"
    "sigDviceUpdateAllKeyColorSendKeyboardHid\0"
    ""
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_sendLightUpdataThread[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   19,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void,

       0        // eod
};

void sendLightUpdataThread::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<sendLightUpdataThread *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->sigDviceUpdateAllKeyColorSendKeyboardHid(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (sendLightUpdataThread::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid)) {
                *result = 0;
                return;
            }
        }
    }
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject sendLightUpdataThread::staticMetaObject = { {
    QMetaObject::SuperData::link<LightSleepTicker::staticMetaObject>(),
    qt_meta_stringdata_sendLightUpdataThread.data,
    qt_meta_data_sendLightUpdataThread,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *sendLightUpdataThread::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *sendLightUpdataThread::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_sendLightUpdataThread.stringdata0))
        return static_cast<void*>(this);
    return LightSleepTicker::qt_metacast(_clname);
}

int sendLightUpdataThread::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = LightSleepTicker::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
