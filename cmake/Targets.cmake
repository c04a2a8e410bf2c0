# How every target of the project is compiled.

option(KESTRIN_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)
if(KESTRIN_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers and serve several checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(KESTRIN_COMMON_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <unordered_map> <variant> <vector>
    <QDateTime> <QImage> <QPainter> <QPainterPath> <QString> <QUrl> <QWidget>)

# Fails the configuration when a source includes a header of a layer that its target may not use.
# All layers share one include root, so the compiler alone would let that pass.
function(kestrin_check_layers target sources allowed)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include \"(runtime|maplib|calendarlib|app|demo)/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" layer "${line}")
            if(NOT layer IN_LIST allowed)
                message(FATAL_ERROR "${target} may not use ${layer}: ${source}: ${line}")
            endif()
        endforeach()
    endforeach()
endfunction()

# Makes the library kestrin_<layer> from all sources below the current folder, except a main.cpp.
# USES names the layers that it may include and links.
function(kestrin_add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    kestrin_check_layers(kestrin_${layer} "${sources}" "${layer};${arg_USES}")

    add_library(kestrin_${layer} STATIC ${sources})
    set_target_properties(kestrin_${layer} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(kestrin_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(kestrin_${layer} PRIVATE ${KESTRIN_COMMON_HEADERS})
    list(TRANSFORM arg_USES PREPEND kestrin_)
    target_link_libraries(kestrin_${layer} PUBLIC ${arg_USES})
endfunction()
