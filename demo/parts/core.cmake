# Shared art of the environment document: the main menu's backdrop and the
# windowed-mode button.
set(core_pictures
  ${library_dir}/mainmenu_bg.jpg
  ${library_dir}/btn_windowed.png)
add_custom_command(OUTPUT ${core_pictures}
  COMMAND ${QV_PYTHON3} -B ${tools}/core_art.py ${library_dir}
  DEPENDS ${tools}/core_art.py ${tools}/art.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the shared environment pictures"
  VERBATIM)
list(APPEND library_files ${core_pictures})
