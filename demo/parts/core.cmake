# Shared art of the environment document: the main menu's backdrop, the
# windowed-mode button, the nine dialog frame pieces and the four states of
# the dialog button.
set(core_pictures
  ${library_dir}/mainmenu_bg.jpg
  ${library_dir}/btn_windowed.png)
foreach(piece tleft tmid tright left mid right bleft bmid bright)
  list(APPEND core_pictures ${library_dir}/diag_${piece}.png)
endforeach()
foreach(state normal hover pushed disabled)
  list(APPEND core_pictures ${library_dir}/btn_${state}.png)
endforeach()
add_custom_command(OUTPUT ${core_pictures}
  COMMAND ${QV_PYTHON3} -B ${tools}/core_art.py ${library_dir}
  DEPENDS ${tools}/core_art.py ${tools}/art.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the shared environment pictures"
  VERBATIM)
list(APPEND library_files ${core_pictures})
