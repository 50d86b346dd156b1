#pragma once
// The running program with the AMA library installed before its start-up
// first asks for the styles (the program does not install it yet), and AMA
// named as the user's style for new papers: what the AMA road tests start
// from.
//
//     class AmaRoad : public AmaProgram { ... };
#include "platform/automation/ObjectFactory.h"
#include "styles/ama/Library.h"
#include "tests/paper/forms/StyledProgram.h"

namespace quillo::test {

class AmaProgram : public StyledProgram {
protected:
    AmaProgram() : StyledProgram(QStringLiteral("AMA")) {}
    void SetUp() override
    {
        registerQuilloFormatAMA(ObjectFactory::instance());
        StyledProgram::SetUp();
    }
    void TearDown() override
    {
        StyledProgram::TearDown();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAMA.Main2"));
    }
};

}  // namespace quillo::test
