# Build-time savings that leave the code alone: precompiled headers shared by
# the targets, unity builds of the libraries, a fast linker, less debug
# information in the default build (none in CI's), and
# unoptimised test programs. Include this after project() and the compile
# options; call quillo_precompile_all() once every target exists.

option(QUILLO_PCH "Precompile the standard library, Qt and GoogleTest headers the targets share" ON)
set(QUILLO_LINKER "auto" CACHE STRING "Linker to use: auto (lld, else mold, else the compiler's own), lld, mold, gold, bfd or default")
set_property(CACHE QUILLO_LINKER PROPERTY STRINGS auto lld mold gold bfd default)
set(QUILLO_TEST_OPTIMIZATION "-O0" CACHE STRING
  "Optimisation of the test programs' own code (the libraries they test keep the build type's); empty for the build type's")
option(QUILLO_UNITY "Compile the libraries' sources several to a unit (unity build)" ON)
# Sixteen sources to a unit: each unit loads the precompiled header and
# generates the shared inline code once for more sources, which matters most
# for the small sources of the template and test programs; an edit rebuilds its
# unit in a few seconds more. CI and a developer's build use the same batch, so
# that two sources that cannot share a unit fail in both alike.
set(QUILLO_UNITY_BATCH 16 CACHE STRING
  "Sources per unit of a library's or test program's unity build: more saves cold-build time, fewer keeps an edit's rebuild short")
# A cache setting whose first value comes from the environment variable of
# the same name when it is set (CI's build sets some that way), else ${fallback}.
function(_quillo_setting_from_env name fallback doc)
  if(DEFINED ENV{${name}})
    set(fallback "$ENV{${name}}")
  endif()
  set(${name} "${fallback}" CACHE STRING "${doc}")
endfunction()
# CI's build sets QUILLO_DEBUG_INFO=-g0 in the environment: it only runs the
# tests, and a failure there is debugged in a developer's build.
_quillo_setting_from_env(QUILLO_DEBUG_INFO "-g1"
  "Debug information of the RelWithDebInfo build (-g1: functions and line numbers, enough for backtraces; -g for variables too)")
# CI's build sets QUILLO_OPTIMIZATION=-O1 in the environment, and the fuzz
# build (scripts/fuzz) passes -O1 too, the level libFuzzer's instructions use:
# most of a library unit's compile time goes to the optimisers, and -O1 runs
# fewer of them, while the tests and the fuzz runs take little longer. A
# developer's build and an install keep -O2.
_quillo_setting_from_env(QUILLO_OPTIMIZATION "-O2"
  "Optimisation of the RelWithDebInfo build's libraries and programs (the test programs' own code has QUILLO_TEST_OPTIMIZATION)")

# --- Debug information ------------------------------------------------------
# Full debug information (-g) costs a fifth of the compile time and most of the
# link time; backtraces and sanitizer reports need only line tables (-g1).
foreach(lang C CXX)
  string(REGEX REPLACE "(^| )-g( |$)" "\\1${QUILLO_DEBUG_INFO}\\2"
         CMAKE_${lang}_FLAGS_RELWITHDEBINFO "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
  string(REGEX REPLACE "(^| )-O[0-9sgz]*( |$)" "\\1${QUILLO_OPTIMIZATION}\\2"
         CMAKE_${lang}_FLAGS_RELWITHDEBINFO "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
endforeach()

# --- Linker -----------------------------------------------------------------
# lld and mold link the test programs many times faster than the default ld
# (bfd). lld comes first: it takes less CPU time than mold (which spends more
# threads for less wall time), and CPU time is what a small CI machine has.
include(CheckLinkerFlag)
function(_quillo_pick_linker)
  if(QUILLO_LINKER STREQUAL "default")
    return()
  elseif(QUILLO_LINKER STREQUAL "auto")
    set(candidates lld mold)
  else()
    set(candidates ${QUILLO_LINKER})
  endif()
  foreach(linker IN LISTS candidates)
    string(TOUPPER "${linker}" upper)
    check_linker_flag(CXX "-fuse-ld=${linker}" QUILLO_HAVE_LD_${upper})
    if(QUILLO_HAVE_LD_${upper})
      add_link_options("-fuse-ld=${linker}")
      message(STATUS "Linking with ${linker}")
      return()
    endif()
  endforeach()
  if(NOT QUILLO_LINKER STREQUAL "auto")
    message(FATAL_ERROR "QUILLO_LINKER=${QUILLO_LINKER}: the compiler cannot link with it")
  endif()
  message(STATUS "Linking with the compiler's default linker (neither lld nor mold found)")
endfunction()
_quillo_pick_linker()

# --- ccache and precompiled headers ------------------------------------------
# ccache caches a precompiled header and the compiles that use it when the
# header's macros and time stamps are not held against it, and (in its
# preprocessor mode) when GCC names the .gch in the preprocessed output.
# A fresh build folder creates its .gch moments before the compiles that use
# it, so the "file too new" check must be off as well.
set(QUILLO_CCACHE_SLOPPINESS "pch_defines,time_macros,include_file_mtime,include_file_ctime")
if(QUILLO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>")
endif()

# Four shared precompiled headers, each built once by a target of its own and
# reused by every target whose compile definitions include that target's: GCC
# takes a .gch only where each macro defined when it was built is defined the
# same way (extra macros that the headers never test do no harm). The Qt
# module macros (QT_GUI_LIB, ...) are the ones that differ between targets, so
# there is one header per Qt level, and one with GoogleTest for the tests.
set(_quillo_pch_core
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory>
  <mutex> <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>
  <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
  <QPointer> <QRegularExpression> <QString> <QStringList> <QTimer> <QUrl> <QVariant>)
set(_quillo_pch_gui ${_quillo_pch_core}
  <QColor> <QFont> <QImage> <QPainter>)
set(_quillo_pch_widgets ${_quillo_pch_gui}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QLabel> <QLineEdit>
  <QPushButton> <QRadioButton> <QWidget>)
# No test uses GoogleTest's mocking library (gmock), which would make the
# test header a tenth larger and slower to load in every test unit.
set(_quillo_pch_test ${_quillo_pch_widgets}
  <gtest/gtest.h>)
# What each header's own target links, which sets its macros.
set(_quillo_pch_core_links Qt6::Core)
set(_quillo_pch_gui_links Qt6::Gui)
set(_quillo_pch_widgets_links Qt6::Widgets)
set(_quillo_pch_test_links Qt6::Widgets GTest::gtest)

# Collects into ${out} every library that ${target} links, directly or through
# the libraries it links.
function(_quillo_link_closure target out)
  set(seen "")
  set(queue "${target}")
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    if(NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      list(APPEND queue "${aliased}")
      continue()
    endif()
    get_target_property(type "${item}" TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct "${item}" LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface "${item}" INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:x> still links x; other generator expressions are skipped.
      if(link MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
        set(link "${CMAKE_MATCH_1}")
      endif()
      if(NOT link MATCHES "\\$<")
        list(APPEND queue "${link}")
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# The precompiled header that suits ${target}, or "" for none.
function(_quillo_pch_flavor target out)
  _quillo_link_closure(${target} links)
  set(flavor "")
  if("Qt6::Widgets" IN_LIST links AND ("GTest::gtest" IN_LIST links OR "GTest::GTest" IN_LIST links))
    set(flavor test)
  elseif("Qt6::Widgets" IN_LIST links)
    set(flavor widgets)
  elseif("Qt6::Gui" IN_LIST links)
    set(flavor gui)
  elseif("Qt6::Core" IN_LIST links)
    set(flavor core)
  endif()
  set(${out} "${flavor}" PARENT_SCOPE)
endfunction()

function(_quillo_pch_target flavor out)
  set(name QuilloPch_${flavor})
  if(NOT TARGET ${name})
    set(source "${PROJECT_BINARY_DIR}/pch/${flavor}.cpp")
    file(CONFIGURE OUTPUT "${source}"
         CONTENT "// Builds the shared precompiled header \"${flavor}\".\n")
    add_library(${name} OBJECT "${source}")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${name} PRIVATE ${_quillo_pch_${flavor}_links})
    target_precompile_headers(${name} PRIVATE ${_quillo_pch_${flavor}})
    if(flavor STREQUAL "test")
      # A .gch is only taken by compiles with the same optimisation (and,
      # with clang, the same sanitizers).
      target_compile_options(${name} PRIVATE ${QUILLO_TEST_OPTIMIZATION})
      set_target_properties(${name} PROPERTIES QUILLO_TEST_CODE ON)
    endif()
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(_quillo_targets_in dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _quillo_targets_in("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# The test programs' own code is built unoptimised: at -O2 the GoogleTest
# macros cost most of the project's compile time, and the tests spend their
# run time in the (optimised) libraries they test. The test programs and their
# support libraries are the targets that link GoogleTest; each gets the
# property QUILLO_TEST_CODE, which the fuzz build's sanitizer options test.
function(_quillo_test_optimization targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^QuilloPch_")
      continue()
    endif()
    _quillo_pch_flavor(${target} flavor)
    if(flavor STREQUAL "test")
      set_target_properties(${target} PROPERTIES QUILLO_TEST_CODE ON)
      if(QUILLO_TEST_OPTIMIZATION)
        target_compile_options(${target} PRIVATE ${QUILLO_TEST_OPTIMIZATION})
      endif()
    endif()
  endforeach()
endfunction()

# --- Unity builds -------------------------------------------------------------
# At -O2 most of a library source's compile time goes to generating the inline
# functions and templates it uses from Qt and the standard library (QString,
# QList, std::vector, ...); compiled sixteen to a unit, each batch generates them
# once, which halves the compile time of the sources that share a unit (the
# library's own sources; the tests have their own). An edit recompiles its batch
# (a few seconds). Names at file scope of a library's sources (static functions,
# anonymous namespaces, file-local macros and using-directives) must therefore
# differ between the files of one library, as they already must in a test
# program; a source that cannot share a unit sets SKIP_UNITY_BUILD_INCLUSION.
function(_quillo_unity targets)
  if(NOT QUILLO_UNITY)
    return()
  endif()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$" OR target MATCHES "^QuilloPch_")
      continue()
    endif()
    # A target that sets UNITY_BUILD itself (ON or OFF) keeps its setting.
    get_property(chosen TARGET ${target} PROPERTY UNITY_BUILD SET)
    if(chosen)
      continue()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLO_UNITY_BATCH})
    # As in the test programs: inside a unit every source counts as included,
    # so GCC's -Wsubobject-linkage fires for each class of a source's own
    # anonymous namespace, though the source is compiled once.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    # Each source names its error-trapping module `kModule` in an anonymous
    # namespace; within a unit every source's `kModule` gets a name of its own
    # (sources that share one `kModule` through a header stay out of the unit).
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD_UNIQUE_ID QUILLO_UNITY_ID
      UNITY_BUILD_CODE_BEFORE_INCLUDE
        "#define QUILLO_UNITY_NAME2(a, b) a##b\n#define QUILLO_UNITY_NAME(a, b) QUILLO_UNITY_NAME2(a, b)\n#define kModule QUILLO_UNITY_NAME(kModule_, QUILLO_UNITY_ID)"
      UNITY_BUILD_CODE_AFTER_INCLUDE
        "#undef kModule\n#undef QUILLO_UNITY_NAME\n#undef QUILLO_UNITY_NAME2")
  endforeach()
endfunction()

# --- moc ------------------------------------------------------------------------
# CMAKE_AUTOMOC is on for every target, but few sources declare a QObject. A
# target with nothing to moc still gets an AutoMoc step and an empty
# mocs_compilation.cpp, whose compile costs as much as loading the precompiled
# header (half a second to a second each, a minute over the project). Such a
# target's AUTOMOC is turned off: AutoMoc itself only looks at the target's
# sources and the headers beside them that share a source's base name, so
# looking at the same files for the macros it looks for decides the same way.
function(_quillo_automoc_needed target out)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  get_target_property(macros ${target} AUTOMOC_MACRO_NAMES)
  if(NOT macros)
    set(macros Q_OBJECT Q_GADGET Q_NAMESPACE Q_NAMESPACE_EXPORT)
  endif()
  list(JOIN macros "|" pattern)
  # A source that includes its moc output by name needs AutoMoc as well.
  string(APPEND pattern "|#include *[\"<](moc_[^\">]*|[^\">]*[.]moc)[\">]")
  set(files "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      # A generated or conditional source: leave the decision to AutoMoc.
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE OUTPUT_VARIABLE path)
    list(APPEND files "${path}")
    cmake_path(REMOVE_EXTENSION path LAST_ONLY OUTPUT_VARIABLE stem)
    foreach(ext h hh hpp hxx h++)
      list(APPEND files "${stem}.${ext}" "${stem}_p.${ext}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES files)
  foreach(file IN LISTS files)
    if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
      file(STRINGS "${file}" hits REGEX "${pattern}")
      if(hits)
        set(${out} ON PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

function(_quillo_trim_automoc targets)
  set(off 0)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    _quillo_automoc_needed(${target} needed)
    if(NOT needed)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
      math(EXPR off "${off} + 1")
    endif()
  endforeach()
  message(STATUS "moc: ${off} targets have nothing to moc")
endfunction()

# Gives every C++ library and program of the project the shared precompiled
# header that suits it (and the test programs their optimisation level), and
# the libraries their unity build.
function(quillo_precompile_all)
  _quillo_targets_in("${PROJECT_SOURCE_DIR}" targets)
  _quillo_trim_automoc("${targets}")
  _quillo_test_optimization("${targets}")
  _quillo_unity("${targets}")
  if(NOT QUILLO_PCH)
    return()
  endif()
  set(count 0)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^QuilloPch_")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    # A target that turns precompiled headers off (the fuzz build's -O0
    # libraries, cmake/FuzzBuild.cmake) gets none.
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(own OR reuse OR disabled)
      continue()
    endif()
    _quillo_pch_flavor(${target} flavor)
    if(flavor)
      _quillo_pch_target(${flavor} pch)
      target_precompile_headers(${target} REUSE_FROM ${pch})
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  message(STATUS "Precompiled headers: ${count} targets share them")
endfunction()
