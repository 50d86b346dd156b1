#pragma once
// The reference form as a person uses it, for the tests of its entry
// synchronisation, its commands and its search: the library started through
// its globals (the controller tests' fixture) with the REAL form made by the
// library, the real entry-frame container, a document open, and around it
// stand-ins that render, import and search:
//
// - the four styles render a reference as its form mark and title ("N The
//   Book" in the note pane, "B The Book" in the bibliography pane; nothing
//   for an entry without a title) and read a text "Author. Title." back;
// - every pane rendering and every pane parse is counted at the panes' model
//   seam (PaneCounts), where a test can also act in the middle of a
//   rendering;
// - the drop and paste import is a scripted stand-in (ScriptedImport) that
//   records what reaches it; importReferences() calls the form back as the
//   real import does;
// - the search library is the recording one of SubformFixtures.h, so the
//   search subform opens beside the form and records its texts;
// - the local database adapter can be told that deferred updates wait.
//
//     class MyTest : public test::FootnoteFormFixture {};
//     TEST_F(MyTest, X) {
//         reference::FootnoteForm& form = shownForm();
//         typeInto(bookBox(kBookTitle), QStringLiteral("Apple Orchards"));
//         EXPECT_EQ(paneText(1), QStringLiteral("B Apple Orchards"));
//         EXPECT_EQ(panes->renders(), 2);     // once each since watching began
//     }
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Book.h"
#include "references/frames/Main2.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "services/subclasser/SubclasserImpl.h"
#include "styles/turabian/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/support/RecordingTooltip.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace quillo::test {

// The book frame's text boxes by role (their indexes in the frame).
constexpr int kBookAuthor = 0;
constexpr int kBookTitle = 1;
constexpr int kBookPublisher = 3;
constexpr int kBookPlace = 4;
constexpr int kBookYear = 5;

// A style whose reference kinds render and parse: the whole-reference
// templates hold one element, which the kind fills with "N " (note) or "B "
// (bibliography) and the entry's title; a text "Author. Title." is read
// back into author and title, a text "Author." into the author alone.
class PaneRenderingStyle : public ScriptedStyle {
public:
    explicit PaneRenderingStyle(QString displayName) : ScriptedStyle(std::move(displayName))
    {
        // The part and citation templates as the Turabian library sets them.
        prepare = [this](const ObjectPtr& settings) { turabian.ReferenceBuilder(0, settings); };
        switches = [](reference::KwRefFormatterSettings& s) {
            for (const auto& whole : {s.outputTemplate(), s.ShortenedReferenceOutputTemplate()}) {
                whole->Reset(
                    {.maxElementIndex = 0, .blankFootnote = QString(), .blankBibliography = QString(), .pageKey = -1});
                whole->Add(0, false, QString(), {QString(), QString()});
            }
        };
    }
    // The note output types a reference style offers, the default first.
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        const QString name = ScriptedStyle::getMetaData(obj);
        obj->Add(QStringLiteral("outputTypes"),
                 StringArray::fromList({QStringLiteral("footnote"), QStringLiteral("endnote"),
                                        QStringLiteral("citation"), QStringLiteral("numbered reference")}));
        return name;
    }
    ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) override
    {
        ObjectPtr built = ScriptedStyle::ReferenceBuilder(whichType, formatterSettings);
        StandInReferenceKind* k = last.get();
        k->render = [k](bool isFootnote, QStringList& items, QList<reference::IFormattedStringPtr>&, bool shortened) {
            const QString title = k->dataSources.back()->title();
            const QString mark = shortened    ? QStringLiteral("S ")
                                 : isFootnote ? QStringLiteral("N ")
                                              : QStringLiteral("B ");
            items[0] = title.isEmpty() ? QString() : mark + title;
            return false;
        };
        k->parse = [k](QString& str, QString&, bool) {
            QString text = str.trimmed();
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
            const qsizetype cut = text.indexOf(QStringLiteral(". "));
            const reference::IReferenceRecordPtr& record = k->dataSources.back();
            record->setAuthor(cut < 0 ? text : text.left(cut));
            record->setTitle(cut < 0 ? QString() : text.mid(cut + 2));
        };
        return built;
    }

    turabian::Main2 turabian;
};

// What the panes asked of the model since watching began, per pane (0 the
// note pane, 1 the bibliography pane); `duringRender` runs inside every
// rendering, before the model renders.
struct PaneCounts {
    int rendered[2] = {0, 0};
    int parsed[2] = {0, 0};
    std::function<void()> duringRender;

    int renders() const { return rendered[0] + rendered[1]; }
    void clear()
    {
        rendered[0] = rendered[1] = 0;
        parsed[0] = parsed[1] = 0;
    }
};

// The pane's model: the controller's current model, counted.
class CountingPaneModel : public reference::IPaneModel {
public:
    explicit CountingPaneModel(std::shared_ptr<PaneCounts> counts) : counts_(std::move(counts)) {}
    qint32 ToFormattedString(reference::IFormattedStringPtr& formattedStr, bool isFootnote,
                             const QString& outputType) override
    {
        ++counts_->rendered[isFootnote ? 0 : 1];
        if (counts_->duringRender)
            counts_->duringRender();
        return reference::controllerPaneModel(ControllerFixture::controller)
            ->ToFormattedString(formattedStr, isFootnote, outputType);
    }
    void rtfChange(QString& Text, QString& titleStr, bool isFootnote) override
    {
        ++counts_->parsed[isFootnote ? 0 : 1];
        reference::controllerPaneModel(ControllerFixture::controller)->rtfChange(Text, titleStr, isFootnote);
    }

private:
    std::shared_ptr<PaneCounts> counts_;
};

// The shared tooltip: records, and fails its Hide when told.
class FormTooltip : public RecordingTooltip {
public:
    void Hide(bool forceHide) override
    {
        RecordingTooltip::Hide(forceHide);
        if (failHide)
            throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    }
    bool failHide = false;
};

// The drop and paste import: records every drop (the data object) and
// paste, and runs the test's script for it.
class ScriptedImport : public reference::IDragDropHandler {
public:
    void HandleDragDrop(const QMimeData* Data, const reference::ImportedEntrySink&) override
    {
        drops << Data;
        if (onDrop)
            onDrop(Data);
    }
    void ProcessClipboardPaste(const reference::ImportedEntrySink&) override
    {
        ++pastes;
        if (onPaste)
            onPaste();
    }

    QList<const QMimeData*> drops;
    int pastes = 0;
    std::function<void(const QMimeData*)> onDrop;
    std::function<void()> onPaste;
};

// The local database adapter with deferred updates waiting when told.
class DeferringAdapter : public RecordingAdapter {
public:
    bool hasDeferredRevizeRodeziroUpdates() override { return deferred; }
    void RevizeRodeziroExecuteDeferredUpdates() override
    {
        calls << QStringLiteral("RevizeRodeziroExecuteDeferredUpdates");
        deferred = false;
    }
    bool deferred = false;
};

// The search controller the search library hands out (an object of the
// library that answers the reference controller).
class LibrarySearchController : public Object, public RecordingSearchController {};

// One reference of a paste or drop, as the import splits it.
struct ImportedReference {
    qint32 kind;
    QString text;
};

class FootnoteFormFixture : public ControllerFixture {
public:
    void SetUp() override
    {
        tooltip = std::make_shared<FormTooltip>();
        tooltipObject = tooltip;
        adapter = deferringAdapter;
        ControllerFixture::SetUp();
        for (qsizetype i = 0; i < kStyleNames.size(); ++i) {
            styles[size_t(i)] = std::make_shared<PaneRenderingStyle>(kStyleNames[i]);
            installStyle(i);
        }
        registerQuilloReferenceFrame(ObjectFactory::instance());
        // The field-editor host watches the form and its popups.
        ObjectFactory::instance().registerClass(subclasser::kProgId, {},
                                                [] { return std::make_shared<subclasser::Subclasser>(); });
        reference::collaborators().footnoteForm = [this] {
            return reference::makeFootnoteForm(&ControllerFixture::controller, inserters);
        };
        reference::collaborators().dragDropHandler = [this] { return import; };
        search.library->controller = librarySearchController;
        word->Documents()->Add();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        ControllerFixture::TearDown();
        ObjectFactory::instance().unregisterClass(subclasser::kProgId);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The reference form the library made (hidden until shown).
    reference::FootnoteForm& form()
    {
        auto* f = dynamic_cast<reference::FootnoteForm*>(reference::footnoteForm().get());
        if (!f)
            throw std::runtime_error("no reference form");
        return *f;
    }
    // The form shown as the library shows it, its window exposed, its
    // panes counted from now on.
    reference::FootnoteForm& shownForm()
    {
        reference::FootnoteForm& f = form();
        f.ShowForm(false);
        if (!QTest::qWaitForWindowExposed(&f))
            throw std::runtime_error("the reference form was not exposed");
        watchPanes();
        return f;
    }
    // The form shown on a new, empty entry (row 1), as after a Clear: the
    // references stored through the controller leave the last one current.
    reference::FootnoteForm& shownFormOnANewEntry()
    {
        reference::FootnoteForm& f = shownForm();
        f.actions().clear(true);
        panes->clear();
        return f;
    }
    // Counts the panes' renderings and parses from zero.
    void watchPanes()
    {
        panes->clear();
        for (const int i : {0, 1})
            form().rtfBox(i)->setModelSource([counts = panes] { return std::make_shared<CountingPaneModel>(counts); });
    }

    // The book frame's text box of that index.
    QLineEdit* bookBox(int index)
    {
        auto* container = dynamic_cast<frames::Main2*>(form().frameContainer()->widget());
        auto* book = container ? container->findChild<frames::Book*>(frames::Main2::frameName(0)) : nullptr;
        if (!book)
            throw std::runtime_error("no book frame");
        return book->TextBox(index);
    }
    // The user types a whole text into a field and leaves nothing else.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus(Qt::OtherFocusReason);
        forms::setText(field, text);
    }

    // A pane's text as it shows.
    QString paneText(int index) { return form().RichTextBox()(index)->Text().trimmed(); }
    // The list's rows, each as its first two cells "title|author".
    QStringList rows()
    {
        QStringList out;
        forms::ListView* list = form().ReferenceListView();
        for (int i = 1; i <= list->rowCount(); ++i)
            out << list->row(i)->text(0) + QLatin1Char('|') + list->row(i)->text(1);
        return out;
    }
    // The position of the selected row (0: none).
    int selectedRow() { return form().ReferenceListView()->positionOf(form().ReferenceListView()->currentItem()); }
    // The current model and its current entry.
    static std::shared_ptr<reference::KwRefModel> model() { return controller()->currentModel(); }
    static reference::ModelWrapper& entry() { return *model()->currentItem(); }
    // The reference variables of the document (those of the stored references).
    QStringList storedKeys()
    {
        QStringList out;
        word::VariablesPtr vars = controller()->CurrentDocument()->Variables();
        for (const QString& name : vars->names())
            if (!name.isEmpty() && QStringLiteral("BPRWE").contains(name.at(0)))
                out << name;
        return out;
    }

    // Hands references to the form as the drop and paste import does: each
    // in order through SynchronizeToText with the current entry's author as
    // the author before it, stored when there are two or more, the fields
    // filled for the last one only, then one rendering of both panes.
    void importReferences(const QList<ImportedReference>& references)
    {
        for (qsizetype i = 0; i < references.size(); ++i) {
            QString text = references[i].text;
            QString title;
            QString subTitle;
            form().SynchronizeToText(model() ? model()->author() : QString(), text, title, subTitle, references[i].kind,
                                     references.size() > 1, i == references.size() - 1);
        }
        form().updatePreviewPanes(true, true);
    }

    // Every error that reached the layer, one line each ("" when none).
    std::string reportedErrors() const
    {
        QStringList out;
        for (const auto& q : errors->questions)
            out << QStringLiteral("%1 %2.%3: %4").arg(q.number).arg(q.source, q.procedure, q.description);
        return out.join(QLatin1Char('\n')).toStdString();
    }

    std::shared_ptr<FormTooltip> tooltip;
    std::shared_ptr<DeferringAdapter> deferringAdapter = std::make_shared<DeferringAdapter>();
    std::shared_ptr<ScriptedImport> import = std::make_shared<ScriptedImport>();
    std::shared_ptr<PaneCounts> panes = std::make_shared<PaneCounts>();
    SearchLibraryRegistration search;
    std::shared_ptr<LibrarySearchController> librarySearchController = std::make_shared<LibrarySearchController>();
    // What the form's insertions are handed (the library's own unless a test
    // sets its recorders before the form is made).
    reference::InsertionCollaborators inserters;
};

}  // namespace quillo::test
