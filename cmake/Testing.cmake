# corvane_add_test(NAME SOURCES src... [LIBS lib...] [GUI])
# Builds one GoogleTest program and registers its cases with CTest.
# GUI tests run under Qt's offscreen platform, so they need no display.

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

function(corvane_add_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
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
  set(properties LABELS "${name}")
  if(ARG_GUI)
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties})
endfunction()
