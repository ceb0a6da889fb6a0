# A document that the desktop's opener cannot open shows the failure message
# in the real program under Xvfb.
add_test(NAME system.document_failure
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/document_failure.sh $<TARGET_FILE:Brismar>)
set_tests_properties(system.document_failure PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
