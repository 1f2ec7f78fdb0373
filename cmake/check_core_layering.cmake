# Fails when a file of the core (src/base, src/data, src/domain, src/model, src/platform) includes a
# header of Qt Widgets or Qt PrintSupport, a file of the domain includes anything of the data store,
# or a file of the error kinds includes anything of the program above them.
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
    "${ROOT}/src/base/*.h" "${ROOT}/src/base/*.cpp" "${ROOT}/src/data/*.h" "${ROOT}/src/data/*.cpp" "${ROOT}/src/domain/*.h" "${ROOT}/src/domain/*.cpp"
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
# Adds to the offenders every #include under src/<folder> of a header whose path matches `pattern`.
function(forbid_includes folder pattern reason)
    file(GLOB_RECURSE folder_files "${ROOT}/src/${folder}/*.h" "${ROOT}/src/${folder}/*.cpp")
    set(found ${offenders})
    foreach(f ${folder_files})
        file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${pattern}")
        foreach(line ${includes})
            string(STRIP "${line}" line)
            list(APPEND found "${f}: ${line} (${reason})")
        endforeach()
    endforeach()
    set(offenders ${found} PARENT_SCOPE)
endfunction()

# The domain holds pure rules and the print services: it runs no SQL and reaches nothing of the
# data store (its SQLite layer, the books writer, a screen's store, the PDF writers); what both
# share sits below them in src/base.
forbid_includes(domain "data/" "the domain includes nothing of src/data")
# The error kinds are the floor every layer stands on: they include only the toolkit.
forbid_includes(base "(data|domain|model|platform|presentation)/" "src/base includes nothing of the layers above it")

if(offenders)
    string(REPLACE ";" "\n  " text "${offenders}")
    message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
