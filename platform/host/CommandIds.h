#pragma once
// The names of the template's commands and macros, each spelt once. The
// template's macros, its command bar, the glue's command map, each library's
// command table and the ribbon's control table all name a command through
// these constants, so that a command is typed in one place only.
//
//     namespace id = host::commandIds;
//     const Entry kCommands[] = {{id::kShowAbout, &Main2::ShowAbout}};
//
// The glue compares command names without regard to case, but a macro's
// name is what a document, a template's button or `--macro NAME` stores:
// the spelling given here is the one those rely on and must not change.
namespace quillo::host::commandIds {

// ---- The template's start macros and the pop-up menu's macro ------------------
inline constexpr char kHookIntoWord[] = "HookIntoWord";
inline constexpr char kInitialize[] = "Initialize";
inline constexpr char kExecuteKwP[] = "ExecuteKwP";

// ---- Commands of the paper library -------------------------------------------
inline constexpr char kApplyQuilloPaper[] = "ApplyQuilloPaper";
inline constexpr char kConfigureQuilloPaper[] = "ConfigureQuilloPaper";
inline constexpr char kUpdateFrontMatter[] = "UpdateFrontMatter";
inline constexpr char kStartNewChapter[] = "StartNewChapter";
inline constexpr char kApplyHeading1Format[] = "ApplyHeading1Format";
inline constexpr char kApplyHeading2Format[] = "ApplyHeading2Format";
inline constexpr char kApplyHeading3Format[] = "ApplyHeading3Format";
inline constexpr char kApplyHeading4Format[] = "ApplyHeading4Format";
inline constexpr char kApplyParagraphFormat[] = "ApplyParagraphFormat";
inline constexpr char kApplyQuotationFormat[] = "ApplyQuotationFormat";
inline constexpr char kFilePrintDefault[] = "FilePrintDefault";
inline constexpr char kFilePrintPreview[] = "FilePrintPreview";
inline constexpr char kFilePrint[] = "FilePrint";
inline constexpr char kGotoPage[] = "GotoPage";
inline constexpr char kSetQuickBookmark[] = "SetQuickBookmark";
inline constexpr char kGoToQuickBookmark[] = "GoToQuickBookmark";
inline constexpr char kShowAbout[] = "ShowAbout";
inline constexpr char kSubmitPaperForEditing[] = "SubmitPaperForEditing";
inline constexpr char kInsertTable[] = "InsertTable";
inline constexpr char kInsertFigure[] = "InsertFigure";
inline constexpr char kInsertCrossReference[] = "InsertCrossReference";
inline constexpr char kBrowseQuilloSupport[] = "BrowseQuilloSupport";
inline constexpr char kDeleteEditingHints[] = "DeleteEditingHints";

// ---- Commands of the reference library ---------------------------------------
// Save As is named after Word's built-in command: the document window's Save
// As runs the template's macro of this name in place of its own.
inline constexpr char kFileSaveAs[] = "FileSaveAs";
inline constexpr char kToolbarPasteReference[] = "ToolbarPasteReference";
inline constexpr char kInsertReference[] = "InsertReference";
inline constexpr char kQuilloHunt[] = "QuilloHunt";
inline constexpr char kKeyvantClick[] = "KeyvantClick";
inline constexpr char kQuilloXRayToggled[] = "QuilloXRayToggled";
inline constexpr char kUpdateCitations[] = "UpdateCitations";

// ---- Commands of the toolbar library -----------------------------------------
inline constexpr char kProductNameChanged[] = "ProductNameChanged";
inline constexpr char kFilePrintPreview2[] = "FilePrintPreview2";
inline constexpr char kReadingMode[] = "ReadingMode";
inline constexpr char kOpenUserManual[] = "OpenUserManual";
inline constexpr char kReadingModeLayout[] = "ReadingModeLayout";
inline constexpr char kCloseReadingMode[] = "CloseReadingMode";
inline constexpr char kClickOnAd[] = "ClickOnAd";
inline constexpr char kClosePreview[] = "ClosePreview";
inline constexpr char kShrinkToolbar[] = "ShrinkToolbar";
inline constexpr char kToggleQuilloXRay[] = "ToggleQuilloXRay";
inline constexpr char kUseQuilloPaper[] = "UseQuilloPaper";
// The menu's and the bar's toggle macro is spelt with a small "r"; it hands
// the glue kToggleQuilloXRay.
inline constexpr char kToggleQuilloXrayMacro[] = "ToggleQuilloXray";

}  // namespace quillo::host::commandIds
