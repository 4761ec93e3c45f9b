# One warnings target for every library and program of the project.
add_library(qvr_warnings INTERFACE)
target_compile_options(qvr_warnings INTERFACE -Wall -Wextra -Werror)
