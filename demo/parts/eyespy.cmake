# The eye-spy scenes' art: each scene's backdrop and its hidden objects cut
# with real alpha, the key, the effect strips and the tutorial arrow; and
# the three fonts the item list fits its names into, big to small.
set(eyespy_pictures
  ${library_dir}/scene_cafe_bg.jpg
  ${library_dir}/scene_bar_bg.jpg
  ${library_dir}/es_key.png
  ${library_dir}/es_hint.png
  ${library_dir}/es_found.png
  ${library_dir}/es_miss.png
  ${library_dir}/es_name.png
  ${library_dir}/es_arrow.png)
foreach(object cup saucer apple clock umbrella book hat glasses star candle heart)
  list(APPEND eyespy_pictures ${library_dir}/cafe_${object}.png)
endforeach()
foreach(object bottle glass lemon dartboard bowtie horseshoe moon fish bell coin star)
  list(APPEND eyespy_pictures ${library_dir}/bar_${object}.png)
endforeach()
add_custom_command(OUTPUT ${eyespy_pictures}
  COMMAND ${QV_PYTHON3} -B ${tools}/eyespy_art.py ${library_dir}
  DEPENDS ${tools}/eyespy_art.py ${tools}/art.py
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the eye-spy scenes"
  VERBATIM)
list(APPEND library_files ${eyespy_pictures})

qv_demo_font(fnt_pdadobjects01 DejaVuSans-Bold 15 latin.charset --outline 24,18,30,200)
qv_demo_font(fnt_pdadobjects02 DejaVuSans-Bold 13 latin.charset --outline 24,18,30,200)
qv_demo_font(fnt_pdadobjects03 DejaVuSans-Bold 11 latin.charset --outline 24,18,30,200)
