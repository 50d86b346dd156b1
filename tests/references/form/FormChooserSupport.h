#pragma once
// The reference form as the library runs it, for tests of its choosers: the
// controller's fixture with the real entry-frame container, the four
// stand-in styles answering the output types they offer and their default
// one (and, per kind, whether they support it and which output type they
// force), the real form installed as the library's reference form, one
// document, the writes to each preview pane counted, and the document's
// "FormatType" and "OutputType" changes recorded.
//
//     class MyTest : public test::FormChooserFixture {};
//     TEST_F(MyTest, X) {
//         chooserStyle(kTurabianName).unsupported = {2};   // before the form's first use
//         FootnoteForm& f = showForm();                    // set up and synchronised
//         resetCounts();
//         forms::setListIndex(f.ChooseFormatComboBox(), 1);   // as a pick
//         EXPECT_EQ(paneWrites[0], 1);
//     }
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/RichTextBox.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "services/properties/Properties.h"
#include "services/subclasser/SubclasserImpl.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/references/form/FormFixture.h"
#include "tests/support/RecordingTooltip.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <array>
#include <ostream>

#ifndef QUILLO_TEST_PRINTS_QSTRING
#define QUILLO_TEST_PRINTS_QSTRING
// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
#endif

namespace quillo::test {

// A stand-in style that offers output types, names its default one and
// decides, per reference kind, whether it supports the kind and which
// output type it forces. Every reference object it builds is counted.
class ChooserStyle : public ScriptedStyle {
public:
    ChooserStyle(QString displayName, QStringList outputTypes, QString defaultType)
        : ScriptedStyle(std::move(displayName)), offered(std::move(outputTypes)), defaultType(std::move(defaultType))
    {
    }
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        const QString name = ScriptedStyle::getMetaData(obj);
        obj->setItem(QStringLiteral("defaultOutputType"), defaultType);
        obj->setItem(QStringLiteral("outputTypes"), Variant(StringArray::fromList(offered)));
        return name;
    }
    ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) override
    {
        ObjectPtr builder = ScriptedStyle::ReferenceBuilder(whichType, formatterSettings);
        auto settings = std::dynamic_pointer_cast<reference::KwRefFormatterSettings>(formatterSettings);
        settings->setSupported(!unsupported.contains(whichType));
        settings->setOutputTypeOverride(overrides.value(whichType));
        ++builds;
        return builder;
    }

    QStringList offered;
    QString defaultType;
    QSet<int> unsupported;
    QMap<int, QString> overrides;
    int builds = 0;
};

// Records every change of the settings store's values of one key.
class ValueChangeRecorder : public Object, public properties::IValueChangedListener {
public:
    void ValueChanged(const QString& key, const QString& value) override { changes << key + QLatin1Char('=') + value; }
    QStringList changes;
};

inline const QString kTurabianName = QStringLiteral("Turabian / Chicago Manual of Style");

class FormChooserFixture : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        // The field editors hook their windows through the subclasser.
        ObjectFactory::instance().registerClass(subclasser::kProgId, {},
                                                [] { return std::make_shared<subclasser::Subclasser>(); });
        // The styles answer what the form reads of them: AMA numbers its
        // references, APA and MLA cite in the text, Turabian uses notes.
        const QList<std::pair<QStringList, QString>> outputs = {
            {{QStringLiteral("citation"), QStringLiteral("numbered reference")}, QStringLiteral("numbered reference")},
            {{QStringLiteral("citation")}, QStringLiteral("citation")},
            {{QStringLiteral("citation"), QStringLiteral("footnote"), QStringLiteral("endnote")},
             QStringLiteral("citation")},
            {{QStringLiteral("citation"), QStringLiteral("endnote"), QStringLiteral("footnote")},
             QStringLiteral("footnote")},
        };
        for (qsizetype i = 0; i < kStyleNames.size(); ++i) {
            ObjectFactory::instance().unregisterClass(kStyleProgIds[i]);
            styles[size_t(i)] = std::make_shared<ChooserStyle>(kStyleNames[i], outputs[i].first, outputs[i].second);
            installStyle(i);
        }
        CommonPropertyFunctions::ReInitialize(reference::context());
        // The library's reference form is the real one.
        useLibraryForm();
        doc = word->Documents()->Add();
        controller()->HandleCreateDocument();
        for (const QString& key : {QStringLiteral("FormatType"), QStringLiteral("OutputType")})
            store->AddListener(key, valueChanges);
    }

    void TearDown() override
    {
        ControllerFixture::TearDown();
        ObjectFactory::instance().unregisterClass(subclasser::kProgId);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ChooserStyle& chooserStyle(const QString& name) { return static_cast<ChooserStyle&>(styleNamed(name)); }

    // The library's reference form (made on first use).
    static reference::FootnoteForm& libraryForm()
    {
        auto* form = dynamic_cast<reference::FootnoteForm*>(reference::footnoteForm().get());
        if (!form)
            throw Error::objectNotSet(QStringLiteral("FootnoteForm"));
        return *form;
    }

    // Counts the writes to both preview panes of the library's form.
    void countPaneWrites()
    {
        reference::FootnoteForm& form = libraryForm();
        for (int i = 0; i < 2; ++i)
            QObject::connect(form.RichTextBox()(i), &forms::RichTextBox::Change, form.RichTextBox()(i),
                             [this, i] { ++paneWrites[size_t(i)]; });
    }

    // Stores the document's style and output type as the document's own
    // values (the user setting untouched).
    static void setDocumentStyle(const QString& style, const QString& outputType)
    {
        CommonPropertyFunctions::setDocumentValue(reference::context(), QStringLiteral("FormatType"), style);
        CommonPropertyFunctions::setDocumentValue(reference::context(), QStringLiteral("OutputType"), outputType);
    }

    // The form set up and synchronised with the document, as showing it
    // does, pane writes counted from then on.
    reference::FootnoteForm& showForm()
    {
        reference::FootnoteForm& form = libraryForm();
        form.ShowForm(false);
        countPaneWrites();
        resetCounts();
        return form;
    }

    void resetCounts()
    {
        paneWrites = {0, 0};
        valueChanges->changes.clear();
    }

    static QString documentValue(const QString& key)
    {
        return CommonPropertyFunctions::DocumentValue(reference::context(), key);
    }
    static QStringList itemsOf(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // The errors the choosers' own procedures reported, one line each (the
    // form's other halves and the stand-in styles' renderings report theirs
    // too; those are their own tests' business).
    QString chooserErrors() const
    {
        static const QStringList procedures = {
            QStringLiteral("ComboBox_Click"),
            QStringLiteral("ChooseFormatComboBox_Change"),
            QStringLiteral("ChooseOutputTypeComboBox_Change"),
            QStringLiteral("ReferenceTypeComboBox_Change"),
            QStringLiteral("SyncModelToReferenceType"),
            QStringLiteral("HandleFormatTypeChange"),
            QStringLiteral("updateFormatTypeLabel"),
            QStringLiteral("ReinitializeChooseOutputTypeComboBox"),
            QStringLiteral("ToggleFormatDependentWidgets"),
            QStringLiteral("HandleUnsupportedReferenceType"),
            QStringLiteral("ExecuteDependentWidgetToggler"),
            QStringLiteral("ChooseOutputComboBoxMouseMoveHack_MouseMove"),
        };
        QStringList lines;
        for (const FakeErrorReport::Question& q : errors->questions)
            if (q.source == QLatin1String("FootnoteForm") && procedures.contains(q.procedure))
                lines << QStringLiteral("%1 %2 in %3").arg(q.number).arg(q.description, q.procedure);
        return lines.join(QLatin1Char('\n'));
    }

    word::DocumentPtr doc;
    std::array<int, 2> paneWrites{0, 0};
    std::shared_ptr<ValueChangeRecorder> valueChanges = std::make_shared<ValueChangeRecorder>();
};

}  // namespace quillo::test
