/*
 * A second thread waits on a condition variable until the destructor raises the flag, or aborts
 * the process when the limit passes first.
 */
#include "support/deadline.h"

#include <cstdio>
#include <cstdlib>

namespace tarnwick {

Deadline::Deadline(std::chrono::seconds limit, std::string doing)
    : _watch([this, limit, doing = std::move(doing)] {
          std::unique_lock lock(_mutex);
          // The flag covers spurious wake-ups and a destructor that notifies before this wait
          // begins.
          if (!_ended.wait_for(lock, limit, [this] { return _isOver; })) {
              std::fprintf(stderr, "Still %s after %lld seconds\n", doing.c_str(),
                           static_cast<long long>(limit.count()));
              std::abort();
          }
      }) {}

Deadline::~Deadline() {
    {
        const std::lock_guard lock(_mutex);
        _isOver = true;
    }
    _ended.notify_one();
    _watch.join();
}

}  // namespace tarnwick
