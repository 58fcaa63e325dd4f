# Helpers shared by every folder's CMakeLists.txt.

# quorvel_warnings(<target>...)
# The house's warning flags for the target's own sources; with QUORVEL_WERROR
# every warning is an error. Every library, executable, test and benchmark
# target goes through here (quorvel_test and quorvel_bench call it);
# quorvel_check_warnings() reports a target that does not.
function(quorvel_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow $<$<BOOL:${QUORVEL_WERROR}>:-Werror>)
    set_property(TARGET ${target} PROPERTY QUORVEL_WARNINGS ON)
  endforeach()
endfunction()

# quorvel_warnings_exempt(<target>...)
# A target of generated code that is compiled as it comes (protoc's output).
function(quorvel_warnings_exempt)
  foreach(target IN LISTS ARGN)
    set_property(TARGET ${target} PROPERTY QUORVEL_WARNINGS EXEMPT)
  endforeach()
endfunction()

# Every compiled target of the directory and the ones below it.
function(quorvel_collect_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quorvel_collect_targets("${subdir}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# quorvel_check_warnings()
# Called once at the end of the top CMakeLists.txt: names every compiled
# target that neither quorvel_warnings nor quorvel_warnings_exempt saw; an
# error with QUORVEL_WERROR, a warning otherwise.
function(quorvel_check_warnings)
  quorvel_collect_targets("${CMAKE_SOURCE_DIR}" targets)
  set(missing)
  foreach(target IN LISTS targets)
    get_property(type TARGET ${target} PROPERTY TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      get_property(flagged TARGET ${target} PROPERTY QUORVEL_WARNINGS SET)
      if(NOT flagged)
        list(APPEND missing ${target})
      endif()
    endif()
  endforeach()
  if(missing)
    set(mode WARNING)
    if(QUORVEL_WERROR)
      set(mode FATAL_ERROR)
    endif()
    list(JOIN missing ", " names)
    message(${mode} "targets without quorvel_warnings(): ${names}")
  endif()
endfunction()

# quorvel_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary; its cases are discovered when ctest runs.
function(quorvel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  quorvel_warnings(${name})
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
  quorvel_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY QUORVEL_BENCHES ${name})
endfunction()
