#pragma once
// The table generator over a running Word with the paper library bound to
// it: an empty document, the paper's "Table Format" and "Table Note" styles,
// a fixture template whose rows a test scripts, and the document read back
// after a save.
//
//     CellTable& t = sample({{0, "Means"}, {1, "2"}, {2, "1"}});
//     t.fill = [](qint16, styles::ITableGenerator& g) { g.TypeIntoSelectedCell({"A", "B"}); };
//     insert();
//     EXPECT_EQ(runsOf(saved()->Tables()->Item(1)->Cell(1, 1)->Range()), QStringList{"A"});
#include "paper/tables/TableGenerator.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/TableFormat.h"
#include "platform/word/om/Tables.h"
#include "styles/interface/TableTemplate.h"
#include "tests/paper/params/ParamsFixture.h"
#include "tests/platform/word/WordTestSupport.h"
#include "tests/support/ModuleState.h"
#include "tests/support/TempDir.h"

#include <QMap>

#include <functional>

namespace quillo::test {

// A table template that writes the given metadata slotValues and fills each row
// and its notes through scripts; it notes where the selection and the column
// counter stand each time a row is handed to it.
class CellTable : public Object, public styles::ITableTemplate {
public:
    struct Entry {
        qint16 row;
        int selectionStart;
        QString currentColumn;
    };
    void initTableSpecificMetadata(StringArray& metadata) override
    {
        for (auto it = slotValues.cbegin(); it != slotValues.cend(); ++it)
            metadata(it.key()) = it.value();
    }
    void AddRow(qint16 row, const ObjectPtr& Table) override
    {
        auto generator = std::dynamic_pointer_cast<paper::TableGenerator>(Table);
        ASSERT_TRUE(generator);
        entries.append({row, selection()->Start(), moduleState(*generator)[QStringLiteral("mCurrentColumn")]});
        if (fill)
            fill(row, *generator);
    }
    void AddTableNotes(const ObjectPtr& Table) override
    {
        notesTable = Table;
        if (notes)
            notes(*std::dynamic_pointer_cast<styles::ITableGenerator>(Table));
    }

    QMap<int, QString> slotValues;
    std::function<void(qint16 row, styles::ITableGenerator& table)> fill;
    std::function<void(styles::ITableGenerator& table)> notes;
    std::function<word::SelectionPtr()> selection;
    QList<Entry> entries;
    ObjectPtr notesTable;
};

class GeneratorFixture : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        doc = newDocument();
        initialize(StringArray::fromList({heading({1, 0, 1, 0, 0, 1, 1})}));
        paperStyles();
        table->selection = [this] { return selection(); };
    }

    // A new empty document with the paper's styles, the active one.
    void paperDocument()
    {
        doc = newDocument();
        paperStyles();
    }
    void paperStyles()
    {
        params->UpdateStylesToCurrentFormat(true);
        // The paper's own caption style.
        params->AddQuilloPaperStyles(true, VariantArray::fromList({qint32(word::wdStyleCaption)}));
    }

    word::SelectionPtr selection() { return word->engine()->Selection(); }
    // The template's metadata slotValues, by number.
    CellTable& sample(const QMap<int, QString>& slotValues)
    {
        table->slotValues = slotValues;
        // Every template writes its heading rows.
        if (!slotValues.contains(4))
            table->slotValues[4] = QStringLiteral("0");
        return *table;
    }
    // Inserts the template's table at the selection through a new generator.
    void insert()
    {
        metadata = StringArray(12);
        generator = std::make_shared<paper::TableGenerator>();
        generator->InsertTable(metadata, table, params->Style(QStringLiteral("Table Format")),
                               params->Style(QStringLiteral("Table Note")));
    }
    // The document saved and opened again.
    word::DocumentPtr saved()
    {
        const QString path = dir.file(QStringLiteral("table%1.docx").arg(++saves));
        doc->SaveAs(path);
        return word->Documents()->Open(path);
    }
    word::TablePtr firstTable(const word::DocumentPtr& d) { return d->Tables()->Item(1); }

    // The runs of a range (its cell mark and paragraph marks left out), each
    // as its text followed by its look: ":b" bold, ":i" italic, ":^"
    // superscript, ":_" subscript, as in {"Older adults (", "n:i", " = 189)"}.
    static constexpr ushort kFieldBegin = 19;
    static constexpr ushort kFieldSeparator = 20;
    static QStringList runsOf(const word::RangePtr& range)
    {
        QStringList runs;
        QString look;
        const word::DocumentPtr d = range->Document();
        int fieldCodes = 0;
        for (int at = range->Start(); at < range->End(); ++at) {
            const QString ch(range->story().at(at));
            // Field codes, field marks, paragraph and cell marks are no runs;
            // a manual line break (11) and a tab are.
            const ushort first = ch.at(0).unicode();
            if (first == kFieldBegin)
                ++fieldCodes;
            if (first == kFieldSeparator)
                --fieldCodes;
            if (fieldCodes > 0 || (first < 32 && first != 11 && first != 9))
                continue;
            const word::FontPtr font = d->Range(at, at + 1)->Font();
            QString here;
            if (font->Bold() != 0)
                here += QStringLiteral("b");
            if (font->Italic() != 0)
                here += QStringLiteral("i");
            if (font->Superscript() != 0)
                here += QStringLiteral("^");
            if (font->Subscript() != 0)
                here += QStringLiteral("_");
            if (runs.isEmpty() || here != look) {
                runs << ch;
                look = here;
                if (!here.isEmpty())
                    runs.last() += QStringLiteral(":") + here;
            } else if (look.isEmpty()) {
                runs.last() += ch;
            } else {
                runs.last().insert(runs.last().lastIndexOf(QLatin1Char(':')), ch);
            }
        }
        return runs;
    }

    word::DocumentPtr doc;
    std::shared_ptr<CellTable> table = std::make_shared<CellTable>();
    std::shared_ptr<paper::TableGenerator> generator;
    StringArray metadata;
    TempDir dir;
    int saves = 0;
};

}  // namespace quillo::test
