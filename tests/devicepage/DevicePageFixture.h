#pragma once
// Helpers of the device page tests: a profile store file in a temporary folder, and the
// reports an emulated keyboard received.

#include "sdk/ZeblinSdkXml.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QTemporaryDir>

// A store file holding profile 1.
struct ProfileStore
{
    QTemporaryDir dir;
    QByteArray path;
    ProfileStore()
    {
        path = QFile::encodeName(dir.filePath(QStringLiteral("appProfile_Default.xml")));
        CZeblinXML_CreateXMLFile(path.constData());
        CZeblinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    }
};

// The 0x29 sub-command 3 reports (end of the live travel display) a keyboard received.
inline int travelDisplayEnds(const ZeblinEmu::DevicePtr &kb)
{
    int n = 0;
    for (const ZeblinEmu::Report &r : kb->receivedReports()) {
        if (r[0] == 0x01 && r[1] == 0x29 && r[6] == 3)
            ++n;
    }
    return n;
}

inline bool sameColour(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}
