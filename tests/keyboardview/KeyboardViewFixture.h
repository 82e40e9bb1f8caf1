#pragma once
// Small builders for layout texts and for frames of a model, shared by the keyboard view tests.

#include <QByteArray>
#include <QImage>
#include <QLayout>
#include <QStringList>
#include <QWidget>

#include <cstring>
#include <memory>

#include "hidStructInfoAll.h"
#include "keyboardView/hidDeviceJoinFrame.h"

namespace KvFixture {

// One key item of a layout text.
inline QByteArray key(int x, int y, int w, int h, int dec, const QByteArray &character, int qtDec = 0)
{
    return "{\"PosX\": " + QByteArray::number(x) + ", \"PosY\": " + QByteArray::number(y) + ", \"Width\": "
        + QByteArray::number(w) + ", \"Height\": " + QByteArray::number(h) + ", \"Dec\": " + QByteArray::number(dec)
        + ", \"qtDec\": " + QByteArray::number(qtDec) + ", \"Character\": " + character + "}";
}

inline QByteArray placeholder()
{
    return "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"qtDec\": 00, \"Character\": \"-\"}";
}

// A row of `count` items: the given keys first, placeholders after them.
inline QByteArray row(int number, const QList<QByteArray> &keys, int count = 22)
{
    QByteArrayList items = keys;
    while (items.size() < count)
        items.append(placeholder());
    while (items.size() > count)
        items.removeLast();
    return "\"EveryKeyInfo_Row0" + QByteArray::number(number) + "\": [" + items.join(",") + "]";
}

// A whole layout: the Keyboard object and rows 1..6 (row r gets one key at y = 40 * (r - 1)
// unless the caller gives its rows).
inline QByteArray layout(const QList<QByteArray> &rows, const QByteArray &keyboard =
                             "\"Keyboard\": {\"sideLightHave\": 0, \"specialEnterKey\": 0, \"hidDeviceType\": 2}")
{
    QByteArrayList members;
    if (!keyboard.isEmpty())
        members.append(keyboard);
    members.append(rows);
    return "{" + members.join(",") + "}";
}

inline QList<QByteArray> simpleRows()
{
    QList<QByteArray> rows;
    for (int r = 1; r <= 6; ++r)
        rows.append(row(r, {key(0, 40 * (r - 1), 30, 30, 3 + r, "\"K" + QByteArray::number(r) + "\"")}));
    return rows;
}

inline hidStructInfoAll deviceRecord(const char *model)
{
    hidStructInfoAll info;
    std::memset(&info, 0, sizeof(info));
    qstrncpy(info.modelName, model, sizeof(info.modelName));
    qstrncpy(info.hidPath, "/dev/hidraw-test", sizeof(info.hidPath));
    return info;
}

// A shown frame of a model, laid out so that hit tests have their origin.
inline std::unique_ptr<hidDeviceJoinFrame> frameFor(const char *model)
{
    auto frame = std::make_unique<hidDeviceJoinFrame>();
    frame->loadKeyboard(deviceRecord(model));
    frame->resize(1104, 477);
    frame->show();
    frame->layout()->activate();
    return frame;
}

// A widget drawn into a transparent image of its size.
inline QImage render(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace KvFixture
