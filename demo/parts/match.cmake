# The match game's and the jigsaw's pictures and sounds: the screens'
# backdrops, tile backs and faces, clue pictures, the jigsaw board and its
# six pieces (small and large, cut with real alpha), and three effects.
set(match_files
  ${library_dir}/match_bg.jpg
  ${library_dir}/tile_back.png
  ${library_dir}/tile_highlight.png
  ${library_dir}/tile_select.png
  ${library_dir}/jsw_bg.jpg
  ${library_dir}/jsw_board.png
  ${library_dir}/sfx_tile.wav
  ${library_dir}/sfx_matched.wav
  ${library_dir}/sfx_levelwin.wav)
foreach(i RANGE 0 17)
  string(LENGTH "${i}" digits)
  set(n ${i})
  if(digits EQUAL 1)
    set(n 0${i})
  endif()
  list(APPEND match_files ${library_dir}/face_${n}.png)
endforeach()
foreach(i RANGE 0 19)
  string(LENGTH "${i}" digits)
  set(n ${i})
  if(digits EQUAL 1)
    set(n 0${i})
  endif()
  list(APPEND match_files ${library_dir}/clue_${n}.jpg ${library_dir}/smlclue_${n}.jpg)
endforeach()
foreach(i RANGE 0 5)
  list(APPEND match_files ${library_dir}/piece_${i}_small.png ${library_dir}/piece_${i}_large.png)
endforeach()
add_custom_command(OUTPUT ${match_files}
  COMMAND ${QV_PYTHON3} -B ${tools}/match_art.py ${library_dir}
  DEPENDS ${tools}/match_art.py ${tools}/art.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the match game's and the jigsaw's pictures"
  VERBATIM)
list(APPEND library_files ${match_files})
