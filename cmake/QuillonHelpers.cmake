# quillon_library(NAME SOURCES... DEPS ...): one static library per source folder.
# Headers are included by their path from the project root ("image/pdf_image.h").
function(quillon_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# quillon_add_subfolders(): adds every folder below the current one that has a CMakeLists.txt, for
# the trees whose folders follow the subsystems (the benchmarks, the fuzz targets).
function(quillon_add_subfolders)
  file(GLOB folders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(folder ${folders})
    if(EXISTS ${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# quillon_test(NAME SOURCES... DEPS ...): a GoogleTest program whose cases CTest runs one
# process each, so that cases run in parallel and each starts with a clean process state.
function(quillon_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quillon_test_support GTest::gtest GTest::gmock)
  quillon_loads_drivers(${name})
  set(properties ENVIRONMENT "QUILLON_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  # The tests of a real X server share its one display, and with it the keyboard focus.
  if("xvfb" IN_LIST ARG_LABELS)
    list(APPEND properties RESOURCE_LOCK x_display)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()

# quillon_embed_text(OUTPUT FUNCTION FILES...): generates OUTPUT, a source whose function
# FUNCTION returns the files' texts one after the other, each headed by a #line line naming it
# (cmake/EmbedText.cmake), as resources are linked into a module.
function(quillon_embed_text output function)
  string(JOIN "|" inputs ${ARGN})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUTS=${inputs} -DROOT=${PROJECT_SOURCE_DIR} -DOUTPUT=${output}
            -DFUNCTION=${function} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    VERBATIM)
endfunction()

# quillon_loads_drivers(TARGET): a program that may load the print system's driver (CUPS.DRV,
# platform/printer), which calls the platform's procedures of the program that loads it: the
# program exports its symbols, and the driver is built beside it.
function(quillon_loads_drivers target)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  add_dependencies(${target} quillon_cups_driver)
endfunction()
