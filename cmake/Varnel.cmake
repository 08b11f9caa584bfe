# Shared compile settings and the helpers every folder uses.

# Narrow literals are GBK bytes, the encoding the client works in.
# clang accepts only UTF-8 as execution charset; the fuzz build lives with that.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VARNEL_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=GBK)
else()
  set(VARNEL_CHARSET_FLAGS)
endif()

add_library(varnel_options INTERFACE)
# __FILE__ relative to the repository, so logged source names read "src/...".
target_compile_options(varnel_options INTERFACE
  -Wall -Wextra ${VARNEL_CHARSET_FLAGS} -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-declarations>)
target_include_directories(varnel_options INTERFACE
  ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(varnel_options INTERFACE Threads::Threads)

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
  else()
    # A module whose sources have not been written yet.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE varnel_options ${ARG_DEPS})
  endif()
endfunction()

# varnel_test_folder(<dir> <name> <library under test>): one GoogleTest executable per test folder.
function(varnel_test_folder dir name under_test)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${under_test} varnel_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
