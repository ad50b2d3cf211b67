# qv_pack_library(<target> OUTPUT <out.dll>
#                 [FILES <file>...] [NAMES <name>...]
#                 [DIRECTORY <dir>]
#                 [RESOURCES <type> <name> <file> [<type> <name> <file>...]])
#
# Packs data files into a PE library (a DLL without code) whose resources of
# type RAWDATA are the files, as the file sources read them. <target> is a
# custom target (part of ALL) that builds <out.dll> (relative to the current
# binary folder); it rebuilds when any packed file changes.
#
#   FILES      each file becomes a RAWDATA resource named by its file name
#              (without its folder); relative paths are taken from the
#              current source folder.
#   NAMES      names for FILES, one per file in the same order, instead of
#              the file names. "#<n>" makes the numeric id n.
#   DIRECTORY  every regular file directly in <dir>, named by its file name
#              (a file added to the folder is picked up at the next build).
#   RESOURCES  explicit triples for other types: <type> is written as a
#              resource-script type (RCDATA, or any word for a named type).
#
# The script is read as UTF-8. Names are stored upper-case in their ASCII
# letters (the resource compiler does so, and lookups ignore ASCII case);
# two names that differ only in case are refused. Paths and names cannot
# hold ';' (CMake lists).
# Needs x86_64-w64-mingw32-windres and -ld (Debian: binutils-mingw-w64-x86-64).

function(_qv_find_pack_tools)
  find_program(QV_WINDRES x86_64-w64-mingw32-windres)
  find_program(QV_PE_LD x86_64-w64-mingw32-ld)
  if(NOT QV_WINDRES OR NOT QV_PE_LD)
    message(FATAL_ERROR
      "Packing the resource library needs x86_64-w64-mingw32-windres and "
      "x86_64-w64-mingw32-ld; install binutils-mingw-w64-x86-64 (scripts/install-deps).")
  endif()
endfunction()

# A text as a resource-script string: backslashes and double quotes escaped.
function(_qv_rc_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\"\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(qv_pack_library target)
  cmake_parse_arguments(P "" "OUTPUT;DIRECTORY" "FILES;NAMES;RESOURCES" ${ARGN})
  if(NOT P_OUTPUT)
    message(FATAL_ERROR "qv_pack_library(${target}): OUTPUT is required")
  endif()
  _qv_find_pack_tools()

  set(types)
  set(names)
  set(paths)
  set(files ${P_FILES})
  if(P_NAMES)
    list(LENGTH P_NAMES name_count)
    list(LENGTH P_FILES file_count)
    if(NOT name_count EQUAL file_count)
      message(FATAL_ERROR "qv_pack_library(${target}): NAMES needs one name per file in FILES")
    endif()
  endif()
  set(index 0)
  foreach(file IN LISTS files)
    get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(P_NAMES)
      list(GET P_NAMES ${index} name)
    else()
      get_filename_component(name "${path}" NAME)
    endif()
    list(APPEND types RAWDATA)
    list(APPEND names "${name}")
    list(APPEND paths "${path}")
    math(EXPR index "${index} + 1")
  endforeach()
  if(P_DIRECTORY)
    get_filename_component(dir "${P_DIRECTORY}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(GLOB found LIST_DIRECTORIES false CONFIGURE_DEPENDS "${dir}/*")
    list(SORT found)
    foreach(path IN LISTS found)
      get_filename_component(name "${path}" NAME)
      list(APPEND types RAWDATA)
      list(APPEND names "${name}")
      list(APPEND paths "${path}")
    endforeach()
  endif()
  list(LENGTH P_RESOURCES triple_items)
  math(EXPR rest "${triple_items} % 3")
  if(NOT rest EQUAL 0)
    message(FATAL_ERROR "qv_pack_library(${target}): RESOURCES takes <type> <name> <file> triples")
  endif()
  while(P_RESOURCES)
    list(POP_FRONT P_RESOURCES type name file)
    if(NOT type MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      message(FATAL_ERROR "qv_pack_library(${target}): resource type '${type}' is not a word")
    endif()
    get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND types "${type}")
    list(APPEND names "${name}")
    list(APPEND paths "${path}")
  endwhile()

  # One resource per line. Adjacent strings in a resource script join into
  # one, so a LANGUAGE statement stands between entries to keep a file path
  # and the next quoted name apart.
  set(script "")
  set(seen)
  list(LENGTH paths count)
  if(count EQUAL 0)
    message(FATAL_ERROR "qv_pack_library(${target}): nothing to pack")
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET types ${i} type)
    list(GET names ${i} name)
    list(GET paths ${i} path)
    if(name STREQUAL "" OR name MATCHES "[\n\r]")
      message(FATAL_ERROR "qv_pack_library(${target}): bad resource name for ${path}")
    endif()
    if(name MATCHES "^#([0-9]+)$")
      set(rc_name "${CMAKE_MATCH_1}")
      if(rc_name GREATER 65535)
        message(FATAL_ERROR "qv_pack_library(${target}): id ${name} is above 65535")
      endif()
    else()
      _qv_rc_string(rc_name "${name}")
    endif()
    string(TOUPPER "${type} ${name}" key)
    if(key IN_LIST seen)
      message(FATAL_ERROR "qv_pack_library(${target}): two resources named '${name}' of type ${type}")
    endif()
    list(APPEND seen "${key}")
    _qv_rc_string(rc_path "${path}")
    string(APPEND script "LANGUAGE 0, 0\n${rc_name} ${type} ${rc_path}\n")
  endforeach()

  get_filename_component(output "${P_OUTPUT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${target}.pack")
  file(MAKE_DIRECTORY "${work}")
  # Rewritten only when it changes, so an unchanged list does not repack.
  file(WRITE "${work}/resources.rc.new" "${script}")
  file(COPY_FILE "${work}/resources.rc.new" "${work}/resources.rc" ONLY_IF_DIFFERENT)
  get_filename_component(output_dir "${output}" DIRECTORY)

  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
    COMMAND ${QV_WINDRES} --preprocessor=cat -c 65001 -J rc -O coff
            -i "${work}/resources.rc" -o "${work}/resources.o"
    COMMAND ${QV_PE_LD} --dll -e 0 --no-insert-timestamp -o "${output}" "${work}/resources.o"
    DEPENDS "${work}/resources.rc" ${paths}
    COMMENT "Packing ${count} resources into ${output}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()
