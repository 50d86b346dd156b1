#pragma once
// The paper skeleton: the user's start-up choices (paper type, chosen
// parts, section hints, title-page values, margins, page-number position,
// output type, editing address) and the sections a style library adds to
// it; `buildDocument` writes it into the active document at the cursor.
#include "common/errortrap/rirProtector.h"
#include "paper/builder/KwPSection.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "styles/interface/PaperSkeleton.h"

#include <QList>
#include <QString>

#include <functional>

namespace quillo::host {
class HostApplication;
}

namespace quillo::builder {

// The skeleton a style fills (styles::IPaperSkeleton) and the build writes.
class KwPDocument : public Object, public ModuleVariables, public styles::IPaperSkeleton {
public:
    KwPDocument();
    ~KwPDocument() override;
    KwPDocument(const KwPDocument&) = delete;
    KwPDocument& operator=(const KwPDocument&) = delete;

    qint16 PaperType() const override { return mPaperType; }
    void setPaperType(qint16 v) { mPaperType = v; }
    QString outputType() const override { return mOutputType; }
    void setOutputType(const QString& v) { mOutputType = v; }

    void Initialize(host::HostApplication* word, qint16 paperTypeIndex, const Array<bool>& parts,
                    const StringArray& sectionHints, const std::shared_ptr<Dictionary>& theUserConfigurationValue,
                    const Array<float>& margins, bool defaultPageNumberingIsCentered, bool pageAtRight,
                    bool pageAtBottom, const QString& theOutputType, const ObjectPtr& theProperties,
                    const QString& editingURL);
    // The part list's entry (false, after the error is reported, outside it).
    bool part(qint16 index) override;
    // A new section covering the parts Lower to Upper.
    std::shared_ptr<KwPSection> AddSection(qint16 Lower, qint16 Upper, bool arabic = true, bool visible = true,
                                           bool restartNumberingAtSection = false, bool sameAsPreviousSection = false,
                                           bool verticallyJustified = false, bool newSectionAfterEveryPage = false,
                                           const QString& pageHeader = {});
    // The same, its layout named (styles::IPaperSkeleton).
    std::shared_ptr<styles::IPaperSection> AddSection(qint16 Lower, qint16 Upper, const styles::SectionLayout& layout,
                                                      const QString& pageHeader = {}) override;
    // The caller's collection itself, and the text under a key (empty
    // when the key is missing).
    std::shared_ptr<Dictionary> UserConfigurationValue() const { return mUserConfigurationValue; }
    QString UserConfigurationValue(const QString& key) override;

    // Writes the skeleton into the active document at the cursor. A failure
    // goes to the error-trapping layer, so the user hears of a half-built
    // paper; it is not raised to the caller.
    void buildDocument(bool isEmptyDocument, const ObjectPtr& PaperParams, const QString& productName);

    // ---- Inside the builder library ----
    qint16 sectionCount() const { return mNumSections; }
    // Storage positions of the section list (1 to this).
    qint32 sectionStorage() const { return qint32(mSections.size()); }
    std::shared_ptr<KwPSection> section(qint32 position) const;
    float topMargin() const;
    float topStartMargin() const;
    // What lets pending window messages through once before writing (the
    // start-up dialog must be gone from the screen); tests replace it.
    static void setMessagePump(std::function<void()> pump);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    bool pruneToNecessarySections();
    void EnsureStartupFormIsFullyHidden();
    // The page setup and the header tab stop of the paper's first Word
    // section (the cursor's), which its section breaks hand on.
    void SetDefaultPageMargins(qint32 firstWordSection);
    void SetDefaultTabStops(qint32 firstWordSection);
    void InsertSectionBreaks();
    void SetFirstPageMargins(qint32 firstWordSection);

    qint16 mPaperType = 0;
    QString mOutputType;
    QList<std::shared_ptr<KwPSection>> mSections;  // position p at index p - 1
    qint16 mNumSections = 0;
    Array<bool> mParts;
    Array<float> mMargins;
    bool mDefaultPageNumberingIsCentered = false;
    bool mPageAtRight = false;
    bool mPageAtBottom = false;
    std::shared_ptr<Dictionary> mUserConfigurationValue;
    StringArray mSectionHints;
    QString mEditingUrl;
};

}  // namespace quillo::builder
