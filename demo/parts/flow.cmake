# The screen flow's own data: the second scene track and the bonus-game
# track (built on the shared sound generator), and the check box of the
# leave-scene dialog.
set(flow_sounds
  ${library_dir}/music_eyespy2.wav
  ${library_dir}/music_bonusgame.wav)
add_custom_command(OUTPUT ${flow_sounds}
  COMMAND ${QV_PYTHON3} -B ${tools}/flow_sounds.py ${library_dir}
  DEPENDS ${tools}/flow_sounds.py ${tools}/make_sounds.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Synthesising the flow's music tracks"
  VERBATIM)
list(APPEND library_files ${flow_sounds})

set(flow_pictures)
foreach(state off off_over on on_over)
  list(APPEND flow_pictures ${library_dir}/check_${state}.png)
endforeach()
add_custom_command(OUTPUT ${flow_pictures}
  COMMAND ${QV_PYTHON3} -B ${tools}/flow_art.py ${library_dir}
  DEPENDS ${tools}/flow_art.py ${tools}/art.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the flow's pictures"
  VERBATIM)
list(APPEND library_files ${flow_pictures})
