# One warnings target for every library and program of the project.
add_library(qvr_warnings INTERFACE)
target_compile_options(qvr_warnings INTERFACE -Wall -Wextra -Werror)
# GCC 12, when it inlines at -O2/-O3, reports an overlapping memcpy inside std::string's
# operator+ (GCC bug 105329) and "maybe uninitialized" members of std::optional<QString>; both
# are false and would fail every Release build. The Debug build of run-tests is not optimised,
# so it never sees them either way.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(qvr_warnings INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-maybe-uninitialized>)
endif()
