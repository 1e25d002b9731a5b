# Installs the build tree into a fresh prefix and checks that Corvane_demo
# lands where Linux desktops look for a program, runs with the user's own
# rights, and, started where it cannot show a window, says why and fails.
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

# The desktop's caches are brought up to date where their tools are, so that
# file managers offer the program for text files at once; a staged install
# (DESTDIR) leaves them to the packager.
set(caches)
find_program(update_desktop update-desktop-database)
if(update_desktop)
  list(APPEND caches share/applications/mimeinfo.cache)
endif()
find_program(update_icons gtk-update-icon-cache)
if(update_icons)
  list(APPEND caches share/icons/hicolor/icon-theme.cache)
endif()
foreach(path IN LISTS caches)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not brought up to date: ${path}")
  endif()
endforeach()
if(update_desktop)
  file(READ ${PREFIX}/share/applications/mimeinfo.cache mime_cache)
  if(NOT mime_cache MATCHES "text/plain=[^\n]*corvane-demo.desktop")
    message(FATAL_ERROR "the desktop's cache does not offer the program for text files:\n${mime_cache}")
  endif()
endif()
set(staged ${PREFIX}-staged)
file(REMOVE_RECURSE ${staged})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${staged} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS ${staged}/usr/share/applications/corvane-demo.desktop)
  message(FATAL_ERROR "the staged install failed: ${result}")
endif()
foreach(path IN LISTS caches)
  if(EXISTS ${staged}/usr/${path})
    message(FATAL_ERROR "a staged install wrote the cache ${path}")
  endif()
endforeach()
file(REMOVE_RECURSE ${staged})

# No set-user-id or set-group-id bit.
execute_process(COMMAND stat -c %a ${PREFIX}/bin/Corvane_demo OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode MATCHES "^[0-7][0-7][0-7]$")
  message(FATAL_ERROR "Corvane_demo has the mode ${mode}")
endif()

# Without a display, with a platform that is not installed, and on Wayland
# without a Wayland display, it names what is missing and ends with status 1.
set(runtime ${PREFIX}/runtime)
file(MAKE_DIRECTORY ${runtime})
foreach(case
    "no display: DISPLAY is not set|--unset=QT_QPA_PLATFORM"
    "the Qt platform \"nosuch\" is not installed|QT_QPA_PLATFORM=nosuch"
    "no Wayland display: WAYLAND_DISPLAY is not set|QT_QPA_PLATFORM=wayland")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 expected_error)
  list(GET fields 1 setting)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET
      XDG_RUNTIME_DIR=${runtime} ${setting} ${PREFIX}/bin/Corvane_demo
    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 20)
  if(NOT result EQUAL 1 OR NOT errors MATCHES "${expected_error}")
    message(FATAL_ERROR "Corvane_demo with ${setting} ended with \"${result}\" and said: ${errors}")
  endif()
  message(STATUS "installed into ${PREFIX}; with ${setting}: ${errors}")
endforeach()
