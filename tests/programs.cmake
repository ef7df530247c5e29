# Tests that run the programs themselves.
add_test(NAME levels_check COMMAND mudslide-levels check --content ${CMAKE_SOURCE_DIR}/content)
# The window tests take their pictures with the game program.
if(TARGET window_tests AND TARGET mudslide)
  add_dependencies(window_tests mudslide)
endif()
