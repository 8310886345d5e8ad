/*
 * Keeps count of bytes under one mutex, and allocates none for the pictures. Both ways of taking
 * room cap the request, add it to the shared totals and hand out a reservation. Its destructor
 * subtracts what it still holds and wakes those waiting.
 */
#include "engine/render/decoding_budget.h"

#include <algorithm>

namespace tarnwick {

// The cap keeps `_bytes - _mostAtOnce` in `InSteps` from wrapping below zero.
DecodingBudget::DecodingBudget(std::size_t bytes, std::size_t mostAtOnce)
    : _bytes(bytes), _mostAtOnce(std::min(mostAtOnce, bytes)) {}

DecodingBudget::Reservation::Reservation(DecodingBudget& budget, std::size_t bytes, bool isInSteps)
    : _budget(budget), _bytes(bytes), _isInSteps(isInSteps) {}

DecodingBudget::Reservation::~Reservation() {
    _budget.Give(_bytes, _isInSteps);
}

void DecodingBudget::Reservation::KeepOnly(std::size_t kept) {
    if (kept < _bytes) {
        _budget.Give(_bytes - kept, _isInSteps);
        _bytes = kept;
    }
}

std::unique_ptr<DecodingBudget::Reservation> DecodingBudget::AtOnce(std::size_t bytes) {
    bytes = std::min(bytes, _mostAtOnce);
    {
        std::unique_lock lock(_mutex);
        _room.wait(lock, [&] { return _taken + bytes <= _bytes; });
        _taken += bytes;
    }
    return std::make_unique<Reservation>(*this, bytes, false);
}

std::unique_ptr<DecodingBudget::Reservation> DecodingBudget::InSteps(std::size_t bytes) {
    bytes = std::min(bytes, _mostAtOnce);
    {
        const std::scoped_lock lock(_mutex);
        // Of 100 bytes with 30 at most at once, steps may hold 70: with 60 held, 20 more are
        // refused.
        if (_takenInSteps + bytes > _bytes - _mostAtOnce || _taken + bytes > _bytes) {
            return nullptr;
        }
        _taken += bytes;
        _takenInSteps += bytes;
    }
    return std::make_unique<Reservation>(*this, bytes, true);
}

void DecodingBudget::Give(std::size_t bytes, bool isInSteps) {
    {
        const std::scoped_lock lock(_mutex);
        _taken -= bytes;
        if (isInSteps) {
            _takenInSteps -= bytes;
        }
    }
    // Waiters want different amounts, so one woken alone might still not fit.
    _room.notify_all();
}

}  // namespace tarnwick
