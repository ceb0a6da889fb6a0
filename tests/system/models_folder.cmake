# The staged folder Arxius_models holds every document and picture the programs open.
add_test(NAME system.models_folder
         COMMAND ${CMAKE_COMMAND} -DMODELS=${TULVENES_STAGE_MODELS}
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_models_folder.cmake)
