# Helpers that keep the per-folder CMake files short. Sources are globbed per folder
# (not recursively), so adding a file needs no CMake edit.

function(_mivo_glob out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The parts loaded on first use (the print system, the spreadsheet writer) are found beside the
# executable, as beside the programs: a link to each beside a test or bench program.
function(_mivo_parts_beside name)
  foreach(part mivo_print mivo_xlsx)
    if(TARGET ${part})
      add_dependencies(${name} ${part})
      add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${part}>
                $<TARGET_FILE_DIR:${name}>/$<TARGET_FILE_NAME:${part}>)
    endif()
  endforeach()
endfunction()

# mivo_library(name DIRS dir... [DEPS lib...] [PRIVATE_DEPS lib...])
function(mivo_library name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  _mivo_glob(srcs ${A_DIRS})
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# mivo_program(name DIRS dir... [DEPS lib...]): an executable of the suite, built into the program folder.
function(mivo_program name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  _mivo_glob(srcs ${A_DIRS})
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MIVO_SUITE_DIR})
endfunction()

# mivo_test(name DIRS dir... [DEPS lib...]): one GoogleTest executable; each test case runs
# as its own CTest test in a fresh machine root (see tests/support/test_main.cpp).
function(mivo_test name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  _mivo_glob(srcs ${A_DIRS})
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} mivo_test_main GTest::gtest)
  # Test sources are compiled without optimisation: they are most of the build, and the code
  # they test comes optimised from its libraries.
  target_compile_options(${name} PRIVATE -O0)
  target_compile_definitions(${name} PRIVATE
    MIVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MIVO_SUITE_DIR="${MIVO_SUITE_DIR}")
  _mivo_parts_beside(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# mivo_bench(name SOURCES file... [DEPS lib...]): a program under bench/ that prints figures.
function(mivo_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
