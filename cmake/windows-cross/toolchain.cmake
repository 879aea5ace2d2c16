# clang for 64-bit Windows, with Debian 13's mingw-w64 12 (see setup.sh) and Debian 12's libstdc++.

get_filename_component(cross_deps "${CMAKE_CURRENT_LIST_DIR}/../../.deps/windows" ABSOLUTE)
set(gcc_dir /usr/lib/gcc/x86_64-w64-mingw32/12-posix)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_SYSROOT "${cross_deps}/mingw-w64/usr/x86_64-w64-mingw32")
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# That libstdc++ was built with emulated thread-local storage; without it, std::call_once does not link.
set(CMAKE_CXX_FLAGS_INIT "-femulated-tls -nostdinc++")
foreach(folder "" /x86_64-w64-mingw32 /backward)
    string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${gcc_dir}/include/c++${folder}")
endforeach()

foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld-19 -static -pthread -s -L${gcc_dir}")
endforeach()
