add_library(qvr_sanitizers INTERFACE)
if(QVR_FUZZ)
  # Coverage for libFuzzer in every library; only the harnesses link its main (FuzzHarness).
  target_compile_options(qvr_sanitizers INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(qvr_sanitizers INTERFACE -fsanitize=address,undefined)
elseif(QVR_TSAN)
  target_compile_options(qvr_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(qvr_sanitizers INTERFACE -fsanitize=thread)
elseif(QVR_SANITIZE)
  target_compile_options(qvr_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(qvr_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# A sanitizer build of a build-time generator must not fail the build over what Qt keeps until
# exit, nor over the threads of Qt Gui, which ThreadSanitizer cannot follow into the
# uninstrumented Qt: the generators are no part of what the sanitizer builds test.
set(QVR_WERKZEUG_UMGEBUNG ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0)
