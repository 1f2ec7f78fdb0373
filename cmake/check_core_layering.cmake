# Fails when a file of the core (src/data, src/domain, src/model, src/platform) includes a header of
# Qt Widgets or Qt PrintSupport. The screens' toast helper in src/domain/app_utils is the one file
# there that belongs to the screens.
set(forbidden "")
foreach(dir ${FORBIDDEN_DIRS})
    if(dir MATCHES "/(QtWidgets|QtPrintSupport)$" AND IS_DIRECTORY "${dir}")
        get_filename_component(module "${dir}" NAME)
        list(APPEND forbidden "${module}")
        file(GLOB headers RELATIVE "${dir}" "${dir}/Q*")
        list(APPEND forbidden ${headers})
    endif()
endforeach()
list(REMOVE_DUPLICATES forbidden)

file(GLOB_RECURSE files
    "${ROOT}/src/data/*.h" "${ROOT}/src/data/*.cpp" "${ROOT}/src/domain/*.h" "${ROOT}/src/domain/*.cpp"
    "${ROOT}/src/model/*.h" "${ROOT}/src/model/*.cpp" "${ROOT}/src/platform/*.h" "${ROOT}/src/platform/*.cpp")
list(FILTER files EXCLUDE REGEX "/src/domain/app_utils\\.(h|cpp)$")

set(offenders "")
foreach(f ${files})
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*$" "\\1" header "${line}")
        string(REGEX REPLACE "^(QtWidgets|QtPrintSupport)/" "" bare "${header}")
        if(header MATCHES "^(QtWidgets|QtPrintSupport)(/|$)")
            list(APPEND offenders "${f}: <${header}>")
        else()
            list(FIND forbidden "${bare}" at)
            if(NOT at EQUAL -1)
                list(APPEND offenders "${f}: <${header}>")
            endif()
        endif()
    endforeach()
endforeach()
if(offenders)
    string(REPLACE ";" "\n  " text "${offenders}")
    message(FATAL_ERROR "The core includes Widgets headers:\n  ${text}")
endif()
