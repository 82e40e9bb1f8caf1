#pragma once
// Whether our keyboards are present as hidraw nodes that this user may not open: then the
// udev rule (udev/70-zeblin-keyboard.rules) is missing and the device page says so. The
// nodes are found through sysfs (/sys/class/hidraw/<node>/device/uevent, HID_ID) and
// matched with the USB ids of the model catalogue, keyboards and receivers.

#include <QString>
#include <QStringList>

#include <functional>

namespace HidrawAccess {

struct Roots
{
    QString classDir = QStringLiteral("/sys/class/hidraw");
    QString devDir = QStringLiteral("/dev");
    // Whether a node can be opened for reading and writing; null: access(2).
    std::function<bool(const QString &node)> canOpen;
};

// The nodes ("/dev/hidraw3") of our USB ids that cannot be opened.
QStringList unopenableNodes(const Roots &roots);
// The same below the system's folders (or those tests set).
QStringList unopenableNodes();

// Tests point the scan at folders of their own; a default Roots restores the system's.
void setRoots(const Roots &roots);

} // namespace HidrawAccess
