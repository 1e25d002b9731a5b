# Compiler settings shared by every target. Each target links corvane::options,
# so no file of the project escapes the warnings or the sanitizers.

option(CORVANE_WERROR "Treat compiler warnings as errors" OFF)
# ON: AddressSanitizer and UndefinedBehaviorSanitizer; thread: ThreadSanitizer, which goes with neither.
option(CORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (ON) or ThreadSanitizer (thread)" OFF)

add_library(corvane_warnings INTERFACE)
target_compile_options(corvane_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  -Wconversion -Wsign-conversion -Wformat=2 -Wdouble-promotion
  $<$<BOOL:${CORVANE_WERROR}>:-Werror>)
# GCC's own checks, which clang does not know.
include(CheckCXXCompilerFlag)
foreach(_flag -Wduplicated-cond -Wlogical-op -Wuseless-cast)
  string(MAKE_C_IDENTIFIER "CORVANE_HAS${_flag}" _var)
  check_cxx_compiler_flag(${_flag} ${_var})
  if(${_var})
    target_compile_options(corvane_warnings INTERFACE ${_flag})
  endif()
endforeach()

add_library(corvane_sanitizers INTERFACE)
if(CORVANE_SANITIZE STREQUAL "thread")
  set(_corvane_san_flags -fsanitize=thread -fno-omit-frame-pointer)
  target_compile_options(corvane_sanitizers INTERFACE ${_corvane_san_flags})
  target_link_options(corvane_sanitizers INTERFACE ${_corvane_san_flags})
elseif(CORVANE_SANITIZE OR CORVANE_FUZZ)
  set(_corvane_san_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(corvane_sanitizers INTERFACE ${_corvane_san_flags})
  target_link_options(corvane_sanitizers INTERFACE ${_corvane_san_flags})
endif()
if(CORVANE_FUZZ)
  # Every library then carries the fuzzers' coverage instrumentation, so the
  # fuzzers link them as they are; only the fuzzers link libFuzzer itself.
  target_compile_options(corvane_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(corvane_options INTERFACE)
target_link_libraries(corvane_options INTERFACE corvane_warnings corvane_sanitizers)
add_library(corvane::options ALIAS corvane_options)
