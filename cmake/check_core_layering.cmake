# Fails when a file of the core (src/data, src/domain, src/model, src/platform) includes a header of
# Qt Widgets or Qt PrintSupport, or a file of the domain includes the data store's SQL side.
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
# The domain holds pure rules and the print services: it runs no SQL, so it reaches neither the
# SQLite layer nor the data store, the books writer or a screen's store.
file(GLOB_RECURSE domain_files "${ROOT}/src/domain/*.h" "${ROOT}/src/domain/*.cpp")
foreach(f ${domain_files})
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"data/(sqlite/|books/|stores/|database_helper)")
    foreach(line ${includes})
        list(APPEND offenders "${f}: ${line} (the domain runs no SQL)")
    endforeach()
endforeach()

if(offenders)
    string(REPLACE ";" "\n  " text "${offenders}")
    message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
