#include "engine/scene/background_work.h"

#include "engine/engine.h"

namespace tarnwick {

BackgroundWork::BackgroundWork() {
    Engine::On(FramePhase::Loading).Add(this, &BackgroundWork::ReportFinished);
    Engine::OnShutdown().Add(this, [this] { _jobs.clear(); });
}

Promise<> BackgroundWork::Run(std::function<void()> work) {
    Job& job = _jobs.emplace_back();
    job.work = std::move(work);
    job.running = std::async(std::launch::async, std::cref(job.work));
    return job.done;
}

void BackgroundWork::ReportFinished() {
    // Jobs that the handlers add wait for the next frame.
    for (std::size_t waiting = _jobs.size(); waiting > 0; --waiting) {
        Job& job = _jobs.front();
        if (!Engine::Options().manual && job.running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        try {
            job.running.get();
            job.done.Resolve();
        } catch (const std::exception&) {
            job.done.Reject(std::current_exception());
        }
        _jobs.pop_front();
    }
}

}  // namespace tarnwick
