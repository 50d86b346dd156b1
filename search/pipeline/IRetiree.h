#pragma once
// IRetiree: what a retirement list asks of the objects parked on it (the
// search workers a foreman lets go of, the foremen a pool lets go of):
// whether they still work. A retiree is released at the first pruning that
// finds it idle.
//
//     list->addRetiree(worker);          // worker->isWorking() was true
//     list = list->RetireWorkers();      // none once every retiree is idle
#include <memory>

namespace quillo::search {

class IRetiree {
public:
    virtual ~IRetiree() = default;
    virtual bool isWorking() = 0;
};

using IRetireePtr = std::shared_ptr<IRetiree>;

}  // namespace quillo::search
