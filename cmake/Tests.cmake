enable_testing()
find_package(GTest REQUIRED)

add_precompiled_header(test_header <gmock/gmock.h> <gtest/gtest.h> <coroutine> src/platform/runtime/runtime.h)

# tests/support serves every layer; its folders rules/ and game/ serve those layers and the ones above.
add_layer(test_support FOLDERS tests/support EXCEPT tests/support/rules tests/support/game USES platform
          INCLUDES src tests HEADER test_header)
add_layer(rules_support FOLDERS tests/support/rules USES rules test_support HEADER test_header)
add_layer(game_support FOLDERS tests/support/game USES game launcher rules_support HEADER test_header)

# Each program runs as `shards` tests, side by side.
function(add_test_program name shards)
    add_layer(${name}_cases ${ARGN} HEADER test_header)
    add_program(${name} tests/main.cpp USES ${name}_cases)
    target_link_libraries(${name} PRIVATE GTest::gmock)
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}/${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}/${shard} PROPERTIES TIMEOUT 1800 COST 100
                             ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

add_test_program(platform_tests 1 FOLDERS tests/platform USES desktop test_support)
add_test_program(rules_tests 1 FOLDERS tests/foundation tests/design tests/model tests/state tests/battle/engine
                 tests/tools USES pack rules_support)
add_test_program(game_tests 6 FOLDERS tests/net tests/app tests/ui tests/battle/flow tests/features tests/devtools
                 tests/standin USES desktop game_support)
add_dependencies(game_tests thornmarch-standin)

file(CREATE_LINK ../.. ${PROJECT_BINARY_DIR}/source SYMBOLIC)

file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/scenarios/*.scenario)
foreach(scenario IN LISTS scenarios)
    add_test(NAME ${scenario} COMMAND thornmarch-drive ${PROJECT_SOURCE_DIR}/tests/${scenario})
    set_tests_properties(${scenario} PROPERTIES TIMEOUT 600)
endforeach()

# A disk that fills up, on a small one of the test's own where the system allows it.
add_test(NAME disk/full_disk COMMAND ${PROJECT_SOURCE_DIR}/tests/disk/run $<TARGET_FILE_DIR:thornmarch-drive>
                                     ${PROJECT_SOURCE_DIR}/tests/disk/full_disk.scenario)
add_test(NAME disk/read_only_cache COMMAND ${PROJECT_SOURCE_DIR}/tests/disk/run $<TARGET_FILE_DIR:thornmarch-drive>
                                           ${PROJECT_SOURCE_DIR}/tests/disk/read_only_cache.scenario)
set_tests_properties(disk/full_disk PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
set_tests_properties(disk/read_only_cache PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 ENVIRONMENT READ_ONLY_CACHE=1)

# Walks in a real window, each under its own X server. Every step waits for its effect, so they run beside the other
# tests.
foreach(walk IN ITEMS first_hour beyond_the_town new_account town_and_heroes shop_to_guild start_up_problems
                      keys_and_restart)
    add_test(NAME window/${walk} COMMAND ${PROJECT_SOURCE_DIR}/tests/window/${walk}.sh $<TARGET_FILE_DIR:thornmarch>)
    set_tests_properties(window/${walk} PROPERTIES TIMEOUT 900 LABELS window)
endforeach()
# What the client keeps resident, which the sanitizers' own bookkeeping would swamp.
if(NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
    add_test(NAME window/resident_memory COMMAND ${PROJECT_SOURCE_DIR}/tests/window/resident_memory.sh
                                                 $<TARGET_FILE_DIR:thornmarch>)
    set_tests_properties(window/resident_memory PROPERTIES TIMEOUT 900 LABELS window)
endif()
