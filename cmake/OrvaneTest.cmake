# orvane_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib... [QT])
# Builds one GoogleTest executable and registers each of its cases with ctest.
# QT: the executable starts a QApplication before the tests run.
include(GoogleTest)

# Two small programs precompile the GoogleTest and standard headers (one with
# the Qt headers too); every test executable reuses one of them. All are
# position-independent executables, as the Qt libraries want, so that the
# headers' compile settings match.
function(orvane_add_test_pch)
  if(NOT ORVANE_PRECOMPILED_HEADERS)
    return()
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/TestPrecompiledHeaders.cpp)
  file(WRITE ${source} "// Compiles the precompiled headers of the tests.\nint main() { return 0; }\n")
  add_executable(orvane_test_pch ${source})
  target_link_libraries(orvane_test_pch PRIVATE GTest::gtest)
  target_precompile_headers(orvane_test_pch PRIVATE <gtest/gtest.h> ${ORVANE_STD_HEADERS})
  add_executable(orvane_test_qt_pch ${source})
  target_link_libraries(orvane_test_qt_pch PRIVATE GTest::gtest Qt6::Widgets)
  target_precompile_headers(orvane_test_qt_pch PRIVATE
    <gtest/gtest.h> ${ORVANE_STD_HEADERS} ${ORVANE_QT_HEADERS})
  set_target_properties(orvane_test_pch orvane_test_qt_pch PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

function(orvane_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  if(T_QT)
    add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Widgets GTest::gtest)
    set(pch orvane_test_qt_pch)
  else()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    # Tests of the Qt side are compiled with Qt's settings.
    set(pch orvane_test_pch)
    foreach(qt_library orvane_render orvane_window)
      if(qt_library IN_LIST T_LIBS)
        set(pch orvane_test_qt_pch)
      endif()
    endforeach()
  endif()
  if(ORVANE_PRECOMPILED_HEADERS)
    target_precompile_headers(${T_NAME} REUSE_FROM ${pch})
  endif()
  set_target_properties(${T_NAME} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # No unity build: test files keep helpers of the same name (Expand, Load,
  # kNoFiles) in their own anonymous namespaces.
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE
    ORVANE_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    ORVANE_BINARY="$<TARGET_FILE:orvane>"
    ORVANE_BUILD_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
