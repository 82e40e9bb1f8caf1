#pragma once
// Disk mode of the emulated .ufw keyboards. On the report 0x0A such a keyboard leaves and,
// after `arrivalDelayMs`, appears as a drive (firmware/EmulatedDrives.h) on the first free
// letter, which our ufw module queries and flashes. A flash that passes the device's CRC-32
// check ends disk mode: the keyboard comes back with the image's version. A failed one
// leaves it on its drive. Tests queue faults; each entry into disk mode takes the next one.

#include "EmulatedKeyboard.h"

#include <QList>

#include <mutex>

namespace ZeblinEmu {

struct ZEBLINSDK_CXX DiskFault
{
    enum Step {
        None,
        NoRestart,     // the keyboard ignores the restart: it stays, no drive appears
        NoDisk,        // the keyboard leaves, but no drive appears in this session
        QueryResult,   // every query of the drive answers `result`
        UpgradeResult, // the upgrade stops at `percent` and answers `result`
    };
    Step step = None;
    int result = 0;
    int percent = 50;
};

struct ZEBLINSDK_CXX DiskState
{
    mutable std::mutex mutex; // guards everything below
    int arrivalDelayMs = 30;
    QList<DiskFault> faults;
    DiskFault current;
    char letter = 0; // the drive while in disk mode, else 0
    int sessions = 0, queries = 0, upgrades = 0;
    QByteArray flashed; // the payload of the last complete flash
};

// The keyboard's disk-mode state, created on first use.
ZEBLINSDK_CXX std::shared_ptr<DiskState> diskState(const DevicePtr &keyboard);
// The keyboard at `path` restarts into disk mode (on the emulator's thread, later).
ZEBLINSDK_CXX void enterDiskMode(const QString &path);

} // namespace ZeblinEmu
