#pragma once
// The advertisement-download library's entry class, "QuilloToolbarDownload.Main2":
// it makes package verifiers.
//
//     registerQuilloToolbarDownload(ObjectFactory::instance());
#include "platform/automation/Object.h"
#include "toolbar/download/IDSAVerify.h"

namespace quillo {
class ObjectFactory;
}

namespace quillo::toolbar::download {

class Main2 : public Object, public IToolbarDownload {
public:
    std::shared_ptr<IDSAVerify> CreateDSAVerify() override;
};

}  // namespace quillo::toolbar::download

namespace quillo {

// Registers Main2 with the factory under its class identifier and ProgID.
void registerQuilloToolbarDownload(ObjectFactory& factory);

}  // namespace quillo
