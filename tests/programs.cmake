# Tests that run the programs themselves.
add_test(NAME levels_check COMMAND mudslide-levels check --content ${CMAKE_SOURCE_DIR}/content)
