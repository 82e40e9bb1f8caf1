#pragma once
// The emulated bootloader of the .bin models (docs/bootloader-protocol.md).
//
// A keyboard or receiver of a .bin model leaves on the report 0x0A, and after
// `arrivalDelayMs` its bootloader device arrives ("<path>@bootloader", the catalogue's
// bootloader ids). The bootloader answers INFO, ERASE, WRITE, VERIFY and RUN on the flash
// it shares with the keyboard; RUN after a matching VERIFY brings the keyboard back with
// the flashed image's version. Tests queue faults: each INFO (the start of an attempt)
// takes the next one, so "fails once, then works" is one entry; a NoArrival or
// SecondArrival at the front is taken by the next arrival instead.

#include "EmulatedKeyboard.h"

#include <QByteArray>
#include <QList>

#include <mutex>

namespace ZeblinEmu {

struct ZEBLINSDK_CXX BootFault
{
    enum Step {
        None,
        NoArrival,      // the bootloader does not arrive in this session
        InfoSilent,     // INFO goes unanswered
        InfoForeign,    // INFO names another model
        EraseRefused,
        WriteFailed,    // WRITE number `chunk` (from 0) is answered "failed"
        WriteUnplugged, // the bootloader leaves on WRITE number `chunk`, unanswered
        WrongAddress,   // WRITE number `chunk` is answered with another address
        RepeatedAck,    // WRITE number `chunk` is answered twice
        VerifyMismatch, // VERIFY answers a mismatch whatever was written
        RunRefused,
        SecondArrival,  // the arrival is announced again `chunk` ms after the first
    };
    Step step = None;
    int chunk = 0;
};

struct ZEBLINSDK_CXX BootloaderState
{
    mutable std::mutex mutex; // guards everything below
    // Set by tests.
    int arrivalDelayMs = 30;
    QList<BootFault> faults; // the front one applies to the next attempt (or arrival)
    // The flash: application region and whether it is valid.
    QByteArray flash;
    uint8_t state = 2; // ZeblinBoot::State; a keyboard as shipped runs a valid application
    std::weak_ptr<EmulatedKeyboard> keyboard; // whose bootloader this is
    // This attempt's fault and writes, and totals.
    BootFault current;
    int sessionWrites = 0;
    int sessions = 0, erases = 0, writes = 0, verifies = 0, runs = 0;
};

// The keyboard's bootloader state, created on first use (capacity from the model's family).
ZEBLINSDK_CXX std::shared_ptr<BootloaderState> bootloaderState(const DevicePtr &keyboard);
// The bootloader device of a keyboard, once it has arrived at least once; else null.
ZEBLINSDK_CXX DevicePtr bootloaderOf(const DevicePtr &keyboard);
// Power cycle while in the bootloader: it leaves and, after the arrival delay, the keyboard
// returns if the application is valid, else the bootloader returns (a new session).
ZEBLINSDK_CXX void restartBootloader(const DevicePtr &keyboard);
// Runs after `ms` on the emulator's own thread (plugging never happens inside a write).
ZEBLINSDK_CXX void runLater(int ms, std::function<void()> action);

} // namespace ZeblinEmu
