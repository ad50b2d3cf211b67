# The players, new-player and options dialogs: check boxes, the volume
# slider, the players list's highlight, gender icons and scroll buttons,
# the name field with its caret, and the dialog-data font every profile
# file names ("fnt_dialogdata01", glyphs from '!' in code order).
set(players_pictures
  ${library_dir}/players_slider_back.png
  ${library_dir}/players_highlight.png
  ${library_dir}/players_caret.png
  ${library_dir}/players_field.png)
foreach(state off offover onover on)
  list(APPEND players_pictures ${library_dir}/players_check_${state}.png)
endforeach()
foreach(knob nob nobover nobtrack)
  list(APPEND players_pictures ${library_dir}/players_slider_${knob}.png)
endforeach()
foreach(kind generic male female)
  list(APPEND players_pictures ${library_dir}/players_icon_${kind}.png)
endforeach()
foreach(way up down)
  foreach(state normal hover pushed disabled)
    list(APPEND players_pictures ${library_dir}/players_${way}_${state}.png)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${players_pictures}
  COMMAND ${QV_PYTHON3} -B ${tools}/players_art.py ${library_dir}
  DEPENDS ${tools}/players_art.py ${tools}/art.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the players and options dialogs' pictures"
  VERBATIM)
list(APPEND library_files ${players_pictures})
qv_demo_font(fnt_dialogdata01 DejaVuSans-Bold 13 dialogdata.charset --outline 24,18,30,200)
