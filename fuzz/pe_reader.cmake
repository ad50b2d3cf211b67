# Seeds packed at build time: the test fixture's library.
set(_pe_seed_data ${PROJECT_SOURCE_DIR}/tests/sources/data)
qv_pack_library(fuzz_pe_reader_seeds OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/seeds/pe_reader/fixture.dll
  FILES ${_pe_seed_data}/hello.txt ${_pe_seed_data}/stream.txt ${_pe_seed_data}/empty.bin
        ${_pe_seed_data}/numbered.txt
  NAMES hello.txt stream.txt empty.bin "#123"
  RESOURCES RCDATA other.txt ${_pe_seed_data}/other.txt
            MYTYPE other.txt ${_pe_seed_data}/other.txt)
add_dependencies(fuzz_pe_reader fuzz_pe_reader_seeds)
list(APPEND QV_FUZZ_SEEDS_pe_reader ${CMAKE_CURRENT_BINARY_DIR}/seeds/pe_reader)
