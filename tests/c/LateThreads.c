/* A host whose threads still call LexoC while main returns: the process
 * exits with them running. Every call, before the library's exit work and
 * after it, answers as right after the load.
 *   lexo_late_threads LIBRARY */

#define _POSIX_C_SOURCE 200809L /* dlopen, nanosleep */

#include <pthread.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <time.h>

#include "LateCalls.h"

enum { kThreads = 4 };

static atomic_long calls;      /* lookups made, by every thread */
static atomic_int exiting;     /* set once the library's exit work has run */
static atomic_long lateCalls;  /* lookups made after that */

static void* Reader(void* unused) {
  (void)unused;
  for (;;) {
    ExpectReads();
    atomic_fetch_add(&calls, 1);
    if (atomic_load(&exiting)) atomic_fetch_add(&lateCalls, 1);
  }
  return NULL;
}

static void Pause(long nanoseconds) {
  struct timespec pause = {0, nanoseconds};
  nanosleep(&pause, NULL);
}

/* Registered before the load: runs after the library's exit work. */
static void AfterLibrary(void) {
  atomic_store(&exiting, 1);
  for (int wait = 0; wait < 2000 && atomic_load(&lateCalls) < 1000; ++wait) Pause(1000000);
  if (atomic_load(&lateCalls) < 1000) Fail("the threads made no calls after the library's exit work");
  printf("%ld calls, %ld of them after the library's exit work\n", (long)atomic_load(&calls),
         (long)atomic_load(&lateCalls));
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (atexit(AfterLibrary) != 0) return 2;
  LoadLexo(argv[1]);
  pthread_t threads[kThreads];
  for (int i = 0; i < kThreads; ++i) {
    if (pthread_create(&threads[i], NULL, Reader, NULL) != 0) return 2;
  }
  while (atomic_load(&calls) < 10000) Pause(1000000);
  return 0; /* the threads go on calling while the process exits */
}
