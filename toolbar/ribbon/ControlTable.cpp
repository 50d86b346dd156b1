#include "toolbar/ribbon/ControlTable.h"

#include "platform/host/CommandIds.h"

namespace quillo::ribbon {

namespace id = host::commandIds;

namespace {

using P = PictureSource;

const ControlRow kControlRows[] = {
    {0, "button", nullptr, nullptr, P::ByCallback, nullptr, nullptr, true,
     "Apply a formatting template to this document"},
    {1, "button", nullptr, nullptr, P::ByCallback, nullptr, nullptr, true,
     "Configure the formatting template for this document"},
    {2, "button", "Submit Paper for Grading or Editing", nullptr, P::LoadedByNumber, nullptr, nullptr, true,
     "Submit this paper to QuilloPaper's resident editor for feedback that could improve your grades"},
    {5, "button", "Insert Reference", "large", P::LoadedByNumber, nullptr, "I", true,
     "Insert a reference and/or bibliography entry into your document (Ctrl+Shift+F)"},
    {6, "button", "Paste Reference", nullptr, P::LoadedByNumber, nullptr, "R", true,
     "Paste a reference and/or bibliography entry into your document (Alt+P)"},
    {7, "button", "Hunt for References", nullptr, P::LoadedByNumber, nullptr, "H", true,
     "Hunt for references with QuilloLibrary and RevizeRodeziro (Ctrl+Shift+F)"},
    {8, "button", "Start a new chapter", nullptr, P::LoadedByNumber, nullptr, "A", false,
     "Insert a chapter heading at the cursor (Alt+C)"},
    {9, "button", "Set as Heading Level 1", nullptr, P::LoadedByNumber, nullptr, "1", false,
     "Format the text at the cursor as a level 1 heading (Ctrl+1)"},
    {10, "button", "Set as Heading Level 2", nullptr, P::LoadedByNumber, nullptr, "2", false,
     "Format the text at the cursor as a level 2 heading (Ctrl+2)"},
    {11, "button", "Set as Heading Level 3", nullptr, P::LoadedByNumber, nullptr, "3", false,
     "Format the text at the cursor as a level 3 heading (Ctrl+3)"},
    {12, "button", "Set as Heading Level 4", nullptr, P::LoadedByNumber, nullptr, "4", false,
     "Format the text at the cursor as a level 4 heading (Ctrl+4)"},
    {13, "button", "Set as Paragraph", nullptr, P::LoadedByNumber, nullptr, "P", true,
     "Format the text at the cursor as a paragraph (Ctrl+Shift+P)"},
    {14, "button", "Set as Quotation", nullptr, P::LoadedByNumber, nullptr, "Q", true,
     "Format the text at the cursor as a quotation (Ctrl+Q)"},
    {15, "button", "Update Document", nullptr, P::LoadedByNumber, nullptr, "U", true,
     "Update pages, tables, figures, and table of contents in this document (Ctrl+Shift+U)"},
    {16, "button", "Go to Quick Bookmark", "large", P::BuiltIn, "BookmarkInsert", "B", true,
     "Go to the quick bookmark you have previously set in the document (F2)"},
    {17, "button", "Set Quick Bookmark", nullptr, P::BuiltIn, "BookmarkInsert", "S", true,
     "Set the quick bookmark to the current cursor position (Ctrl+F2)"},
    {18, "button", "Go to Page", nullptr, P::BuiltIn, "HeaderFooterPageNumberInsert", "G", true,
     "Go to a particular page in the document (Ctrl+G)"},
    {19, "button", "Go to User Manual", nullptr, P::BuiltIn, "Help", "M", true, "Open the user manual"},
    {20, "button", "Insert Table", nullptr, P::BuiltIn, "TableInsertGallery", "T", true,
     "Insert a captioned table (Ctrl+Alt+T)"},
    {21, "button", "Insert Figure", nullptr, P::BuiltIn, "CaptionInsert", "F", true,
     "Insert a captioned figure (Ctrl+Alt+F)"},
    {22, "button", "Cross-reference", nullptr, P::BuiltIn, "CrossReferenceInsert", "X", true,
     "Insert a Cross-reference to a Table, Figure, or Heading (Ctrl+Shift+C)"},
    {23, "toggleButton", "QuilloXray", "large", P::LoadedByNumber, nullptr, "Y", true,
     "Show synonyms and dictionary definitions of any word in your document (Ctrl+Shift+X)"},
    {24, "button", "Browse QuilloSupport", nullptr, P::LoadedByNumber, nullptr, nullptr, true,
     "Browse the FAQ database, and log a support request"},
    {25, "button", "Delete Hints from Professor Marlow", nullptr, P::LoadedByNumber, nullptr, nullptr, true,
     "Deletes any remaining Hints from Professor Marlow.  Make sure you do this before handing in your paper!"},
    {26, "button", nullptr, "large", P::ByCallback, nullptr, "Z", true,
     "Use QuilloPaper to manage your references (Ctrl+Shift+F)"},
};

// Picture numbers by control; 0 and 26 take the Apply picture.
const std::pair<qint32, qint16> kPictures[] = {
    {5, 303},  {6, 204},  {7, 205},  {8, 206},  {9, 207},  {10, 208}, {11, 209},
    {12, 210}, {13, 212}, {14, 213}, {15, 211}, {19, 215}, {23, 314},
};

const std::pair<qint32, const char*> kCommands[] = {
    {0, id::kApplyQuilloPaper},
    {1, id::kConfigureQuilloPaper},
    {2, id::kSubmitPaperForEditing},
    {5, id::kInsertReference},
    {6, id::kToolbarPasteReference},
    {7, id::kQuilloHunt},
    {8, id::kStartNewChapter},
    {9, id::kApplyHeading1Format},
    {10, id::kApplyHeading2Format},
    {11, id::kApplyHeading3Format},
    {12, id::kApplyHeading4Format},
    {13, id::kApplyParagraphFormat},
    {14, id::kApplyQuotationFormat},
    {15, id::kUpdateFrontMatter},
    {16, id::kGoToQuickBookmark},
    {17, id::kSetQuickBookmark},
    {18, id::kGotoPage},
    {19, id::kOpenUserManual},
    {20, id::kInsertTable},
    {21, id::kInsertFigure},
    {22, id::kInsertCrossReference},
    {23, id::kToggleQuilloXRay},
    {24, id::kBrowseQuilloSupport},
    {25, id::kDeleteEditingHints},
    {26, id::kUseQuilloPaper},
};

}  // namespace

std::span<const ControlRow> controlRows() { return kControlRows; }

const ControlRow* controlRow(qint32 number)
{
    for (const ControlRow& row : kControlRows)
        if (row.number == number)
            return &row;
    return nullptr;
}

void fillPictureTable(qint16 (&table)[kControlSlots], qint16 applyPicture)
{
    for (qint16& entry : table)
        entry = 0;
    table[kApplyControl] = applyPicture;
    table[kUseControl] = applyPicture;
    for (const auto& [control, picture] : kPictures)
        table[control] = picture;
}

void fillCommandTable(QString (&table)[kControlSlots])
{
    for (QString& entry : table)
        entry.clear();
    for (const auto& [control, command] : kCommands)
        table[control] = QLatin1String(command);
}

}  // namespace quillo::ribbon
