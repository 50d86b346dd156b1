#pragma once
// The running program with a style named as the user's style for new
// papers, for road tests whose checks depend on the style: new documents
// become papers of that style.
//
//     class MlaRoad : public MlaProgram { ... };
//     class AmaRoad : public AmaProgram { ... };
//     class ApaRoad : public ApaProgram { ... };
//     class ReferenceRoad : public TurabianProgram { ... };
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"

#include <QString>

#include <utility>

namespace quillo::test {

class StyledProgram : public RunningProgram {
protected:
    explicit StyledProgram(QString displayName) : displayName_(std::move(displayName)) {}
    void SetUp() override
    {
        RunningProgram::SetUp();
        nameStyle(displayName_);
    }

private:
    QString displayName_;
};

class TurabianProgram : public StyledProgram {
protected:
    TurabianProgram() : StyledProgram(kTurabianStyle) {}
};

class MlaProgram : public StyledProgram {
protected:
    MlaProgram() : StyledProgram(QStringLiteral("MLA")) {}
};

class ApaProgram : public StyledProgram {
protected:
    ApaProgram() : StyledProgram(QStringLiteral("APA")) {}
};

class AmaProgram : public StyledProgram {
protected:
    AmaProgram() : StyledProgram(QStringLiteral("AMA")) {}
};

}  // namespace quillo::test
