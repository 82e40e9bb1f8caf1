#pragma once
// Start-up family: version text and the three init calls.
#include "ZeblinSdkCommon.h"

// Writes the library's version text into a zeroed buffer of 1024 bytes.
ZEBLIN_API void CZeblinSDK_VersionStr(char *buf);

// Each returns 0 on success. Called once, in this order, before any other call.
ZEBLIN_API int CZeblinXML_Init();
ZEBLIN_API int CZeblinHid_Init();
ZEBLIN_API int CZeblinLight_Init();
