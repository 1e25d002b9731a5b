# Installs the build tree into a fresh prefix and checks that Corvane_demo
# lands where Linux desktops look for a program, runs with the user's own
# rights, and, started without any display, says so and fails.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/Corvane_demo
  lib/corvane/libcorvane_gradient.so
  share/applications/corvane-demo.desktop
  share/metainfo/io.github.corvane.CorvaneDemo.metainfo.xml
  share/icons/hicolor/16x16/apps/corvane-demo.png
  share/icons/hicolor/32x32/apps/corvane-demo.png
  share/icons/hicolor/48x48/apps/corvane-demo.png
  share/icons/hicolor/scalable/apps/corvane-demo.svg)
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# No set-user-id or set-group-id bit.
execute_process(COMMAND stat -c %a ${PREFIX}/bin/Corvane_demo OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode MATCHES "^[0-7][0-7][0-7]$")
  message(FATAL_ERROR "Corvane_demo has the mode ${mode}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    ${PREFIX}/bin/Corvane_demo
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 20)
if(result EQUAL 0 OR NOT errors MATCHES "no display")
  message(FATAL_ERROR "Corvane_demo without a display ended with \"${result}\" and said: ${errors}")
endif()
message(STATUS "installed into ${PREFIX}; without a display: ${errors}")
