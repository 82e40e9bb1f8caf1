#include "ZeblinSdkCore.h"

#include <cstring>

namespace {
const char kVersion[] = "ZeblinSDK 1.0.0";
}

void CZeblinSDK_VersionStr(char *buf)
{
    if (!buf)
        return;
    std::strncpy(buf, kVersion, 1023);
    buf[1023] = '\0';
}
