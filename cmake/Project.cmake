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
# Executables store their relative relocations packed where the linker can:
# the sanitizers' metadata holds a pointer for every check and global, and as
# plain relocations they made each test executable a third larger (about
# 100 MB apiece in a sanitizer build).
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" SLOT_LINKER_PACKS_RELOCS)
if(SLOT_LINKER_PACKS_RELOCS)
  target_link_options(slot_options INTERFACE -Wl,-z,pack-relative-relocs)
endif()
# Fuzz builds (clang only): every library carries libFuzzer's coverage and
# comparison hooks; only the fuzz targets link the fuzzer's driver.
if(SLOT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SLOT_FUZZ needs clang (libFuzzer)")
  endif()
  target_compile_options(slot_options INTERFACE -fsanitize=fuzzer-no-link)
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
    message(FATAL_ERROR "${dir}: no test source for ${name}")
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE slot_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    SLOT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SLOT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# The layers, lowest first; a layer may use the layers below it, never one
# above. Tools, the app, tests and benchmarks sit outside and may use any.
set(SLOT_LAYERS engine session shell framework games)

# Fails the configure step when a library of a layer links a library of a
# higher layer. Called once every layer's folder has been added.
function(slot_check_link_layers)
  set(rank 0)
  foreach(layer IN LISTS SLOT_LAYERS)
    set(dirs ${PROJECT_SOURCE_DIR}/${layer})
    while(dirs)
      list(POP_FRONT dirs dir)
      get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
      list(APPEND dirs ${subdirs})
      get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(t IN LISTS targets)
        set(layer_of_${t} ${layer})
        set(rank_of_${t} ${rank})
        list(APPEND layered ${t})
      endforeach()
    endwhile()
    math(EXPR rank "${rank} + 1")
  endforeach()
  list(JOIN SLOT_LAYERS ", " order)
  foreach(t IN LISTS layered)
    get_target_property(type ${t} TYPE)
    set(deps "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${t} LINK_LIBRARIES)
    endif()
    get_target_property(ideps ${t} INTERFACE_LINK_LIBRARIES)
    foreach(d IN LISTS deps ideps)
      if(DEFINED rank_of_${d} AND rank_of_${d} GREATER rank_of_${t})
        message(FATAL_ERROR "layering: ${t} (${layer_of_${t}}) links ${d} (${layer_of_${d}}); "
                            "the layers are, lowest first, ${order}; each uses only those before it")
      endif()
    endforeach()
  endforeach()
endfunction()
