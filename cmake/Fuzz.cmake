# Fuzz targets (tests/fuzz/Fuzz*.cpp), one per parser of outside input. With ZINTRA_FUZZ (the fuzz
# preset, clang) each is a libFuzzer binary for scripts/fuzz; otherwise, with the tests, each is a
# replay program that runs its seed inputs and its saved regressions as an ordinary test.
option(ZINTRA_FUZZ "Build the libFuzzer targets (clang)" OFF)

file(GLOB ZINTRA_FUZZ_TARGETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/Fuzz*.cpp)
set(ZINTRA_FUZZ_DIR ${PROJECT_SOURCE_DIR}/tests/fuzz)

# The folders of seed inputs per target, as scripts/fuzz reads them: "target folder..." a line,
# folders relative to the source tree.
function(zintra_fuzz_seeds target out)
  file(STRINGS ${ZINTRA_FUZZ_DIR}/seed_folders.txt lines REGEX "^${target} ")
  string(REPLACE " " ";" folders "${lines}")
  list(REMOVE_AT folders 0)
  list(TRANSFORM folders PREPEND ${PROJECT_SOURCE_DIR}/)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

if(ZINTRA_FUZZ)
  # Every library and target is instrumented; only the fuzz binaries link libFuzzer's main. Clang 14
  # cannot assemble its function-type check in coroutines under coverage ("Cannot represent a
  # difference across sections"), so that one check of UBSan is left out.
  target_compile_options(zintra_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
    -fno-omit-frame-pointer -Wno-unknown-warning-option)
  target_link_options(zintra_options INTERFACE -fsanitize=address,undefined)
  add_custom_target(zintra_fuzzers)
  foreach(source ${ZINTRA_FUZZ_TARGETS})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE zintra_game)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(zintra_fuzzers ${name})
  endforeach()
elseif(ZINTRA_TESTS)
  add_library(zintra_fuzz_replay OBJECT ${ZINTRA_FUZZ_DIR}/ReplayMain.cpp)
  target_link_libraries(zintra_fuzz_replay PRIVATE zintra_options)
  foreach(source ${ZINTRA_FUZZ_TARGETS})
    get_filename_component(name ${source} NAME_WE)
    string(REPLACE "Fuzz" "" target ${name})
    string(TOLOWER ${target} target)
    add_executable(${name}Replay ${source} $<TARGET_OBJECTS:zintra_fuzz_replay>)
    target_link_libraries(${name}Replay PRIVATE zintra_game)
    zintra_fuzz_seeds(${target} seeds)
    add_test(NAME FuzzReplay.${target} COMMAND ${name}Replay ${ZINTRA_FUZZ_DIR}/regressions/${target} ${seeds})
    set_tests_properties(FuzzReplay.${target} PROPERTIES LABELS unit)
  endforeach()
endif()
