# Tests of the finished programs. They need nothing else built, so they exist in every build folder.
# Those labelled "play" are long, and `make test` runs them with the optimised programs.

add_test(NAME content COMMAND gloam-drive check content WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# A script in a steps/ folder is only ever included by others.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/play/*.play)
list(FILTER scripts EXCLUDE REGEX "/steps/")
foreach(script ${scripts})
    add_test(NAME ${script} COMMAND gloam-drive run tests/${script} --strict --content content
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${script} PROPERTIES LABELS play)
endforeach()

add_test(NAME play/two_runs COMMAND ${CMAKE_CURRENT_LIST_DIR}/play/two_runs.sh $<TARGET_FILE:gloam-drive>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(play/two_runs PROPERTIES LABELS play)

# The graphics driver and D-Bus leak as they start. A driver is unloaded by the time leaks are listed, so no
# suppression can name it.
set(ignore_leaks ENVIRONMENT LSAN_OPTIONS=detect_leaks=0)
add_test(NAME window COMMAND ${CMAKE_CURRENT_LIST_DIR}/host/window_test.sh $<TARGET_FILE:gloam>)
set_tests_properties(window PROPERTIES LABELS play ${ignore_leaks})
