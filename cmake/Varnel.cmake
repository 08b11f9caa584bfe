# Shared compile settings and the helpers every folder uses.

# Narrow literals are GBK bytes, the encoding the client works in.
# clang accepts only UTF-8 as execution charset; the fuzz build lives with that.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VARNEL_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=GBK)
else()
  set(VARNEL_CHARSET_FLAGS)
endif()

# lld links the test executables several times faster than the default linker;
# without it the default one is used.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VARNEL_HAVE_LLD)
if(VARNEL_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_library(varnel_options INTERFACE)
# __FILE__ relative to the repository, so logged source names read "src/...".
# A compiler cache with a base folder hands the compiler source paths relative
# to the build folder, so that spelling is mapped too.
file(RELATIVE_PATH varnel_source_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
string(REGEX REPLACE "/+$" "" varnel_source_from_build "${varnel_source_from_build}")
target_compile_options(varnel_options INTERFACE
  -Wall -Wextra ${VARNEL_CHARSET_FLAGS} -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=
  -fmacro-prefix-map=${varnel_source_from_build}/=
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-declarations>)
target_include_directories(varnel_options INTERFACE
  ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(varnel_options INTERFACE Threads::Threads)

# Unity builds: the sources of one folder are compiled in batches of up to
# VARNEL_UNITY_SIZE files, so the standard and library headers are parsed once
# per batch instead of once per file. File-local names (static functions,
# anonymous-namespace types and constants, macros) must therefore be unique
# within their folder. VARNEL_UNITY=OFF compiles every file on its own.
option(VARNEL_UNITY "Compile each folder's sources in batches" ON)
set(VARNEL_UNITY_SIZE 24 CACHE STRING "Most sources of one folder in one unity batch")

# varnel_unity(<target> [SIZE n]): puts the target's C++ sources into batches of up to
# n files (VARNEL_UNITY_SIZE by default), one folder at a time, split evenly (25 files
# make batches of 13 and 12, not 24 and 1).
function(varnel_unity target)
  if(NOT VARNEL_UNITY)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SIZE" "" ${ARGN})
  set(size ${VARNEL_UNITY_SIZE})
  if(ARG_SIZE)
    set(size ${ARG_SIZE})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(dirs)
  foreach(src ${sources})
    if(src MATCHES "\\.cpp$")
      get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${source_dir})
      get_filename_component(dir ${abs} DIRECTORY)
      string(MAKE_C_IDENTIFIER "${dir}" key)
      list(APPEND dirs ${key})
      list(APPEND "files_${key}" ${src})
      set("dir_${key}" ${dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(key ${dirs})
    set(files ${files_${key}})
    list(LENGTH files count)
    math(EXPR batches "(${count} + ${size} - 1) / ${size}")
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir_${key}})
    string(MAKE_C_IDENTIFIER "${target}_${rel}" group)
    set(index 0)
    foreach(src ${files})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_property(SOURCE ${src} PROPERTY UNITY_GROUP "${group}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Precompiled headers: the standard headers most sources include. Tests add
# GoogleTest and GoogleMock (see tests/CMakeLists.txt).
set(VARNEL_PCH_HEADERS
  <algorithm> <cstdio> <cstdlib> <cstring> <functional> <map> <memory> <mutex>
  <string> <unordered_map> <vector>)
# The same for targets that may hold C sources too.
set(VARNEL_PCH_HEADERS_CXX)
foreach(header ${VARNEL_PCH_HEADERS})
  string(REPLACE ">" "$<ANGLE-R>" header "${header}")
  list(APPEND VARNEL_PCH_HEADERS_CXX "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
endforeach()

# varnel_module(<target> [DEPS libs...]): a static library of every .cpp in this folder.
# Platform modules are listed in the global property VARNEL_PLATFORM_MODULES;
# the client links them all.
function(varnel_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VARNEL_PLATFORM_MODULES ${target})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC varnel_options ${ARG_DEPS})
    target_precompile_headers(${target} PRIVATE ${VARNEL_PCH_HEADERS_CXX})
    varnel_unity(${target})
  else()
    # A module whose sources have not been written yet.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE varnel_options ${ARG_DEPS})
  endif()
endfunction()

# The client's headers that most of its sources include, parsed once per
# target instead of once per unity batch (about a fifth of a batch's compile).
set(VARNEL_CLIENT_PCH_HEADERS)
foreach(header
    hero/Hero.h base/PostCmd.h base/GameTextFormat.h gui/KvDialog.h gui/KvButton.h gui/KvStatic.h
    gui/KvImage.h map/GameMap.h shell/MyShellDlg.h base/BaseFunc.h chat/ChatMsgManager.h items/Item.h
    role/GamePlayerSet.h network/NetMsg.h ui/main/DlgMain.h platform/core/Clock.h
    platform/data/RoleData.h platform/data/GameDataSet.h platform/data/ClientData.h
    platform/gfx/MyBitmap.h platform/ui/Messages.h)
  if(header MATCHES "^platform/")
    list(APPEND VARNEL_CLIENT_PCH_HEADERS "${PROJECT_SOURCE_DIR}/${header}")
  else()
    list(APPEND VARNEL_CLIENT_PCH_HEADERS "${PROJECT_SOURCE_DIR}/src/${header}")
  endif()
endforeach()

# varnel_test_pch(<executable> [CLIENT]): GoogleTest, GoogleMock and the standard
# headers (with CLIENT also the client's headers above), precompiled once by the
# first test executable of each kind and reused by the others (they share
# compile options, which a precompiled header needs).
set(VARNEL_TEST_PCH_HEADERS ${VARNEL_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
function(varnel_test_pch target)
  cmake_parse_arguments(ARG "CLIENT" "" "" ${ARGN})
  set(headers ${VARNEL_TEST_PCH_HEADERS})
  set(kind VARNEL_TEST_PCH_TARGET)
  if(ARG_CLIENT)
    list(APPEND headers ${VARNEL_CLIENT_PCH_HEADERS})
    set(kind VARNEL_CLIENT_TEST_PCH_TARGET)
  endif()
  get_property(first GLOBAL PROPERTY ${kind})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    set_property(GLOBAL PROPERTY ${kind} ${target})
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# varnel_test_options(<target>): in the optimised build the test code keeps line
# tables only (-g1) and is optimised for debugging (-Og): -O1 and -O2 of the large
# test bodies cost a fifth to two fifths more compile time. The code under test
# keeps -O2; debug and sanitizer builds keep their flags.
function(varnel_test_options target)
  target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-Og;-g1>")
endfunction()

# varnel_test_folder(<dir> <name> <library under test> [SHARDS n]): one GoogleTest
# executable per test folder. With n shards, ctest runs it as n tests
# <name>-0 ... <name>-<n-1>, each running every n-th of its cases (GoogleTest's
# own sharding), so that a long executable runs side by side with itself and
# each part stays well under the time limit.
function(varnel_test_folder dir name under_test)
  cmake_parse_arguments(ARG "" "SHARDS" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${under_test} varnel_test_support varnel_test_switches GTest::gtest GTest::gmock GTest::gtest_main)
  if(under_test MATCHES "^platform_")
    varnel_test_pch(${name})
  else()
    varnel_test_pch(${name} CLIENT)
  endif()
  varnel_test_options(${name})
  varnel_unity(${name})
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}-${index} COMMAND ${name} --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}-${index} PROPERTIES TIMEOUT 600
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
