#pragma once
// Work on numbered items spread over the machine's cores, with the results
// handed on in item order: each worker thread has its own state, and item i
// is handed on as soon as it and every item before it are done.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvex {

// Runs work(state, i) for i in 0..count−1 on up to one thread a core, each
// with a state of its own from makeState(); then calls done(i) on the calling
// thread in order of i. An exception of work is raised by done's caller at
// its item, after the workers have stopped.
template <class MakeState, class Work, class Done>
void RunInOrder(std::size_t count, MakeState makeState, Work work, Done done) {
  const std::size_t threads =
      std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::exception_ptr> errors(count);
  std::vector<char> finished(count, 0);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable finishedOne;

  std::vector<std::jthread> workers;
  for (std::size_t t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      auto state = makeState();
      for (std::size_t i = next++; i < count && !stop; i = next++) {
        try {
          work(state, i);
        } catch (...) {
          errors[i] = std::current_exception();
        }
        {
          std::lock_guard lock(mutex);
          finished[i] = 1;
        }
        finishedOne.notify_one();
      }
    });
  }
  try {
    for (std::size_t i = 0; i < count; ++i) {
      {
        std::unique_lock lock(mutex);
        finishedOne.wait(lock, [&] { return finished[i] != 0; });
      }
      if (errors[i]) std::rethrow_exception(errors[i]);
      done(i);
    }
  } catch (...) {
    stop = true;  // the workers end at their next item and are joined on the way out
    throw;
  }
}

}  // namespace tarvex
