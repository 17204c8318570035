# clatter_library(NAME DIR [DEPS ...]): a library of every .cpp directly inside DIR.
# A folder with no sources yet becomes an interface library, so its dependants still link.
function(clatter_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# clatter_game_library(NAME DIR [DEPS ...]): one game folder, one layer above the libraries it
# names. Game libraries are declared lowest layer first (engine, data, the menu kit, services,
# then the screens), and a game library may name only game libraries declared before it, so the
# folders cannot call one another in a circle. Each static game library is also linked whole into
# a program of its own with only what it names: a folder that calls into a library it does not
# name (an include cycle between two screens, or a screen reaching up into another) fails to link.
set_property(GLOBAL PROPERTY CLATTER_GAME_LIBS "")
function(clatter_game_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_property(declared GLOBAL PROPERTY CLATTER_GAME_LIBS)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^game_" AND NOT dep IN_LIST declared)
      message(FATAL_ERROR "${name} names ${dep}, which is not a game library of a lower layer")
    endif()
  endforeach()
  clatter_library(${name} ${dir} DEPS ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY CLATTER_GAME_LIBS ${name})
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "STATIC_LIBRARY")
    add_executable(${name}_links "${PROJECT_SOURCE_DIR}/cmake/link_check.cpp")
    target_link_options(${name}_links PRIVATE
      "LINKER:--whole-archive" "$<TARGET_FILE:${name}>" "LINKER:--no-whole-archive")
    target_link_libraries(${name}_links PRIVATE ${name})
  endif()
endfunction()

# clatter_test(DIR LIBS...): one test program of every .cpp directly inside tests/DIR.
function(clatter_test dir)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # One variable only: the discovered tests' properties split a list of them apart, so the SDL
  # drivers are set by the test presets instead.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "CLATTER_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
