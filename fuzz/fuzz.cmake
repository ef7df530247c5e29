# The fuzz targets. With MUD_FUZZ (clang, see ./dev fuzz) each becomes a libFuzzer program
# fuzz_<target>; in the normal and sanitizer trees one replay program runs every target over its
# saved corpus and the shipped content it was seeded from, as a test.
file(GLOB fuzz_target_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Target.cpp)
# Objects, compiled once for every program, that link the game the way the programs of app/ do.
add_library(mud_fuzz_targets OBJECT ${fuzz_target_sources} ${CMAKE_SOURCE_DIR}/fuzz/FuzzSupport.cpp)
target_link_libraries(mud_fuzz_targets PRIVATE mud_levels)
mud_strict(mud_fuzz_targets)
if(MUD_BATCH_SOURCES)
  mud_batch(mud_fuzz_targets)
endif()
function(mud_fuzz_program name)
  add_executable(${name} ${ARGN} $<TARGET_OBJECTS:mud_fuzz_targets>)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(${name} PRIVATE mud_levels ${MUD_GAME_LINK})
  mud_link_whole(${name})
endfunction()

# Each target: its function, its corpus folder under fuzz/corpus, the content it starts from
# (comma-separated).
set(fuzz_targets
  "GameData|game_data|"
  "Preferences|preferences|"
  "LevelImage|level_image|levels/1A.png,levels/2A.png,levels/3A.png,levels/9A.png"
  "Scene|scene|scenes/FasesOficiais - 1A.json,scenes/Menu.json,scenes/base/level.json"
  "AnimationClip|animation_clip|anims"
  "SoundRecipe|sound_recipe|sounds"
  "SimScript|sim_script|levels/1A.solution,levels/3A.solution,levels/9A.solution")

foreach(entry ${fuzz_targets})
  string(REPLACE "," ";" entry "${entry}")
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 function)
  list(GET fields 1 corpus)
  list(SUBLIST fields 2 -1 seeds)
  set(inputs ${CMAKE_SOURCE_DIR}/fuzz/corpus/${corpus})
  foreach(seed ${seeds})
    list(APPEND inputs ${CMAKE_SOURCE_DIR}/content/${seed})
  endforeach()
  if(MUD_FUZZ)
    mud_fuzz_program(fuzz_${corpus} ${CMAKE_SOURCE_DIR}/fuzz/LibFuzzerEntry.cpp)
    target_compile_definitions(fuzz_${corpus} PRIVATE MUD_FUZZ_TARGET=${function})
    target_link_options(fuzz_${corpus} PRIVATE -fsanitize=fuzzer)
    # The seeds, one per line, for ./dev fuzz.
    string(REPLACE ";" "\n" seed_lines "${inputs}")
    file(WRITE ${CMAKE_BINARY_DIR}/fuzz_${corpus}.seeds "${seed_lines}\n")
  else()
    add_test(NAME fuzz_corpus_${corpus} COMMAND mud_fuzz_replay ${corpus} ${inputs})
    set_tests_properties(fuzz_corpus_${corpus} PROPERTIES ENVIRONMENT "MUD_CONTENT=${CMAKE_SOURCE_DIR}/content")
  endif()
endforeach()

if(NOT MUD_FUZZ)
  mud_fuzz_program(mud_fuzz_replay ${CMAKE_SOURCE_DIR}/fuzz/CorpusReplay.cpp)
  mud_strict(mud_fuzz_replay)
endif()
