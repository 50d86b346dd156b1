#pragma once
// The paper library's entry class, "QuilloPaper.Main2": the single object
// through which the template glue reaches the paper commands. It checks that
// a command can run, dispatches it by name, and owns what the commands share:
// the library's one PaperParams object, the dialogs (made on first use, kept
// until another document becomes active, a document closes or Quit) and the
// Callback through which the dialogs answer back.
#include "addin/Implementors.h"
#include "common/errortrap/rirProtector.h"
#include "paper/main/Callback.h"
#include "paper/main/Collaborators.h"
#include "platform/automation/CommandTable.h"
#include "platform/automation/Object.h"

#include <QSet>
#include <QString>

#include <memory>

namespace quillo::paper {

class PaperParams;

class Main2 : public Object, public addin::IPaperImplementor, public ModuleVariables {
public:
    Main2();
    ~Main2() override;

    // ---- The glue's interface ----
    void Initialize(addin::WordApplication word, const addin::PropertiesPtr& properties,
                    const addin::ProductInfoPtr& productInfo) override;
    QString Execute(const QString& command) override;
    word::StylePtr Style(const QString& styleName) override;
    void ResetToFormatDefaults(const QString& format) override;
    void HandleDocumentChange() override;
    void Document_Close(const word::DocumentPtr& doc) override;
    void Quit() override;

    // ---- The paper commands (reached through Execute) ----
    void SubmitPaperForEditing();
    void ShowAbout();
    void BrowseQuilloSupport();
    void DeleteEditingHints();
    void ApplyQuilloPaper();
    QString InsertFigure();
    QString InsertTable();
    void updateFrontMatter();
    void ConfigureQuilloPaper();
    void SetQuickBookMark();
    void GoToQuickBookmark();
    void GotoPage();
    void FilePrint();
    void StartNewChapter();
    void ApplyHeading1Format();
    void ApplyHeading2Format();
    void ApplyHeading3Format();
    void ApplyHeading4Format();
    void ApplyParagraphFormat();
    void ApplyQuotationFormat();
    void FilePrintDefault();
    void FilePrintPreview();
    void InsertCrossReference();

    // ---- Inside the library ----
    const std::shared_ptr<Callback>& callback() const { return mCallbackToMe; }
    const std::shared_ptr<PaperParams>& paperParams() const { return mPaperParams; }
    // The names Execute dispatches, as they are written in the table.
    static QStringList commandNames();
    // The library's paper type (the active document's "PaperType").
    qint16 PaperType() const;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void initializeCommandsAlwaysAvailable();
    void FormatterFunction(const QString& funcName, const ObjectPtr& parameter);
    void UnloadAllForms();
    bool isEmptyDocument();
    std::shared_ptr<IConfigureForm> ConfigureForm();
    void ApplyFormat(const QString& format);
    void SetDefaultLanguage();
    void updateFields();
    bool isAtStartOfSection();
    void EnableGotoQuickBookmark(bool value);
    void WorkaroundWord2007CrashForCommandsThatExecuteTooQuickly();
    bool InsertWordTable();
    void EnsureCaptionExists(const QString& caption);
    bool isPaperDocument();

    void mCallbackToMe_StartupFormOkWasClicked(const ObjectPtr& settings);
    void mCallbackToMe_ShowHelp(qint32 whichHelp);

    QString productName() const;
    PicturePtr formIcon() const;

    qint32 mDocId = 0;
    addin::ProductInfoPtr mProductInfo;
    QSet<QString> mCommandsAlwaysAvailable;
    // Exactly the paper commands, by name without regard to case.
    CommandTable mCommands{QStringLiteral("QuilloPaper")};
    std::shared_ptr<Callback> mCallbackToMe;
    std::shared_ptr<PaperParams> mPaperParams;
    std::shared_ptr<IStartupForm> mStartupForm;
    std::shared_ptr<IConfigureForm> mConfigureForm;
    std::shared_ptr<ISubmitForm> mSubmitForGradingForm;
    std::shared_ptr<ITableChooser> mTableChooser;
    bool sQuitting = false;
    bool mInitialized = false;
};

}  // namespace quillo::paper
