# The name entry, the players list and the high-score table: gender icons,
# the table's arrow buttons, the caret, the list's highlight and the
# table's font.
set(textentry_pictures
  ${library_dir}/hs_maleic.png
  ${library_dir}/hs_femaleic.png
  ${library_dir}/hs_genic.png
  ${library_dir}/te_caret.png
  ${library_dir}/te_highlight.png)
foreach(state normal hover pushed disabled)
  list(APPEND textentry_pictures ${library_dir}/hs_up_${state}.png ${library_dir}/hs_down_${state}.png)
endforeach()
add_custom_command(OUTPUT ${textentry_pictures}
  COMMAND ${QV_PYTHON3} -B ${tools}/textentry_art.py ${library_dir}
  DEPENDS ${tools}/textentry_art.py ${tools}/art.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the name entry, players list and high-score pictures"
  VERBATIM)
list(APPEND library_files ${textentry_pictures})
qv_demo_font(fnt_hscore DejaVuSans 14 latin.charset --colour 250,236,200)
