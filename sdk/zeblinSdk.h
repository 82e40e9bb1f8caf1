#pragma once
// The program's view of the keyboard SDK library: every family in one include.
#include "ZeblinSdkCommon.h"
#include "ZeblinSdkCore.h"
#if __has_include("ZeblinSdkXml.h")
#  include "ZeblinSdkXml.h"
#endif
#if __has_include("ZeblinSdkHid.h")
#  include "ZeblinSdkHid.h"
#endif
#if __has_include("ZeblinSdkLight.h")
#  include "ZeblinSdkLight.h"
#endif
