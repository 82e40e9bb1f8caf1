#pragma once
// Filling the SDK's fixed text fields the way the store itself does: the field is zeroed
// and takes as many whole characters of its encoding as fit before its terminator (a UTF-8
// character is never split). Also which key codes the store accepts.

#include "sdk/ZeblinSdkExport.h"

#include <QString>

#include <cstddef>

namespace ZeblinSdkText {

ZEBLINSDK_CXX void copyUtf8(char *field, std::size_t size, const QString &text);
ZEBLINSDK_CXX void copyLatin1(char *field, std::size_t size, const QString &text);

template <std::size_t N> void setUtf8(char (&field)[N], const QString &text) { copyUtf8(field, N, text); }
template <std::size_t N> void setLatin1(char (&field)[N], const QString &text) { copyLatin1(field, N, text); }

// Whether a key code is one the layouts use: a keyboard usage 1..255, Fn (-10), the media
// keys 401..418, the extra keys 502..507 and the wheel and roller controls 800..951.
ZEBLINSDK_CXX bool isKnownKeyCode(int code);

} // namespace ZeblinSdkText
