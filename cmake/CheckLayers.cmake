# Checks the layer order of the tree: an `#include "..."` of a file in src/,
# engine/ or server/ may name a file of its own folder or of a folder listed
# before it in QUORVEL_LAYERS (the top CMakeLists.txt), never one listed
# after it. Prints one "file:line: ..." report per offending include and
# fails when there is any.
#
#   cmake -P cmake/CheckLayers.cmake
#   cmake -DQUORVEL_ROOT=<tree> [-DQUORVEL_LAYERS_FILE=<file>] -P cmake/CheckLayers.cmake
#
# Rules:
# - A file belongs to the longest listed folder that holds it, so a file of
#   src/data/config belongs to src/data/config, not to src/data. A file that
#   no listed folder holds is reported.
# - An include is looked up the way the compiler finds it: beside the
#   including file, then from the root (engine/...) and from src/. Generated
#   protobuf headers ("<package>/<package>.pb.h") belong to src/protocol. An
#   include found nowhere is reported, so that nothing escapes the check.
# - Only quoted includes count (angle brackets name system and library
#   headers), and only directives at the start of a line, so commented-out
#   ones do not.
cmake_minimum_required(VERSION 3.25)

if(NOT QUORVEL_ROOT)
  set(QUORVEL_ROOT "${CMAKE_CURRENT_LIST_DIR}/..")
endif()
get_filename_component(QUORVEL_ROOT "${QUORVEL_ROOT}" ABSOLUTE)
if(NOT QUORVEL_LAYERS_FILE)
  set(QUORVEL_LAYERS_FILE "${QUORVEL_ROOT}/CMakeLists.txt")
endif()
get_filename_component(QUORVEL_LAYERS_FILE "${QUORVEL_LAYERS_FILE}" ABSOLUTE)

# The layer list, read from its set() call (comments dropped first).
file(READ "${QUORVEL_LAYERS_FILE}" top)
string(REGEX REPLACE "#[^\n]*" "" top "${top}")
if(NOT top MATCHES "set\\(QUORVEL_LAYERS([^)]*)\\)")
  message(FATAL_ERROR "${QUORVEL_LAYERS_FILE} holds no set(QUORVEL_LAYERS ...)")
endif()
string(REGEX MATCHALL "[^ \t\r\n]+" layers "${CMAKE_MATCH_1}")
set(protocol_layer "src/protocol")

# The listed folder that holds the root-relative path, longest first; empty
# when none does.
function(layer_of path out)
  set(best "")
  string(LENGTH "${best}" best_length)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${layer}/" AND length GREATER best_length)
      set(best "${layer}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The root-relative path of the file an include names, or the layer of a
# generated header; empty when it is found nowhere.
function(resolve including_dir name out_path out_layer)
  set(${out_layer} "" PARENT_SCOPE)
  foreach(base IN ITEMS "${including_dir}" "${QUORVEL_ROOT}" "${QUORVEL_ROOT}/src")
    set(candidate "${base}/${name}")
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      cmake_path(NORMAL_PATH candidate)
      file(RELATIVE_PATH relative "${QUORVEL_ROOT}" "${candidate}")
      set(${out_path} "${relative}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_path} "" PARENT_SCOPE)
  if(name MATCHES "\\.pb\\.h$")
    set(${out_layer} "${protocol_layer}" PARENT_SCOPE)
  endif()
endfunction()

set(patterns)
foreach(top_folder IN ITEMS src engine server)
  foreach(extension IN ITEMS h hpp cpp cc)
    list(APPEND patterns "${QUORVEL_ROOT}/${top_folder}/*.${extension}")
  endforeach()
endforeach()
file(GLOB_RECURSE sources RELATIVE "${QUORVEL_ROOT}" ${patterns})
list(SORT sources)

set(problems 0)
foreach(source IN LISTS sources)
  layer_of("${source}" own_layer)
  if(own_layer STREQUAL "")
    message("${source}:1: no folder of QUORVEL_LAYERS holds this file")
    math(EXPR problems "${problems} + 1")
    continue()
  endif()
  list(FIND layers "${own_layer}" own_index)
  get_filename_component(source_dir "${QUORVEL_ROOT}/${source}" DIRECTORY)

  # One list element per line: the characters a CMake list treats specially
  # are masked first (no include path holds them).
  file(READ "${QUORVEL_ROOT}/${source}" text)
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    resolve("${source_dir}" "${name}" target target_layer)
    if(NOT target STREQUAL "")
      layer_of("${target}" target_layer)
      if(target_layer STREQUAL "")
        message("${source}:${line_number}: \"${name}\" is ${target}, which no folder of QUORVEL_LAYERS holds")
        math(EXPR problems "${problems} + 1")
        continue()
      endif()
    elseif(target_layer STREQUAL "")
      message("${source}:${line_number}: \"${name}\" is found neither beside the file nor from the root or src/")
      math(EXPR problems "${problems} + 1")
      continue()
    endif()
    list(FIND layers "${target_layer}" target_index)
    if(target_index GREATER own_index)
      message("${source}:${line_number}: ${own_layer} includes \"${name}\" of ${target_layer}, "
              "which stands after it in QUORVEL_LAYERS")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(problems GREATER 0)
  message(FATAL_ERROR "layer order broken: ${problems} problem(s) in ${checked} files")
endif()
message("layer order kept: ${checked} files checked against ${QUORVEL_LAYERS_FILE}")
