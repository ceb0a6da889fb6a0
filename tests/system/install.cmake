# `cmake --install` lays out the staged tree with its start script, desktop entry and icon.
add_test(NAME system.install
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
# Each `cmake --install` of the build writes the compressed manual pages and
# changelog into the build tree before copying them: the tests that install
# it run one at a time, or one copies a page another is still writing.
set_tests_properties(system.install PROPERTIES TIMEOUT 120
                     RESOURCE_LOCK install_of_the_build)
