# How the project's targets are declared. Every library, program, test and
# benchmark goes through one of these functions (the few that are declared
# otherwise call luach_settings), which set what all of them share: the C++
# level, the warnings, the floating-point settings and the sanitizers.
# Nothing is set for the whole directory tree.
#
#   luach_library(NAME SOURCES file... [USES lib...] [PRIVATE_USES lib...])
#     A library of the folder it is declared in. Its include root holds only a
#     link to its own folder, so `#include "FOLDER/x.h"` works in the library and
#     in whatever links it, and a library sees no folder but its own and those
#     it USES: an include the wrong way fails to build.
#   luach_executable(NAME SOURCES file... [USES lib...])
#     A program, test or benchmark.

# Single precision results must not depend on the compiler fusing a multiply
# and an add, so contraction is off everywhere.
function(luach_settings target)
  set_target_properties(${target} PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off
                                           $<$<BOOL:${LUACH_WERROR}>:-Werror>)
  if(LUACH_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# luach_library and luach_executable, told apart by `kind`.
function(luach_target kind name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES;PRIVATE_USES")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES)
    message(FATAL_ERROR "luach_${kind}(${name}): SOURCES, USES and PRIVATE_USES only, and some SOURCES")
  endif()
  if(kind STREQUAL "executable")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_PRIVATE_USES})
  else()
    add_library(${name} ${arg_SOURCES})
    # A section per function, so that the programs' link can gather the code a
    # run uses in one place (programs/CMakeLists.txt).
    target_compile_options(${name} PRIVATE -ffunction-sections)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE_USES})
  endif()
  luach_settings(${name})
endfunction()

function(luach_library name)
  luach_target(library ${name} ${ARGN})
endfunction()

function(luach_executable name)
  luach_target(executable ${name} ${ARGN})
endfunction()
