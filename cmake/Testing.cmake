# corvane_add_test(NAME SOURCES src... [LIBS lib...] [GUI] [KERNELS] [TIMEOUT seconds])
# Builds one GoogleTest program and registers its cases with CTest.
# GUI tests run under Qt's offscreen platform, so they need no display.
# KERNELS registers the cases once for each of the engine's kernel sets,
# named after it (avx2:ParseTest.Limits), with CORVANE_KERNELS set to it; a
# set the processor cannot run refuses to start, and its cases are skipped.
# A case that runs longer than its timeout fails, so a hang ends the run
# soon; the default of a minute is four times the slowest case under the
# sanitizers. A program that needs longer gives its own, and says why.

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

function(corvane_add_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI;KERNELS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest corvane::options)
  if(ARG_GUI)
    # The window-system layer's test main makes the application object first.
    target_link_libraries(${name} PRIVATE corvane::winsys_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  # An empty ENVIRONMENT value would shift the property list and swallow
  # LABELS, so the environment is named only where there is one.
  set(properties LABELS "${name}" TIMEOUT ${ARG_TIMEOUT})
  if(ARG_GUI)
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT ARG_KERNELS)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ${properties})
    return()
  endif()
  foreach(set IN LISTS CORVANE_KERNEL_SETS)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      TEST_PREFIX "${set}:"
      PROPERTIES ${properties}
        ENVIRONMENT_MODIFICATION "CORVANE_KERNELS=set:${set}"
        SKIP_REGULAR_EXPRESSION "CORVANE_KERNELS=${set}: .*this processor runs")
  endforeach()
endfunction()
