#pragma once

// The version of both programs and the About window: the project version of
// the top CMakeLists.txt, handed in by the build.
inline constexpr const char* kAstrolatheVersion = ASTROLATHE_VERSION;
