#pragma once
// Marks the C++ classes that the SDK library exports to the program and the tests.
#if defined(ZEBLINSDK_BUILDING)
#  define ZEBLINSDK_CXX __attribute__((visibility("default")))
#else
#  define ZEBLINSDK_CXX
#endif
