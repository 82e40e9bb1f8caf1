#pragma once
// A sysfs class folder and a device folder of hidraw nodes made by a test: each node has
// its device/uevent with the HID_ID line the kernel writes, and an empty node file.

#include "platform/HidrawAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct FakeHidrawTree
{
    QTemporaryDir dir;

    HidrawAccess::Roots roots() const
    {
        HidrawAccess::Roots r;
        r.classDir = dir.filePath(QStringLiteral("class"));
        r.devDir = dir.filePath(QStringLiteral("dev"));
        return r;
    }
    // hidId as the uevent carries it ("0003:00001209:00000001"); empty: no HID_ID line.
    bool add(const QString &node, const QByteArray &hidId, bool withNodeFile = true)
    {
        const QString device = dir.filePath(QStringLiteral("class/%1/device").arg(node));
        if (!QDir().mkpath(device) || !QDir().mkpath(dir.filePath(QStringLiteral("dev"))))
            return false;
        QFile uevent(device + QStringLiteral("/uevent"));
        if (!uevent.open(QIODevice::WriteOnly))
            return false;
        uevent.write("DRIVER=hid-generic\n");
        if (!hidId.isEmpty())
            uevent.write("HID_ID=" + hidId + "\nHID_NAME=Zeblin Keyboard\n");
        if (!withNodeFile)
            return true;
        QFile nodeFile(dir.filePath(QStringLiteral("dev/%1").arg(node)));
        return nodeFile.open(QIODevice::WriteOnly);
    }
};
