# What the fuzz build (QUILLO_FUZZ, clang) compiles how. Every library keeps
# AddressSanitizer and UndefinedBehaviorSanitizer; what differs is where the
# coverage counters go and how much the optimisers run. CI's build is a fuzz
# build with the tests in it (.ci/run): the test programs link the same
# sanitized libraries, and their own code is compiled without the sanitizers
# (QUILLO_TEST_CODE in cmake/BuildSpeed.cmake).
#
# Most of the fuzz build's time goes to compiling the sanitized libraries at
# -O1, and -O0 halves it, but at -O0 the targets run a third to a fifth as
# many inputs in the same time (the uninstrumented code is slower and every
# comparison it no longer folds away calls into libFuzzer). So the libraries
# the targets run stay at -O1 with coverage, and only those below are lighter.

# Libraries that the fuzz programs link but that no fuzz target runs: the
# window playing Word, its forms, dialogs, page layout and drawing. They come in
# through the reference libraries' dependencies and are compiled at -O0
# without coverage counters: code never run gains nothing from either, and a
# target that starts to run them still has every sanitizer check there. A
# library whose code a target comes to run belongs in neither list: remove it
# here (a run with -print_coverage=1 lists what each target reaches).
set(QUILLO_FUZZ_UNRUN_LIBRARIES QuilloHost QuilloForms QuilloDialogs QuilloWordLayout QuilloGraphics)

# Compiles each of `targets` at -O0, and without coverage counters unless
# `keep_coverage` is set. The shared precompiled headers were built with the
# -O1 options, which clang requires a unit using them to match, so these
# libraries compile without them (at -O0 a precompiled header saves little).
function(_quillo_fuzz_lighten targets keep_coverage)
  foreach(target IN LISTS targets)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "FuzzBuild.cmake names ${target}, which is no target of the build")
    endif()
    target_compile_options(${target} PRIVATE -O0)
    if(NOT keep_coverage)
      target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
    set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()

# Called once every target exists, before quillo_precompile_all().
function(quillo_fuzz_tune)
  if(NOT QUILLO_FUZZ)
    return()
  endif()
  _quillo_fuzz_lighten("${QUILLO_FUZZ_UNRUN_LIBRARIES}" OFF)
endfunction()
