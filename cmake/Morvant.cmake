# The scripts build in unity mode (CMAKE_UNITY_BUILD, batch size 0): the sources of a target are compiled as one
# translation unit, so that the library and GoogleTest headers are parsed once per target. Names in a file's
# anonymous namespace then meet those of every other file of its folder. A file whose helpers share a name with
# another file's is listed after SEPARATE in its folder's CMakeLists.txt and compiled on its own.
function(morvant_compile_separately)
  foreach(file ${ARGN})
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# One static library per source folder: every .cpp in the folder belongs to it. A folder that has no
# sources yet is an interface library, so dependants can already name it.
function(morvant_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SEPARATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    morvant_compile_separately(${ARG_SEPARATE})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# In a Release build the tests' own code (the expanded test macros, fixtures and helpers) is compiled at -O1:
# optimising the harness fully took most of the Release build's time and tests nothing more. The libraries and
# programs under test keep the release flags.
function(morvant_test_optimisation target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
endfunction()

# One test executable per test folder: every .cpp in the folder, linked with GoogleTest's main.
function(morvant_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;SEPARATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  morvant_compile_separately(${ARG_SEPARATE})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  morvant_test_optimisation(${name})
  target_compile_definitions(${name} PRIVATE
    MORVANT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MORVANT_BINARY_DIR="${PROJECT_BINARY_DIR}"
    MORVANT_UBL_XSD_DIR="${PROJECT_SOURCE_DIR}/third_party/ubl/xsdrt"
    MORVANT_UBL_SCHEMATRON="${PROJECT_SOURCE_DIR}/third_party/ubl/schematron/UBL-TR-EInvoice-Schematron.xsl")
  # ctest runs each GoogleTest suite of the program as one test, in the program's build folder, through the
  # suite runner (tests/support/suite-runner).
  add_dependencies(${name} morvant-suite-runner)
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  file(GENERATE OUTPUT ${suites} CONTENT "set(MORVANT_TEST_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(MORVANT_TEST_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(MORVANT_SUITE_RUNNER [==[$<TARGET_FILE:morvant-suite-runner>]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${suites})
endfunction()

# Benchmarks are built with the tree but are not part of ctest.
function(morvant_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT MORVANT_BUILD_BENCHMARKS)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE MORVANT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Adds every child folder that has a CMakeLists.txt, the named ones first, so new folders need no edit here.
function(morvant_add_subdirectories)
  foreach(first ${ARGN})
    add_subdirectory(${first})
  endforeach()
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    get_filename_component(leaf ${child} NAME)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt AND NOT leaf IN_LIST ARGN)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# An integrator adapter: a library like any other whose adapter classes register themselves by name when the
# program starts, so every program that links the adapters takes each library whole.
function(morvant_adapter name)
  morvant_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MORVANT_ADAPTER_LIBRARIES ${name})
endfunction()

# Links every adapter library into target, whole, so their registrations are kept.
function(morvant_link_adapters target)
  get_property(adapters GLOBAL PROPERTY MORVANT_ADAPTER_LIBRARIES)
  if(adapters)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${adapters}>")
  endif()
endfunction()

# The files of every executable target defined in `dir` and below it, as generator expressions.
function(morvant_program_files out dir)
  set(files "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND files "$<TARGET_FILE:${target}>")
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    morvant_program_files(below ${child})
    list(APPEND files ${below})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
