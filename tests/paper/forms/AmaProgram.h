#pragma once
// The running program with the AMA library installed before its start-up
// first asks for the styles, and AMA named as the user's style for new
// papers: what the AMA road tests start from.
//
//     class AmaRoad : public AmaProgram { ... };
#include "platform/automation/ObjectFactory.h"
#include "styles/ama/Library.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"

namespace quillo::test {

class AmaProgram : public RunningProgram {
protected:
    void SetUp() override
    {
        registerQuilloFormatAMA(ObjectFactory::instance());
        RunningProgram::SetUp();
        nameStyle(QStringLiteral("AMA"));
    }
    void TearDown() override
    {
        RunningProgram::TearDown();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAMA.Main2"));
    }
};

}  // namespace quillo::test
