#pragma once
// Independent jobs run side by side, one thread each: reading 255 findings
// files is work for every core the computer has. A job's exception reaches
// the caller once every job has ended.
#include <cstddef>
#include <functional>

namespace zorvan::report {

// How many threads are worth starting for `tasks` tasks of like size: no more
// than the tasks, the processors and eight (past that the disk and the memory
// decide: on a 15-core machine more threads read and write no faster).
std::size_t worker_count(std::size_t tasks);

// Runs job(0) ... job(count - 1), each on a thread of its own (on the calling
// thread when no thread can be started), and returns when all have ended.
// A job keeps nothing in a thread_local with a destructor: in the Windows
// build (emulated TLS over winpthreads) a thread that ends frees its storage
// before such destructors run, and the fault caught then leaves a lock held
// that the program's exit waits for forever.
void run_in_parallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace zorvan::report
