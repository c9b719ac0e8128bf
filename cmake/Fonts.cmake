# Links the installed font files that the font list names into the folder `destination`.
function(melorune_link_fonts list destination)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    file(READ ${list} json)
    string(REGEX MATCHALL "[A-Za-z-]+\\.tt[fc]\"[,}]" names ${json})
    list(TRANSFORM names REPLACE "\".$" "")
    list(REMOVE_DUPLICATES names)
    file(MAKE_DIRECTORY ${destination})
    foreach(name IN LISTS names)
        find_file(MELORUNE_FONT_${name} ${name} REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/noto truetype/noto truetype/roboto/unhinted truetype/roboto/unhinted/RobotoTTF)
        file(CREATE_LINK ${MELORUNE_FONT_${name}} ${destination}/${name} SYMBOLIC)
    endforeach()
endfunction()
