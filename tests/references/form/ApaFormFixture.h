#pragma once
// The real reference form on an APA paper: the Turabian fixture with the
// real APA library as the document's style.
//
//     class ApaEmailForm : public test::ApaFormFixture {};
#include "styles/apa/Main2.h"
#include "tests/references/form/TurabianFormFixture.h"

namespace quillo::test {

class ApaFormFixture : public TurabianFormFixture {
public:
    void SetUp() override
    {
        TurabianFormFixture::SetUp();
        useStyle<apa::Main2>(1, QStringLiteral("APA"));
    }
};

}  // namespace quillo::test
