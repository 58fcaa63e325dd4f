# Helpers shared by every folder's CMakeLists.txt.

# quorvel_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary; its cases are discovered when ctest runs.
function(quorvel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "QUORVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# quorvel_bench(<name> SOURCES <files...> LIBS <targets...>)
# One Google Benchmark binary; `make bench` builds and runs them all.
function(quorvel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY QUORVEL_BENCHES ${name})
endfunction()
