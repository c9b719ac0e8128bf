# Renders the notes and the scores to MP3 files. docs/sounds.md describes both.

find_file(MELORUNE_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

# Adds the target `name`, which renders the 88 notes, and every x.score below `source` as x.mp3 at the same
# place below `assets`/res.
function(melorune_add_sounds name source assets)
    # The version file is written last, so it stands for all the notes.
    set(outputs ${assets}/res/musicsrc.json)
    add_custom_command(OUTPUT ${outputs} COMMAND melorune-sounds ${MELORUNE_SOUND_FONT} notes ${assets}
        DEPENDS melorune-sounds ${MELORUNE_SOUND_FONT} COMMENT "Rendering the notes" VERBATIM)

    file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.score)
    foreach(score IN LISTS scores)
        cmake_path(REPLACE_EXTENSION score mp3 OUTPUT_VARIABLE sound)
        set(sound ${assets}/res/${sound})
        add_custom_command(OUTPUT ${sound} COMMAND melorune-sounds ${MELORUNE_SOUND_FONT} ${source}/${score} ${sound}
            DEPENDS melorune-sounds ${MELORUNE_SOUND_FONT} ${source}/${score} COMMENT "Rendering ${score}" VERBATIM)
        list(APPEND outputs ${sound})
    endforeach()
    add_custom_target(${name} DEPENDS ${outputs})
endfunction()
