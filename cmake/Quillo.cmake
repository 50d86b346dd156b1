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

# quillo_test(NAME SOURCES ... [DEPS ...])
# A GoogleTest program whose cases CTest discovers, built as a unity build.
# Widget tests run on the offscreen platform, and every test gets a private
# registry folder.
function(quillo_test name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Q_SOURCES})
  # Test files compile several to a unit (QUILLO_UNITY_BATCH, sixteen unless
  # set): loading the shared precompiled header costs a test file more than
  # its own code does. Names at file scope of a test file (anonymous
  # namespaces included) must therefore differ between the files of one test
  # program.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLO_UNITY_BATCH})
  # GCC's -Wsubobject-linkage guards a header whose class uses a type of an
  # anonymous namespace: each file including it would see another type. In a
  # unity build every test file is "included" into its batch, so each fixture
  # of a test file's anonymous namespace trips it, though the file is compiled
  # once; a real clash of such names between files of a batch is an error anyway.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_link_libraries(${name} PRIVATE ${Q_DEPS} QuilloTestSupport GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300)
endfunction()
