# Everything the app shows or plays is embedded: assets/ under ":/", fonts under ":/fonts" and the
# hyphenation patterns under ":/patterns".
set(cache_home "$ENV{XDG_CACHE_HOME}")
if(NOT cache_home)
    set(cache_home "$ENV{HOME}/.cache")
endif()
set(PATTERNS_DIR "${cache_home}/dozudazod-uruzez/patterns" CACHE PATH "Where scripts/setup put the TeX patterns")
set(FONTS_DIR "/usr/share/fonts" CACHE PATH "Where the system's font packages lie")

set(fonts
    truetype/liberation2/LiberationSans-Regular.ttf
    truetype/liberation2/LiberationSans-Bold.ttf
    truetype/liberation2/LiberationSans-Italic.ttf
    truetype/dejavu/DejaVuSans.ttf
    truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
    opentype/jura/Jura-Bold.otf
    opentype/comic-neue/ComicNeue-Bold.otf)
list(TRANSFORM fonts PREPEND ${FONTS_DIR}/)
set(patterns hyphen.tex hyph-de-1996.tex hyph-es.tex hyph-fr.tex)
list(TRANSFORM patterns PREPEND ${PATTERNS_DIR}/)
file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

add_library(resources OBJECT ${EMPTY_SOURCE})
target_link_libraries(resources PRIVATE Qt6::Core)

# embed(target name [BASE folder] FILES file...): files below BASE keep their path, others go into ":/name".
function(embed target name)
    cmake_parse_arguments(PARSE_ARGV 2 embed "" "BASE" "FILES")
    if(NOT embed_FILES)
        return()
    endif()
    set(entries "")
    foreach(file IN LISTS embed_FILES)
        if(embed_BASE)
            file(RELATIVE_PATH alias ${embed_BASE} ${file})
        else()
            cmake_path(GET file FILENAME alias)
            set(alias ${name}/${alias})
        endif()
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/generated/${name})
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource prefix=\"/\">\n${entries}</qresource></RCC>\n")
    # Format 1 holds no time stamps, so the output is reproducible.
    add_custom_command(
        OUTPUT ${stem}.cpp
        COMMAND Qt6::rcc --format-version 1 --no-compress --name ${name} --output ${stem}.cpp ${stem}.qrc
        DEPENDS ${stem}.qrc ${embed_FILES}
        VERBATIM)
    target_sources(${target} PRIVATE ${stem}.cpp)
endfunction()

embed(resources fonts FILES ${fonts})
embed(resources patterns FILES ${patterns})
embed(resources assets BASE ${PROJECT_SOURCE_DIR}/assets FILES ${assets})
