# The side panel, the pause screen and their dialogs: the panel's pictures
# and sounds, the time-warning specials, and the panel, clock and points
# fonts.
set(hud_files
  ${library_dir}/pda_bg.png
  ${library_dir}/pda_keybar.png
  ${library_dir}/pda_keyfull.png
  ${library_dir}/pda_smallkey.png
  ${library_dir}/pda_animkey.png
  ${library_dir}/pda_animrank.png
  ${library_dir}/pda_matchempty.png
  ${library_dir}/pause_panel.png
  ${library_dir}/sfx_rankup.wav
  ${library_dir}/sfx_keybonus.wav
  ${library_dir}/sfx_padlock.wav
  ${library_dir}/sfx_penalty.wav
  ${library_dir}/sfx_warn1.wav
  ${library_dir}/sfx_warn2.wav
  ${library_dir}/sfx_warn4.wav)
foreach(state normal hover pushed disabled)
  list(APPEND hud_files ${library_dir}/pda_btn_${state}.png)
endforeach()
add_custom_command(OUTPUT ${hud_files}
  COMMAND ${QV_PYTHON3} -B ${tools}/hud_art.py ${library_dir}
  DEPENDS ${tools}/hud_art.py ${tools}/art.py ${tools}/make_sounds.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the side panel's pictures and sounds"
  VERBATIM)
list(APPEND library_files ${hud_files})
qv_demo_font(fnt_pda DejaVuSans 13 latin.charset --colour 240,232,214)
qv_demo_font(fnt_clock DejaVuSans-Bold 20 latin.charset --colour 250,230,170 --outline 24,18,30,220)
qv_demo_font(fnt_pdaclock DejaVuSans-Bold 15 latin.charset --colour 250,230,170 --outline 24,18,30,220)
qv_demo_font(fnt_points DejaVuSans-Bold 18 latin.charset --colour 255,214,90 --outline 40,20,10,230)
