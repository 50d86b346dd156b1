#pragma once
// The running program with the MLA library installed before its start-up
// first asks for the styles, and MLA named as the user's style for new
// papers: what the MLA road tests start from.
//
//     class MlaRoad : public MlaProgram { ... };
#include "platform/automation/ObjectFactory.h"
#include "styles/mla/Library.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"

namespace quillo::test {

class MlaProgram : public RunningProgram {
protected:
    void SetUp() override
    {
        registerQuilloFormatMLA(ObjectFactory::instance());
        RunningProgram::SetUp();
        nameStyle(QStringLiteral("MLA"));
    }
    void TearDown() override
    {
        RunningProgram::TearDown();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatMLA.Main2"));
    }
};

}  // namespace quillo::test
