#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

namespace tarnwick {

/// The memory that decodings of pictures may hold at once, shared by all of them on every thread. Those in steps hold
/// theirs for frames, and leave over enough for any one decoding at once, which gives its room back before it returns.
/// So a decoding at once waits only for others at once, which wait for nothing, and none waits for itself.
class DecodingBudget {
public:
    /// `mostAtOnce` is the most that one decoding may take, and also what those in steps leave over together, so that a
    /// decoding at once always finds room once the others at once are done.
    DecodingBudget(std::size_t bytes, std::size_t mostAtOnce);
    DecodingBudget(const DecodingBudget&) = delete;
    DecodingBudget& operator=(const DecodingBudget&) = delete;

    /// Room taken in the budget, given back when it goes. The budget must outlive it.
    class Reservation {
    public:
        Reservation(DecodingBudget& budget, std::size_t bytes, bool isInSteps);
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;
        ~Reservation();

        /// Gives back all but `kept` bytes.
        void KeepOnly(std::size_t kept);

    private:
        DecodingBudget& _budget;
        std::size_t _bytes;
        bool _isInSteps;
    };

    // No more than one decoding may take, so that each finds room at last.

    /// Waits for room.
    std::unique_ptr<Reservation> AtOnce(std::size_t bytes);
    /// None while the decodings in steps hold too much.
    std::unique_ptr<Reservation> InSteps(std::size_t bytes);

private:
    void Give(std::size_t bytes, bool isInSteps);

    const std::size_t _bytes;
    const std::size_t _mostAtOnce;
    std::mutex _mutex;
    std::condition_variable _room;
    std::size_t _taken = 0;
    std::size_t _takenInSteps = 0;
};

}  // namespace tarnwick
