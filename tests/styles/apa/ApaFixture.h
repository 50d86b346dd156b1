#pragma once
// What the APA library's tests share: the style's paper fixture over an APA
// entry object, one kind of reference as the style builds it, and a
// readable form of a metadata dictionary (MetadataEntries.h).
#include "references/record/ModelWrapper.h"
#include "styles/apa/Main2.h"
#include "tests/paper/builder/StyleSkeletonFixture.h"
#include "tests/support/KindRecords.h"
#include "tests/support/MetadataEntries.h"
#include "tests/support/TestController.h"

#include <memory>

namespace quillo::test {

struct ApaFixture : StyleSkeletonFixture<apa::Main2> {};

// The kind of reference `Kind` that the style builds for `kind` on the
// installed controller's model, over a fresh record of that kind; an error
// that reaches the handler fails the test.
template <class Kind, ReferenceKind kind>
struct ApaKindFixture : ApaFixture {
    InstalledController installed{kind};
    std::shared_ptr<Kind> built;
    std::shared_ptr<reference::ModelWrapper> record;

    void SetUp() override
    {
        ApaFixture::SetUp();
        built = std::dynamic_pointer_cast<Kind>(style->ReferenceBuilder(qint16(kind), settings()));
        ASSERT_TRUE(built);
        fresh();
    }
    void TearDown() override
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                          << q.procedure.toStdString();
        ApaFixture::TearDown();
    }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    // A new, empty record of the kind, as the built reference's data.
    void fresh()
    {
        record = kindRecord(kind, installed.controller);
        built->setDataSource(record);
    }
};

}  // namespace quillo::test
