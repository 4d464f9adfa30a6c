find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network OpenGL Svg)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Nettle REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SdlMixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SqlCipher REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)

# The feature-test macros that SDL's helpers ask for would clash with the precompiled header.
set_target_properties(PkgConfig::SdlMixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")
