# Runs the layer check over the small tree beside this file and expects it to
# fail with exactly these reports: an upward include, an upward include of a
# generated protobuf header, a nested folder listed before the folder that
# holds it, a file outside every listed folder, an include found nowhere and
# a directive spelled with spaces. Commented-out directives and the
# allowed includes of the tree (same folder, parent path, lower layers) give
# no report.
#
#   cmake -DQUORVEL_SOURCE_DIR=<repository> -P tests/layers/CheckLayersTest.cmake
set(expected
  "src/low/Low.cpp:3: src/low includes \"pkg/pkg.pb.h\" of src/protocol, which stands after it in QUORVEL_LAYERS"
  "src/low/Low.h:4: src/low includes \"mid/Mid.h\" of src/mid, which stands after it in QUORVEL_LAYERS"
  "src/mid/nested/Nested.h:5: src/mid/nested includes \"mid/Mid.h\" of src/mid, which stands after it in QUORVEL_LAYERS"
  "src/stray/Stray.h:1: no folder of QUORVEL_LAYERS holds this file"
  "src/top/Top.h:5: \"top/Missing.h\" is found neither beside the file nor from the root or src/"
  "src/top/Top.h:6: src/top includes \"server/Server.h\" of server, which stands after it in QUORVEL_LAYERS")

set(tree "${CMAKE_CURRENT_LIST_DIR}/tree")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DQUORVEL_ROOT=${tree} -DQUORVEL_LAYERS_FILE=${tree}/Layers.txt
          -P "${QUORVEL_SOURCE_DIR}/cmake/CheckLayers.cmake"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with upward includes:\n${output}")
endif()
string(REGEX MATCHALL "[^\n]*:[0-9]+: [^\n]*" reports "${output}")
if(NOT reports STREQUAL expected)
  string(REPLACE ";" "\n" expected_text "${expected}")
  message(FATAL_ERROR "expected these reports:\n${expected_text}\ngot:\n${output}")
endif()
string(REPLACE ";" "\n" reports_text "${reports}")
message("the layer check reported each planted fault:\n${reports_text}")
