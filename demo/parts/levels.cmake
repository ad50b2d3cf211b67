# The main menu's highlights, icons and sliding picture, the scene map, the
# final level and the level-complete panel; the map's three label fonts.
set(levels_pictures)
foreach(name mm_glow_rect.png mm_icon_generic.png mm_icon_male.png
    mm_icon_female.png mm_certified.png mm_lock.png mm_anim.png map_bg.jpg
    map_pin_normal.png map_pin_hover.png map_glow.png map_glow2.png map_labelback.png
    finale_scene1.jpg finale_clock.png finale_hand.png finale_drawer.png finale_mark1.png
    finale_mark2.png finale_mark3.png finale_mark4.png finale_scene2.png finale_ticket.png
    finale_newspaper.png win_splash.png)
  list(APPEND levels_pictures ${library_dir}/${name})
endforeach()
add_custom_command(OUTPUT ${levels_pictures}
  COMMAND ${QV_PYTHON3} -B ${tools}/levels_art.py ${library_dir}
  DEPENDS ${tools}/levels_art.py ${tools}/art.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the menu, map and final level pictures"
  VERBATIM)
list(APPEND library_files ${levels_pictures})

# Hovered scene name; item counts up to 99 and from 100.
qv_demo_font(fnt_map_over DejaVuSans-Bold 16 latin.charset --colour 255,214,120 --outline 60,30,10,220)
qv_demo_font(fnt_map_large DejaVuSans-Bold 20 latin.charset --colour 255,240,200 --outline 40,20,10,220)
qv_demo_font(fnt_map_small DejaVuSans-Bold 12 latin.charset --outline 24,18,30,200)
