# The installed AppStream metainfo validates and names what the install lays out.
add_test(NAME system.metainfo
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/metainfo.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(system.metainfo PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
                     RESOURCE_LOCK install_of_the_build)
