#pragma once
// The program's reverse-DNS id (desktop entry, icon, AppStream component) and version,
// written by CMake from the top CMakeLists.txt.
#define ZEBLIN_APP_ID "org.zeblin.ZeblinKeyboard"
#define ZEBLIN_VERSION "1.0.0"
