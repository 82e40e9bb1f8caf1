#pragma once
// Conventions shared by every family of the keyboard SDK's C interface.
//
// Texts are NUL-terminated 8-bit strings made for the call: store paths in the local
// 8-bit encoding, HID paths in Latin-1, names in UTF-8, numbers as decimal text.
// Containers are created empty by the caller and read after the call.

#include <cstdint>

#if defined(ZEBLINSDK_BUILDING)
#  define ZEBLIN_API extern "C" __attribute__((visibility("default")))
#else
#  define ZEBLIN_API extern "C"
#endif

// A bool result of which only the low byte counts.
typedef int ZeblinBool;
