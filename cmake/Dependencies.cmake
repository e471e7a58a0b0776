find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Network PrintSupport Multimedia WebEngineWidgets Sql Test)
# Its definitions name each target's own folders, which would rule out a shared precompiled header.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
find_library(FLUIDSYNTH_LIBRARY fluidsynth REQUIRED) # Its pkg-config flags would not fit the precompiled headers.
find_library(SIMPLEINI_LIBRARY simpleini REQUIRED)
