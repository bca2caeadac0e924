# Cross build for Windows with MinGW-w64, posix thread model (GoogleTest and
# the wait's clock need std::mutex). QUORLINE_ARCH picks the target: i686,
# the 32-bit program (the default), or x86_64, the 64-bit build of the same
# sources that runs the tests where only 64-bit Wine starts.
if(NOT QUORLINE_ARCH)
  set(QUORLINE_ARCH i686)
endif()
# try_compile reads this file again in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORLINE_ARCH)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QUORLINE_ARCH})
set(CMAKE_C_COMPILER ${QUORLINE_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORLINE_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${QUORLINE_ARCH}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QUORLINE_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
