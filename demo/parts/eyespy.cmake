# The eye-spy scenes: tools/eyespy_art.py draws each scene from its table in
# tools/scenes/<name>.py, cuts its objects with real alpha and writes its
# document scene_<name>.qvl (packed) and its layout file (layouts/, not
# packed: each object's rectangle and a click point found in it alone); it
# also draws the key, the effect strips and the tutorial arrow. The files
# it writes come from the tables themselves (--list), so a table change
# reconfigures. Then the three fonts the item list fits its names into,
# big to small.
set(layout_dir ${generated}/layouts)
file(MAKE_DIRECTORY ${layout_dir})
file(GLOB scene_tables LIST_DIRECTORIES false ${tools}/scenes/*.py)
file(GLOB scene_strings LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/text/scene_*.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tools}/eyespy_art.py ${scene_tables})
foreach(kind packed layouts)
  execute_process(COMMAND ${QV_PYTHON3} -B ${tools}/eyespy_art.py --list ${kind} ${library_dir} ${layout_dir}
    WORKING_DIRECTORY ${tools}
    OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE listed_status)
  if(NOT listed_status EQUAL 0)
    message(FATAL_ERROR "tools/eyespy_art.py --list ${kind} failed")
  endif()
  string(REPLACE "\n" ";" eyespy_${kind} "${listed}")
endforeach()
add_custom_command(OUTPUT ${eyespy_packed} ${eyespy_layouts}
  COMMAND ${QV_PYTHON3} -B ${tools}/eyespy_art.py ${library_dir} ${layout_dir}
  DEPENDS ${tools}/eyespy_art.py ${tools}/art.py ${scene_tables} ${scene_strings}
          ${CMAKE_CURRENT_SOURCE_DIR}/fonts/latin.charset
  WORKING_DIRECTORY ${tools}
  COMMENT "Drawing the eye-spy scenes and writing their documents and layouts"
  VERBATIM)
list(APPEND library_files ${eyespy_packed})
# The layouts are read by the tests only; the packed files are made first,
# so the command runs once.
add_custom_target(demo_scene_layouts ALL DEPENDS ${eyespy_layouts})
add_dependencies(demo_scene_layouts demo_resources)

qv_demo_font(fnt_pdadobjects01 DejaVuSans-Bold 15 latin.charset --outline 24,18,30,200)
qv_demo_font(fnt_pdadobjects02 DejaVuSans-Bold 13 latin.charset --outline 24,18,30,200)
qv_demo_font(fnt_pdadobjects03 DejaVuSans-Bold 11 latin.charset --outline 24,18,30,200)
