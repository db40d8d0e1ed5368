# libFuzzer harnesses (clang only). Each harness carries the sources it exercises, so
# the rest of the project need not be built with the fuzzer's instrumentation.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "CB_BUILD_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

function(cb_fuzzer name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  # Undefined behaviour stops the run, so the fuzzer records the input as a crash.
  target_compile_options(${name} PRIVATE ${CB_WARNINGS} -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()

cb_fuzzer(fuzz_csv fuzz/CsvHelperFuzz.cpp game/data/CsvHelper.cpp game/data/CatalogueCheck.cpp game/data/LevelCheck.cpp
  game/data/TableFinding.cpp game/data/LevelConfigData.cpp game/data/StuffConfigData.cpp engine/platform/FileText.cpp)
target_link_libraries(fuzz_csv PRIVATE fmt::fmt)
cb_fuzzer(fuzz_save fuzz/UserDataJsonFuzz.cpp game/data/UserDataJson.cpp game/data/DateTime.cpp)
target_link_libraries(fuzz_save PRIVATE nlohmann_json::nlohmann_json fmt::fmt)
cb_fuzzer(fuzz_scenario fuzz/ScenarioReaderFuzz.cpp tools/scenario/ScenarioReader.cpp)
target_link_libraries(fuzz_scenario PRIVATE nlohmann_json::nlohmann_json)
