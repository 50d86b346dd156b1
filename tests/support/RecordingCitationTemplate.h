#pragma once
// A citation template that records every Reset a style gives it, for the
// style tests of the citation set-up; nothing else of it is used.
//
//     auto citation = std::make_shared<RecordingCitationTemplate>();
//     turabian::FormatterImplementation::InitializeCitationTemplate(citation);
//     citation->resets.last().SEPAR;   // " "
#include "references/interfaces/IOutputTemplateCitation.h"

#include <QList>

namespace quillo::test {

struct RecordingCitationTemplate : reference::IOutputTemplateCitation {
    QList<reference::CitationResetOptions> resets;
    void Reset(const reference::CitationResetOptions& o) override { resets << o; }

    QString AuthorOrPeriodicalTitle() const override { return {}; }
    void setAuthorOrPeriodicalTitle(const QString&) override {}
    void setNamesake(const QString&, const QString&) override {}
    reference::NamesakeNaming namesakeNaming() const override { return reference::NamesakeNaming::None; }
    QString Volume() const override { return {}; }
    void setVolume(const QString&) override {}
    QString Page() const override { return {}; }
    void setPage(const QString&) override {}
    bool EmailVersion() const override { return false; }
    void setEmailVersion(bool) override {}
    void Initialize(reference::IFormattedStringPtr, bool, std::shared_ptr<Dictionary>,
                    std::shared_ptr<reference::IAuthorTemplate>, std::shared_ptr<reference::ITitleTemplate>,
                    std::shared_ptr<reference::IMultiVolTemplate>) override
    {
    }
    reference::IOutputTemplateModelPtr
    ResetLikeModelTemplate(int, std::shared_ptr<reference::IOutputTemplateImplementor>) override
    {
        return nullptr;
    }
    void ToFormattedString(reference::IFormattedString&, reference::IReferenceRecord*, bool, bool, bool) override {}
    QString toString(reference::IReferenceRecord*, bool, bool) override { return {}; }
    void setYear(const QString&) override {}
    void ToMinimalFormattedString(reference::IFormattedString&, reference::IReferenceRecord*, bool, QString,
                                  bool) override
    {
    }
    void Parse(QString&, const QString&) override {}
    void MergeFieldsWithModel(reference::IReferenceRecord&, qint16, reference::IAuthorTemplate&,
                              reference::IMultiVolTemplate&) override
    {
    }
};

}  // namespace quillo::test
