# A folder is a target: these functions take the sources of the current folder and of those below it.

# Includes are written from src/, and from the project's root for sandbox/, tests/ and bench/.
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

set(COMMON_HEADERS
    <algorithm> <array> <functional> <map> <memory> <optional> <span> <unordered_map> <variant> <vector>
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateTime> <QDialog> <QFile> <QHash> <QKeyEvent> <QLabel>
    <QLineEdit> <QMenu> <QPainter> <QPointer> <QPushButton> <QTableView> <QTcpSocket> <QTimer>)

function(add_precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Network ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${arg_HEADERS})

    # The compiled header is large and holds its own path, so ccache is given this description to hash in its place.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${COMMON_HEADERS} ${arg_HEADERS} ${Qt6_VERSION} ${GTest_VERSION}")
endfunction()

add_precompiled_headers(qt_headers)

function(configure_target name headers)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # moc runs again only for the files that it knew the last time, so it would miss one that a glob has just found.
    get_target_property(sources ${name} SOURCES)
    if(NOT sources STREQUAL "${${name}_KNOWN_SOURCES}")
        set(${name}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::Network ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${headers})
endfunction()

# add_layer(NAME LINK libraries... [EXCLUDE files...]): a static library.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h *.cpp *.qrc)
    list(REMOVE_ITEM sources ${arg_EXCLUDE} "")
    add_library(${name} STATIC ${sources})
    configure_target(${name} qt_headers ${arg_LINK})
endfunction()

# add_plugin(NAME LINK libraries... EXPORTS functions...): a loadable library made of entry_points.cpp and its layers,
# which exports the named functions and nothing else.
function(add_plugin name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;EXPORTS")
    add_library(${name} MODULE entry_points.cpp)
    configure_target(${name} qt_headers ${arg_LINK})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${arg_EXPORTS}; local: *; };\n")
    target_link_options(${name} PRIVATE LINKER:--version-script=${script})
    if(NOT SANITIZERS) # Their runtime is in the program.
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "" LINK_DEPENDS ${script})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(add_all_subdirectories)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
