# The default library: its text (Qt-free) and, with Qt Gui, its glyphs.
add_executable(defaultlibrary_text_tests defaultlibrary_text_test.cpp library_samples.cpp)
target_link_libraries(defaultlibrary_text_tests PRIVATE painter_defaulttext GTest::gtest_main)
gtest_discover_tests(defaultlibrary_text_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120)

add_executable(defaultlibrary_command_tests defaultlibrary_command_test.cpp)
target_link_libraries(defaultlibrary_command_tests PRIVATE painter_defaulttext GTest::gtest_main)
target_include_directories(defaultlibrary_command_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../support)
target_compile_definitions(defaultlibrary_command_tests PRIVATE ZOLTC_PATH="$<TARGET_FILE:zoltc>")
add_dependencies(defaultlibrary_command_tests zoltc)
gtest_discover_tests(defaultlibrary_command_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120)

if(TARGET painter_defaultlibrary)
  add_executable(defaultlibrary_glyph_tests defaultlibrary_glyph_test.cpp)
  target_link_libraries(defaultlibrary_glyph_tests PRIVATE painter_defaultlibrary GTest::gtest_main)
  gtest_discover_tests(defaultlibrary_glyph_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120)
endif()

# The default programs at work on the painter's workbench (offscreen).
if(TARGET painter_workbench)
  add_executable(defaultlibrary_programs_tests defaultlibrary_programs_test.cpp gui_test_main.cpp)
  target_link_libraries(defaultlibrary_programs_tests PRIVATE painter_workbench painter_defaulttext GTest::gtest)
  gtest_discover_tests(defaultlibrary_programs_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
