# euchre_add_x11_test: registers a test program that runs on a fresh Xvfb server of its own
# through tests/x11/run_under_xvfb.sh, on the bare server, under the openbox window manager, or
# once each. Every test it registers gets the same command, harness options and properties.
#
#   euchre_add_x11_test([BARE_XVFB <test name>]     the run on a server without a window manager
#                       [OPENBOX <test name>]       the run under openbox
#                       [HARNESS_ARGS <option>...]  more harness options (--depth N, --dpi N)
#                       [TIMEOUT <seconds>]
#                       [COST <seconds>]            about how long it runs: a parallel ctest
#                                                   starts the longest first
#                       [LABELS <label>...]
#                       [ENVIRONMENT <NAME=value>...]
#                       COMMAND <program> [<argument>...])
#
# At least one of BARE_XVFB and OPENBOX is given; each names its test in full.
function(euchre_add_x11_test)
  cmake_parse_arguments(arg "" "BARE_XVFB;OPENBOX;TIMEOUT;COST" "HARNESS_ARGS;LABELS;ENVIRONMENT;COMMAND" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_COMMAND OR NOT (arg_BARE_XVFB OR arg_OPENBOX))
    message(FATAL_ERROR "euchre_add_x11_test: give BARE_XVFB and/or OPENBOX test names and a COMMAND "
                        "(left over: ${arg_UNPARSED_ARGUMENTS})")
  endif()
  set(harness bash ${EUCHRE_SOURCE_ROOT}/tests/x11/run_under_xvfb.sh)
  foreach(run IN ITEMS BARE_XVFB OPENBOX)
    set(name ${arg_${run}})
    if(NOT name)
      continue()
    endif()
    set(window_manager)
    if(run STREQUAL "OPENBOX")
      set(window_manager --wm openbox)
    endif()
    add_test(NAME ${name} COMMAND ${harness} ${window_manager} ${arg_HARNESS_ARGS} -- ${arg_COMMAND})
    foreach(property IN ITEMS TIMEOUT COST LABELS ENVIRONMENT)
      if(DEFINED arg_${property})
        set_property(TEST ${name} PROPERTY ${property} ${arg_${property}})
      endif()
    endforeach()
  endforeach()
endfunction()
