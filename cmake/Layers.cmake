# What every target of the project compiles with, and the precompiled header that they share.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(common INTERFACE Qt6::Core Qt6::Gui PkgConfig::Pugixml)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/generated/empty.cpp)

set(PRECOMPILED_HEADERS
    <QByteArray> <QColor> <QDateTime> <QDebug> <QHash> <QImage> <QMap> <QPainter> <QRectF> <QString> <QStringList>
    <QTransform> <QUrl> <QVariant> <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span>
    <stdexcept> <unordered_map> <variant> <vector>)

add_library(precompiled OBJECT ${EMPTY_SOURCE})
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})

# Sets `result` to the C++ files in and below the given folders, without those that an earlier call took.
function(claim_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    get_property(claimed GLOBAL PROPERTY CLAIMED_SOURCES)
    list(REMOVE_ITEM sources "" ${claimed})
    set_property(GLOBAL APPEND PROPERTY CLAIMED_SOURCES ${sources})
    set(${result} ${sources} ${EMPTY_SOURCE} PARENT_SCOPE)
endfunction()

# add_layer(name FOLDERS folder... [ON lower-layer...] [USES library...])
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ON;USES")
    claim_sources(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${layer_ON} PRIVATE ${layer_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
