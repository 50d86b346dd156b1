#pragma once
// A plain formatter settings object for tests of the entry frames: every
// style switch is a field the test sets (starting at the settings object's
// own defaults), every read is logged, and a switch named in `failing`
// fails when read (error 438, as a settings object that lacks it would).
// Templates and disable rules are absent.
//
//     auto style = std::make_shared<test::FakeFormatterSettings>();
//     style->accessDateFormat_ = QStringLiteral("d mmmm yyyy");
//     style->failing = {QStringLiteral("underForOnline")};
#include "platform/automation/Error.h"
#include "references/interfaces/IFormatterSettings.h"

#include <QStringList>

namespace quillo::test {

class FakeFormatterSettings : public reference::IFormatterSettings {
public:
#define QUILLO_FAKE_SWITCH(type, getter, setter, fallback)                                                             \
    type getter##_ = fallback;                                                                                         \
    type getter() const override                                                                                       \
    {                                                                                                                  \
        read(#getter);                                                                                                 \
        return getter##_;                                                                                              \
    }                                                                                                                  \
    void setter(reference::SwitchArgument<type> value) override { getter##_ = value; }
    QUILLO_FORMATTER_SWITCHES(QUILLO_FAKE_SWITCH)
#undef QUILLO_FAKE_SWITCH

    QStringList failing;
    mutable QStringList reads;

    ObjectPtr OutputTemplates(qint16) override { return {}; }
    void DisableKey(qint16, const QString&) override {}
    void DisableReason(qint16, const QString&) override {}
    void DisableReference(qint16, const QString&) override {}
    std::shared_ptr<reference::IOutputTemplateModel> outputTemplate() const override { return {}; }
    std::shared_ptr<reference::IOutputTemplateModel> ShortenedReferenceOutputTemplate() const override { return {}; }
    std::optional<bool> parseAsCitation(bool, bool) override { return std::nullopt; }
    std::shared_ptr<reference::IOutputTemplateCitation> CitationOutputTemplate() override { return {}; }
    bool ToMinimalFormattedString(reference::IFormattedString&, const QString&,
                                  const std::shared_ptr<reference::IReferenceRecord>&, bool, bool) override
    {
        return false;
    }

private:
    void read(const char* name) const
    {
        reads << QString::fromLatin1(name);
        if (failing.contains(QString::fromLatin1(name)))
            throw Error(438, QStringLiteral("Object doesn't support this property or method"),
                        QStringLiteral("FakeFormatterSettings"));
    }
};

}  // namespace quillo::test
