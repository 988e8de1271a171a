# Shortens fresh builds: precompiled headers for the standard, Qt and
# GoogleTest headers, unity builds (the sources of a target compiled in
# batches) for the painting library, whose files keep their private names apart, and
# ccache when it is installed.
option(ORVANE_UNITY_BUILD "Compile the sources of some targets in batches" ON)
option(ORVANE_PRECOMPILED_HEADERS "Precompile the standard, Qt and GoogleTest headers" ON)

# ccache caches compilations that use a precompiled header only when told to
# trust the header's defines and time stamps.
find_program(ORVANE_CCACHE ccache)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER AND ORVANE_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ORVANE_CCACHE})
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(ORVANE_STD_HEADERS
  <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <string_view> <vector>)
set(ORVANE_QT_HEADERS <QApplication> <QFont> <QImage> <QPainter> <QString> <QWidget>)

# orvane_precompile(TARGET header...): the target compiles the headers once.
function(orvane_precompile target)
  if(ORVANE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# orvane_unity_build(TARGET...): the targets compile their sources in batches.
function(orvane_unity_build)
  if(ORVANE_UNITY_BUILD)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
