#pragma once
// The real reference form over the real controller, model, part templates
// and Turabian library, on a new engine document whose style is Turabian:
// the fixture of the tests that paste, drop and type realistic references
// and check what the entry holds and renders.
//
//     class PastedBooks : public test::TurabianFormFixture {};
//     TEST_F(PastedBooks, ...) { paste(text); EXPECT_EQ(entryField(*entry, "Place"), ...); }
#include "helpers/word/CommonPropertyFunctions.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/form/FootnoteForm.h"
#include "references/record/ModelWrapper.h"
#include "styles/turabian/Main2.h"
#include "tests/references/form/FormFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMap>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace quillo::test {

inline const QString kTurabianStyleName = QStringLiteral("Turabian / Chicago Manual of Style");

class TurabianFormFixture : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        useLibraryForm();
        ObjectFactory::instance().unregisterClass(kStyleProgIds[3]);
        ObjectFactory::instance().registerClass(kStyleProgIds[3], QString(),
                                                [] { return std::make_shared<turabian::Main2>(); });
        doc = word->Documents()->Add();
        controller()->HandleCreateDocument();
        CommonPropertyFunctions::setFormatType(reference::context(), kTurabianStyleName);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        FormFixture::TearDown();
    }

    // The real library of another style in place of its stand-in (index in
    // kStyleProgIds), made the document's style.
    template <class StyleEntry>
    static void useStyle(qsizetype index, const QString& displayName)
    {
        ObjectFactory::instance().unregisterClass(kStyleProgIds[index]);
        ObjectFactory::instance().registerClass(kStyleProgIds[index], QString(),
                                                [] { return std::make_shared<StyleEntry>(); });
        CommonPropertyFunctions::setFormatType(reference::context(), displayName);
    }

    // Clicks into a field and types as a person does, to the focus widget.
    static void clickAndType(QWidget* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // The form the library's globals made.
    reference::FootnoteForm& realForm()
    {
        auto* f = dynamic_cast<reference::FootnoteForm*>(reference::footnoteForm().get());
        if (!f)
            throw std::runtime_error("no reference form");
        return *f;
    }

    // Puts the text on the clipboard (with its HTML form when given) and
    // pastes it into the form as its paste button does.
    void paste(const QString& text, const QString& html = QString())
    {
        auto* data = new QMimeData;
        data->setText(text);
        if (!html.isEmpty())
            data->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(data);
        realForm().ProcessClipboardPaste();
    }

    // Pastes the text as a word processor copies it: the plain text, and
    // HTML with the title in italics.
    void pasteWithItalicTitle(const QString& text, const QString& title)
    {
        QString html = text.toHtmlEscaped();
        html.replace(title.toHtmlEscaped(), QStringLiteral("<i>") + title.toHtmlEscaped() + QStringLiteral("</i>"));
        paste(text, QStringLiteral("<p>") + html + QStringLiteral("</p>"));
    }

    word::DocumentPtr doc;
};

// One field of an entry by the name of its property; "<no field NAME>" for
// a name the table does not know, so that a test's typo fails loudly.
inline QString entryField(reference::ModelWrapper& e, const QString& name)
{
    using Read = std::function<QString(reference::ModelWrapper&)>;
    static const QMap<QString, Read> fields = {
        {QStringLiteral("author"), [](reference::ModelWrapper& e) { return e.author(); }},
        {QStringLiteral("title"), [](reference::ModelWrapper& e) { return e.title(); }},
        {QStringLiteral("Translator"), [](reference::ModelWrapper& e) { return e.Translator(); }},
        {QStringLiteral("EditionBook"), [](reference::ModelWrapper& e) { return e.EditionBook(); }},
        {QStringLiteral("Reprint"), [](reference::ModelWrapper& e) { return e.Reprint(); }},
        {QStringLiteral("Place"), [](reference::ModelWrapper& e) { return e.Place(); }},
        {QStringLiteral("Publisher"), [](reference::ModelWrapper& e) { return e.Publisher(); }},
        {QStringLiteral("PublishDate"), [](reference::ModelWrapper& e) { return e.PublishDate(); }},
        {QStringLiteral("Page"), [](reference::ModelWrapper& e) { return e.Page(); }},
        {QStringLiteral("PageRange"), [](reference::ModelWrapper& e) { return e.PageRange(); }},
        {QStringLiteral("Periodical"), [](reference::ModelWrapper& e) { return e.Periodical(); }},
        {QStringLiteral("PeriodicalType"), [](reference::ModelWrapper& e) { return e.PeriodicalType(); }},
        {QStringLiteral("Volume"), [](reference::ModelWrapper& e) { return e.Volume(); }},
        {QStringLiteral("Number"), [](reference::ModelWrapper& e) { return e.Number(); }},
    };
    const auto it = fields.constFind(name);
    return it == fields.constEnd() ? QStringLiteral("<no field %1>").arg(name) : (*it)(e);
}

}  // namespace quillo::test
