# Builds for 64-bit ARM with Debian's cross compiler, against the arm64 libraries installed beside the native ones
# (`scripts/setup.sh --ci`), and runs what it builds, the authoring tool and the tests, under qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# It runs them with the arm64 C library installed beside the native one, not with the cross compiler's copy under
# /usr/aarch64-linux-gnu, whose loader may be of another build than that library and then hangs a new thread.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# pkg-config reads only the arm64 libraries' files, and those that fit every processor.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
