# Shared compile settings and helpers for every target of the project.

add_library(slot_options INTERFACE)
target_compile_options(slot_options INTERFACE -Wall -Wextra -Wpedantic)
if(SLOT_WARNINGS_AS_ERRORS)
  target_compile_options(slot_options INTERFACE -Werror)
endif()
if(SLOT_SANITIZE)
  target_compile_options(slot_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(slot_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(slot_options INTERFACE ${PROJECT_SOURCE_DIR})

# slot_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR
# (new files are picked up without editing any CMakeLists).
function(slot_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC slot_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE slot_options ${ARG_DEPS})
  endif()
endfunction()

# slot_test(NAME DIR [DEPS ...]): one GoogleTest executable of every .cpp below DIR,
# each test registered with CTest.
function(slot_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE slot_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    SLOT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SLOT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
