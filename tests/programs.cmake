# Tests that run the programs themselves.
add_test(NAME levels_check COMMAND mudslide-levels check --content ${CMAKE_SOURCE_DIR}/content)
# The developers' debug lines stay off the console unless asked for with --verbose.
set_tests_properties(levels_check PROPERTIES FAIL_REGULAR_EXPRESSION "\\[debug\\]")
# levels_check above checks the whole catalogue; one named level is enough to show the lines.
add_test(NAME levels_check_verbose COMMAND mudslide-levels check 1A --verbose --content ${CMAKE_SOURCE_DIR}/content)
set_tests_properties(levels_check_verbose PROPERTIES
  PASS_REGULAR_EXPRESSION "\\[debug\\] Estou salvando em: .*1A ok.*1 level checked|1A ok.*1 level checked.*\\[debug\\] Estou salvando em: ")
add_test(NAME sim_quiet COMMAND mudslide-sim --scene "FasesOficiais - 1A" --content ${CMAKE_SOURCE_DIR}/content)
set_tests_properties(sim_quiet PROPERTIES FAIL_REGULAR_EXPRESSION "\\[debug\\]")
add_test(NAME sim_verbose COMMAND mudslide-sim --verbose --scene "FasesOficiais - 1A" --content ${CMAKE_SOURCE_DIR}/content)
set_tests_properties(sim_verbose PROPERTIES
  PASS_REGULAR_EXPRESSION "\\[debug\\] Estou salvando em: .*\"scene\":\"FasesOficiais - 1A\"|\"scene\":\"FasesOficiais - 1A\".*\\[debug\\] Estou salvando em: ")
# The window tests take their pictures with the game program.
if(TARGET window_tests AND TARGET mudslide)
  add_dependencies(window_tests mudslide)
endif()
# The simulator's tests run the simulator program too, and install all three.
if(TARGET sim_tests)
  add_dependencies(sim_tests ${MUD_PROGRAMS})
endif()
# Without a scene the simulator starts where the game does: at the logo.
add_test(NAME sim_starts_with_the_logo COMMAND mudslide-sim --content ${CMAKE_SOURCE_DIR}/content)
set_tests_properties(sim_starts_with_the_logo PROPERTIES PASS_REGULAR_EXPRESSION "\"scene\":\"Logo\"")
# --hard plays hard mode: the second path saw of 11C is out, and the normal mode's way through dies.
add_test(NAME sim_hard COMMAND mudslide-sim --hard --scene "FasesOficiais - 11C" --swipes "wait:0.2 R D L U" --content ${CMAKE_SOURCE_DIR}/content)
set_tests_properties(sim_hard PROPERTIES PASS_REGULAR_EXPRESSION "\"dead\":true")
