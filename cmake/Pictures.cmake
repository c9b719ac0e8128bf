# Turns SVG drawings into the pictures and sheets that the game loads. docs/layouts.md gives the conventions.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Draws `svg` as `stem`.png and `stem`@2x.png.
function(melorune_draw svg stem)
    cmake_path(GET svg FILENAME name)
    add_custom_command(OUTPUT ${stem}.png ${stem}@2x.png
        COMMAND ${RSVG_CONVERT} --output ${stem}.png ${svg}
        COMMAND ${RSVG_CONVERT} --zoom 2 --output ${stem}@2x.png ${svg}
        DEPENDS ${svg} COMMENT "Drawing ${name}" VERBATIM)
endfunction()

# Packs every folder of drawings below `source` into a sheet, and appends the sheets to the list `results`.
function(melorune_sheets source scratch destination results)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.svg)
    list(TRANSFORM drawings REPLACE "/[^/]*$" "" OUTPUT_VARIABLE sheets)
    list(REMOVE_DUPLICATES sheets)
    foreach(sheet IN LISTS sheets)
        file(GLOB svgs ${source}/${sheet}/*.svg)
        set(frames)
        foreach(svg IN LISTS svgs)
            cmake_path(GET svg STEM LAST_ONLY name)
            melorune_draw(${svg} ${scratch}/sheets/${sheet}/${name})
            list(APPEND frames ${scratch}/sheets/${sheet}/${name}.png)
        endforeach()
        set(stem ${destination}/${sheet})
        add_custom_command(OUTPUT ${stem}.plist ${stem}.png ${stem}@2x.png
            COMMAND melorune-pictures ${stem}.plist ${frames}
            DEPENDS melorune-pictures ${frames} COMMENT "Packing ${sheet}" VERBATIM)
        list(APPEND ${results} ${stem}.plist)
    endforeach()
    return(PROPAGATE ${results})
endfunction()

# Makes a picture of every drawing below `source`, and appends the pictures to the list `results`.
function(melorune_pictures source scratch destination results)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.svg)
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "(\\.jpg)?\\.svg$" "" name ${drawing})
        set(format png)
        if(drawing MATCHES "\\.jpg\\.svg$")
            set(format jpg)
        endif()
        set(drawn ${scratch}/pictures/${name})
        set(stem ${destination}/${name})
        melorune_draw(${source}/${drawing} ${drawn})
        add_custom_command(OUTPUT ${stem}.${format} ${stem}@2x.${format}
            COMMAND melorune-pictures ${stem}.${format} ${drawn}.png
            DEPENDS melorune-pictures ${drawn}.png COMMENT "Finishing ${name}.${format}" VERBATIM)
        list(APPEND ${results} ${stem}.${format})
    endforeach()
    return(PROPAGATE ${results})
endfunction()

# Adds the target `name`, which builds the folders "sheets" and "pictures" of `source` into `destination`.
function(melorune_add_art name source destination)
    set(scratch ${PROJECT_BINARY_DIR}/drawn/${name})
    set(built)
    melorune_sheets(${source}/sheets ${scratch} ${destination} built)
    melorune_pictures(${source}/pictures ${scratch} ${destination} built)
    add_custom_target(${name} DEPENDS ${built})
endfunction()
