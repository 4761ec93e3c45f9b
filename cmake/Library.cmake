# The meta-object compiler runs again when the list of a target's sources changes. With Ninja
# its step depends only on the files it read last time, so a newly added window class would
# get no meta-object code until the build folder is made anew: a changed list drops the step's
# time stamp instead.
function(qvr_moc_folgt_quellen name sources)
  set(liste "${CMAKE_CURRENT_BINARY_DIR}/${name}_quellen.txt")
  set(alt "")
  if(EXISTS "${liste}")
    file(READ "${liste}" alt)
  endif()
  if(NOT alt STREQUAL "${sources}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
    file(WRITE "${liste}" "${sources}")
  endif()
endfunction()

# qvr_library(<name> <dir> [QT] [SOURCES ...] [LINKS ...]): a static library made of every
# source in <dir> (not its sub-folders), or of those SOURCES names there. Globbing keeps the
# many small units from fighting over one list. QT switches on the meta-object compiler for
# window classes.
function(qvr_library name dir)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LINKS" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND "${dir}/" OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  endif()
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    # Nothing compiled yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${dir}")
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    qvr_moc_folgt_quellen(${name} "${sources}")
  endif()
  target_include_directories(${name} PUBLIC "${dir}")
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE qvr_warnings qvr_sanitizers)
endfunction()

# qvr_test(<name> <dir> [QT|QTCORE] LINKS ...): one GoogleTest program per library, made of
# the sources in <dir> (not its sub-folders) and run by CTest. QT gives the program a
# QApplication on the offscreen platform, QTCORE a QCoreApplication. A folder without tests
# yet gives no program.
function(qvr_test name dir)
  cmake_parse_arguments(ARG "QT;QTCORE" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  if(NOT sources)
    return()
  endif()
  if(ARG_QT)
    list(APPEND sources "${CMAKE_SOURCE_DIR}/tests/support/qt_test_main.cpp")
    set(main_lib Qt6::Widgets)
  elseif(ARG_QTCORE)
    list(APPEND sources "${CMAKE_SOURCE_DIR}/tests/support/qtcore_test_main.cpp")
    set(main_lib Qt6::Core)
  else()
    set(main_lib GTest::gtest_main)
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON
                        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  qvr_moc_folgt_quellen(${name} "${sources}")
  target_include_directories(${name} PRIVATE "${dir}" "${CMAKE_SOURCE_DIR}/tests/support")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest ${main_lib}
                        qvr_warnings qvr_sanitizers)
  target_compile_definitions(${name} PRIVATE QVR_BIN_DIR="${QVR_BIN_DIR}"
                             QVR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
