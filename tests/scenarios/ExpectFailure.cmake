# Plays SCENARIO with DRIVER and passes when the driver exits with 1 (a check
# failed or a line could not run) and its output holds every line that the
# scenario's "#> " comments give, in that order.
execute_process(COMMAND ${DRIVER} ${SCENARIO}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
message("${output}${errors}")
if(NOT status EQUAL 1)
    message(FATAL_ERROR "zeb-script exited with ${status}, not 1")
endif()
file(STRINGS ${SCENARIO} wanted REGEX "^#> ")
set(rest "${output}")
foreach(line IN LISTS wanted)
    string(SUBSTRING "${line}" 3 -1 text)
    string(FIND "${rest}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "missing from the output (in this order): ${text}")
    endif()
    string(LENGTH "${text}" length)
    math(EXPR next "${at} + ${length}")
    string(SUBSTRING "${rest}" ${next} -1 rest)
endforeach()
