#pragma once
// Records of the five reference kinds as their reference models make them:
// from the kind's initialisation string, with the kind's slot count, handed
// the controller whose current model they use.
//
//     auto email = test::kindRecord(test::kEmail, installed.controller);
//     email->value(12);                      // "http://"
#include "references/record/ModelWrapper.h"
#include "tests/support/ReferenceKinds.h"

#include <memory>

namespace quillo::test {

inline std::shared_ptr<reference::ModelWrapper> kindRecord(ReferenceKind kind, reference::RecordController controller)
{
    struct Init {
        const char* pairs;
        qint16 upperBound;
    };
    static const Init inits[5] = {
        {"15,Chapter title,16,Multi-vol.,12,Editor,7,False", 21}, {"14,True,15,False,16,False,13,False,7,False", 19},
        {"16,True,17,False,12,True,11,False,7,False", 18},        {"12,True,13,False,14,False,7,False", 14},
        {"15,True,14,True,13,False,12,http://,7,False", 15},
    };
    auto record = std::make_shared<reference::ModelWrapper>(std::move(controller));
    record->InitializeFromInitString(QString::fromLatin1(inits[kind].pairs), inits[kind].upperBound);
    return record;
}

}  // namespace quillo::test
