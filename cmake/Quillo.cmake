# Adds a folder and, recursively, every subfolder that has a CMakeLists.txt of
# its own, unless the folder's own CMakeLists.txt already adds its children
# (it then sets QUILLO_SUBDIRS_HANDLED).
function(quillo_add_tree dir)
  set(abs "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  if(NOT IS_DIRECTORY "${abs}")
    return()
  endif()
  if(EXISTS "${abs}/CMakeLists.txt")
    add_subdirectory("${dir}")
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${abs}" "${abs}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${abs}/${child}")
      quillo_add_tree("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# quillo_library(NAME SOURCES ... [DEPS ...])
# One static library per deliverable or platform module. Headers sit beside
# the sources and are included from the repository root, for example
# "platform/automation/Dictionary.h".
function(quillo_library name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${Q_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
endfunction()

# Test programs compile thirty-two sources to a unit, twice the libraries'
# batch: an unoptimised test unit spends most of its time parsing and
# generating the templates and inline functions it uses (GoogleTest's
# assertions and printers, Qt's containers), once per unit whatever the unit's
# size, so fewer units cost less (the ten programs with more than sixteen
# sources took 5 to 30 % less CPU time in one unit each than in two to four),
# while a library unit's time goes mostly to optimising its own code (the
# libraries with more than sixteen sources took as long at thirty-two).
set(QUILLO_TEST_UNITY_BATCH 32 CACHE STRING
  "Sources per unit of a test program's unity build (0: the whole program in one unit)")

# quillo_test(NAME SOURCES ... [DEPS ...])
# A GoogleTest program whose suites CTest runs, built as a unity build.
# Widget tests run on the offscreen platform, and every test gets a private
# registry folder.
function(quillo_test name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Q_SOURCES})
  # Test files compile several to a unit (QUILLO_TEST_UNITY_BATCH): loading
  # the shared precompiled header costs a test file more than its own code
  # does. Names at file scope of a test file (anonymous namespaces included)
  # must therefore differ between the files of one test program.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLO_TEST_UNITY_BATCH})
  # GCC's -Wsubobject-linkage guards a header whose class uses a type of an
  # anonymous namespace: each file including it would see another type. In a
  # unity build every test file is "included" into its batch, so each fixture
  # of a test file's anonymous namespace trips it, though the file is compiled
  # once; a real clash of such names between files of a batch is an error anyway.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_link_libraries(${name} PRIVATE ${Q_DEPS} QuilloTestSupport GTest::gtest)
  _quillo_test_suites(${name})
endfunction()

# CTest runs a test program once per test suite (an entry named
# Program:Suite, e.g. WordTests:PropertyBagTest), not once per case: starting
# a test program (its libraries, the Qt application, its temporary folders)
# costs more CPU time than most cases take, and a suite's cases share a
# fixture anyway. A failing case fails its suite's entry, whose output
# (ctest --output-on-failure) names the case and its failures; a suite whose
# every case was skipped shows as skipped (TestMain.cpp returns 77 then).
# The suites are listed after each link, as gtest_discover_tests does.
function(_quillo_test_suites name)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS "${list_file}"
    COMMAND "${CMAKE_COMMAND}"
            -D "TEST_TARGET=${name}"
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "CTEST_FILE=${list_file}"
            -D "TEST_DISCOVERY_TIMEOUT=60"
            -D "TEST_TIMEOUT=300"
            -D "TEST_SKIP_CODE=77"
            -D "TEST_ENVIRONMENT=QT_QPA_PLATFORM=offscreen"
            -P "${PROJECT_SOURCE_DIR}/cmake/TestSuitesList.cmake"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${list_file}\")\n"
    "  include(\"${list_file}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
