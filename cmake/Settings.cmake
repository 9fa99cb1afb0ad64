# What every target shares: the language, the tools, the packages, and the two functions that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

set(QARN1_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")

add_compile_options(-Wall -Wextra -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 sees overlapping copies in plain uses of std::string (its bug 105329).
  add_compile_options(-Wno-restrict)
endif()
if(NOT "$ENV{CI}" STREQUAL "")
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()
if(QARN1_SANITIZERS)
  # The instrumentation makes GCC doubt the standard library's own code. The plain build still checks ours.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_compile_options(-fsanitize=${QARN1_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QARN1_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # With paths taken relative to the checkout, several checkouts share their objects.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)

# qarn1_library(<name> [LINKS <target>...] [PRIVATE_LINKS <target>...])
#
# A shared library made of every source in the current folder and below. It may use only what it links, which is how
# the layers are enforced.
function(qarn1_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;PRIVATE_LINKS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${arg_LINKS} Threads::Threads PRIVATE ${arg_PRIVATE_LINKS})
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()

# qarn1_test(<name> [FOLDER <folder>] [SOURCES <file>...] [LINKS <target>...] [OWN_MAIN] [TIMEOUT <seconds>]
#            [PROPERTIES <name> <value>...])
#
# A GoogleTest program made of SOURCES, or else of every source in FOLDER (the current one by default). CTest runs
# each of its tests in a process of its own. OWN_MAIN says that the sources or LINKS bring main().
function(qarn1_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "FOLDER;TIMEOUT" "SOURCES;LINKS;PROPERTIES")
  if(NOT arg_FOLDER)
    set(arg_FOLDER .)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  if(NOT arg_SOURCES)
    cmake_path(ABSOLUTE_PATH arg_FOLDER NORMALIZE)
    cmake_path(APPEND arg_FOLDER *.cpp OUTPUT_VARIABLE pattern)
    file(GLOB arg_SOURCES CONFIGURE_DEPENDS "${pattern}")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gmock GTest::gtest)
  if(NOT arg_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT ${arg_TIMEOUT} ${arg_PROPERTIES})
endfunction()
