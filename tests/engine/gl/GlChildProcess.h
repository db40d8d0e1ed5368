#pragma once
// Environment for running the game as a child process that opens OpenGL. The drivers
// keep allocations for the life of the process and are unloaded before a leak check
// could name them, so the child runs without leak detection (memory errors still stop
// it); leaks in our own code are caught by the in-process tests.
#define CB_GL_CHILD_ENV "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
