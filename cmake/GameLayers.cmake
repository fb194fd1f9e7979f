# The game's layers, bottom to top. A file's layer comes from its path: a sub-folder named after a layer
# (records/, services/, screens/, or scene/ for scene components) places its files there; any other file
# takes its folder's layer. A file may include the game's files of its own layer and of the layers below;
# the engine is below every layer. Read by the build's include check (cmake/CheckLayers.cmake) and by the
# layer targets of the top-level CMakeLists.txt.
set(BOCCE_LAYERS foundation records services screens app)

set(BOCCE_FOLDER_LAYER_foundation foundation)
set(BOCCE_FOLDER_LAYER_models records)
set(BOCCE_FOLDER_LAYER_savedata services)
set(BOCCE_FOLDER_LAYER_profile services)
set(BOCCE_FOLDER_LAYER_backend services)
set(BOCCE_FOLDER_LAYER_platform services)
set(BOCCE_FOLDER_LAYER_online services)
set(BOCCE_FOLDER_LAYER_physics services)
set(BOCCE_FOLDER_LAYER_match screens)
set(BOCCE_FOLDER_LAYER_ui screens)
set(BOCCE_FOLDER_LAYER_screens screens)
set(BOCCE_FOLDER_LAYER_app app)
set(BOCCE_GAME_FOLDERS foundation models savedata profile backend platform online physics match ui screens app)

set(BOCCE_SUBFOLDER_LAYER_records records)
set(BOCCE_SUBFOLDER_LAYER_services services)
set(BOCCE_SUBFOLDER_LAYER_screens screens)
set(BOCCE_SUBFOLDER_LAYER_scene screens)

# Folders that may use less than their layer allows: the game's own physics engine stands on the
# foundation alone, and its scene components add only the engine they wrap.
set(BOCCE_FOLDER_USES_physics foundation physics)
set(BOCCE_FOLDER_USES_physics/scene foundation physics)

# The layer of a game path relative to the source root ("profile/screens/X.h"); empty when the path is
# not the game's.
function(bocce_layer_of path out)
    string(REPLACE "/" ";" parts "${path}")
    list(LENGTH parts n)
    list(GET parts 0 folder)
    if(NOT DEFINED BOCCE_FOLDER_LAYER_${folder})
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    set(layer ${BOCCE_FOLDER_LAYER_${folder}})
    if(n GREATER 2)
        list(GET parts 1 sub)
        if(DEFINED BOCCE_SUBFOLDER_LAYER_${sub})
            set(layer ${BOCCE_SUBFOLDER_LAYER_${sub}})
        endif()
    endif()
    set(${out} ${layer} PARENT_SCOPE)
endfunction()
