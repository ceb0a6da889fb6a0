# Brismar allows one running copy per user: two real processes hand over.
add_test(NAME system.brismar_single_instance
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/single_instance.sh $<TARGET_FILE:Brismar>)
set_tests_properties(system.brismar_single_instance PROPERTIES TIMEOUT 120)
