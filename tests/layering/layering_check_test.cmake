# The layering check over small trees of its own: each include below that runs against the layers
# fails the check, which names the file and the include; the includes the layers allow pass.
# Run as: cmake -DCHECK=<check_core_layering.cmake> -DWORK=<scratch folder> -P layering_check_test.cmake

# Writes the files of `pairs` ("path|include" each) under a fresh tree and runs the check on it.
function(run_check name pairs result_var output_var)
    set(root "${WORK}/${name}")
    file(REMOVE_RECURSE "${root}")
    foreach(pair ${pairs})
        string(REPLACE "|" ";" parts "${pair}")
        list(GET parts 0 path)
        list(GET parts 1 header)
        file(WRITE "${root}/${path}" "#include \"${header}\"\n")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFORBIDDEN_DIRS= -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result_var} ${result} PARENT_SCOPE)
    set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures "")

# Each of these runs against the layers.
set(refused
    "area_to_area|src/presentation/billing/billing_screen.cpp|presentation/purchase/purchase_screen.h"
    "dashboard_to_shell|src/presentation/dashboard/dashboard_screen.cpp|presentation/shell/close_backup.h"
    "dashboard_to_setup|src/presentation/dashboard/dashboard_screen.cpp|presentation/setup/setup_screen.h"
    "setup_to_shell|src/presentation/setup/setup_screen.cpp|presentation/shell/velquor_app.h"
    "store_to_data_store|src/data/stores/billing_store.cpp|data/database_helper/lookups.h"
    "store_to_helper_header|src/data/stores/party_store.cpp|data/database_helper.h"
    "shared_to_store|src/data/shared/posting_support.cpp|data/stores/billing_store.h"
    "books_to_shared|src/data/books/journal.cpp|data/shared/query_sql.h"
    "sqlite_to_books|src/data/sqlite/database.cpp|data/books/books.h"
    "update_to_domain|src/update/update_manifest.cpp|domain/money.h")
foreach(entry ${refused})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 path)
    list(GET parts 2 header)
    run_check(${name} "${path}|${header}" result out)
    if(result EQUAL 0)
        list(APPEND failures "${name}: the check passed ${path} including ${header}")
    elseif(NOT out MATCHES "${path}: #include \"${header}\"")
        list(APPEND failures "${name}: the check failed without naming ${path} and its include:\n${out}")
    endif()
endforeach()

# What the layers allow, together in one tree.
run_check(allowed
          "src/presentation/shell/app_boot_router.cpp|presentation/setup/setup_screen.h;src/presentation/shell/velquor_app.cpp|presentation/dashboard/dashboard_screen.h;src/presentation/setup/setup_screen.cpp|presentation/dashboard/dashboard_screen.h;src/presentation/dashboard/dashboard_launcher_table.cpp|presentation/billing/billing_screen.h;src/presentation/billing/billing_screen.cpp|presentation/widgets/theme.h;src/data/database_helper/database_helper.cpp|data/stores/purchase_store.h;src/data/stores/billing_store.cpp|data/shared/posting_support.h;src/data/shared/posting_support.cpp|data/books/journal.h;src/data/books/journal.cpp|data/sqlite/database.h;src/update/package_file.cpp|platform/platform.h"
          result out)
if(NOT result EQUAL 0)
    list(APPEND failures "allowed: the check refused includes the layers allow:\n${out}")
endif()

if(failures)
    string(REPLACE ";" "\n" text "${failures}")
    message(FATAL_ERROR "${text}")
endif()
