# `cmake --install` lays out the staged tree with its start script, desktop entry and icon.
add_test(NAME system.install
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(system.install PROPERTIES TIMEOUT 120)
