#include "ZeblinSdkCore.h"

// The families keep no global state that needs preparing yet; each init reports success.
int CZeblinXML_Init() { return 0; }
int CZeblinHid_Init() { return 0; }
int CZeblinLight_Init() { return 0; }
