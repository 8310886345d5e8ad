#include "content/load_batch.h"

namespace tarnwick {

LoadBatch::LoadBatch(const std::vector<PromiseBase>& loads) {
    _count->expected = loads.size();
    for (const PromiseBase& load : loads) {
        Watch(load);
    }
    if (loads.empty()) {
        _count->done.Resolve();
    }
}

void LoadBatch::Join(const PromiseBase& load) {
    ++_count->expected;
    Watch(load);
}

float LoadBatch::Count::Progress() const {
    return expected == 0 ? 1 : static_cast<float>(ended) / static_cast<float>(expected);
}

void LoadBatch::Watch(const PromiseBase& load) {
    const auto onEnded = [count = _count] {
        ++count->ended;
        count->done.ReportProgress(count->Progress());
        if (count->ended == count->expected) {
            count->done.Resolve();
        }
    };
    load.WhenSettled(onEnded, onEnded);
}

}  // namespace tarnwick
