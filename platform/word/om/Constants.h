#pragma once
// Word's constants, by Word's names and numbers; callers pass the numbers.
namespace quillo::word {

constexpr long wdUndefined = 9999999;  // a property whose value differs over the range
constexpr long wdToggle = 9999998;
constexpr long wdColorAutomatic = -16777216;

enum WdTabLeader {
    wdTabLeaderSpaces = 0,
    wdTabLeaderDots = 1,
    wdTabLeaderDashes = 2,
    wdTabLeaderLines = 3,
    wdTabLeaderHeavy = 4,
    wdTabLeaderMiddleDot = 5
};

enum WdCollapseDirection { wdCollapseEnd = 0, wdCollapseStart = 1 };

enum WdUnits {
    wdCharacter = 1,
    wdWord = 2,
    wdSentence = 3,
    wdParagraph = 4,
    wdLine = 5,
    wdStory = 6,
    wdScreen = 7,
    wdSection = 8,
    wdColumn = 9,
    wdRow = 10,
    wdWindow = 11,
    wdCell = 12,
    wdCharacterFormatting = 13,
    wdParagraphFormatting = 14,
    wdTable = 15,
    wdItem = 16,
};

enum WdStoryType {
    wdMainTextStory = 1,
    wdFootnotesStory = 2,
    wdEndnotesStory = 3,
    wdCommentsStory = 4,
    wdTextFrameStory = 5,
    wdEvenPagesHeaderStory = 6,
    wdPrimaryHeaderStory = 7,
    wdEvenPagesFooterStory = 8,
    wdPrimaryFooterStory = 9,
    wdFirstPageHeaderStory = 10,
    wdFirstPageFooterStory = 11,
};

enum WdParagraphAlignment {
    wdAlignParagraphLeft = 0,
    wdAlignParagraphCenter = 1,
    wdAlignParagraphRight = 2,
    wdAlignParagraphJustify = 3,
    wdAlignParagraphDistribute = 4,
};

enum WdLineSpacing {
    wdLineSpaceSingle = 0,
    wdLineSpace1pt5 = 1,
    wdLineSpaceDouble = 2,
    wdLineSpaceAtLeast = 3,
    wdLineSpaceExactly = 4,
    wdLineSpaceMultiple = 5,
};

enum WdUnderline {
    wdUnderlineNone = 0,
    wdUnderlineSingle = 1,
    wdUnderlineWords = 2,
    wdUnderlineDouble = 3,
    wdUnderlineDotted = 4,
    wdUnderlineThick = 6,
    wdUnderlineDash = 7,
    wdUnderlineDotDash = 9,
    wdUnderlineDotDotDash = 10,
    wdUnderlineWavy = 11,
};

enum WdStyleType { wdStyleTypeParagraph = 1, wdStyleTypeCharacter = 2, wdStyleTypeTable = 3, wdStyleTypeList = 4 };

enum WdBuiltinStyle {
    wdStyleNormal = -1,
    wdStyleHeading1 = -2,
    wdStyleHeading9 = -10,
    wdStyleIndex1 = -11,
    wdStyleTOC1 = -20,
    wdStyleTOC9 = -28,
    wdStyleNormalIndent = -29,
    wdStyleFootnoteText = -30,
    wdStyleCommentText = -31,
    wdStyleHeader = -32,
    wdStyleFooter = -33,
    wdStyleIndexHeading = -34,
    wdStyleCaption = -35,
    wdStyleTableOfFigures = -36,
    wdStyleFootnoteReference = -39,
    wdStyleCommentReference = -40,
    wdStyleLineNumber = -41,
    wdStylePageNumber = -42,
    wdStyleEndnoteReference = -43,
    wdStyleEndnoteText = -44,
    wdStyleTitle = -63,
    wdStyleDefaultParagraphFont = -66,
    wdStyleBodyText = -67,
    wdStyleSubtitle = -75,
    wdStyleHyperlink = -86,
    wdStyleFollowedHyperlink = -87,
    wdStyleStrong = -88,
    wdStyleEmphasis = -89,
    wdStyleNormalTable = -106,
};

enum WdFieldType {
    wdFieldEmpty = -1,
    wdFieldRef = 3,
    wdFieldSequence = 12,
    wdFieldTOC = 13,
    wdFieldDate = 31,
    wdFieldPage = 33,
    wdFieldNumPages = 26,
    wdFieldMacroButton = 51,
    wdFieldHyperlink = 88,
    wdFieldTOA = 73,
    wdFieldNoteRef = 72,
    wdFieldPageRef = 37,
    wdFieldStyleRef = 10,
    wdFieldAuthor = 17,
    wdFieldTitle = 15,
};

enum WdVerticalAlignment {
    wdAlignVerticalTop = 0,
    wdAlignVerticalCenter = 1,
    wdAlignVerticalJustify = 2,
    wdAlignVerticalBottom = 3
};

enum WdFindWrap { wdFindStop = 0, wdFindContinue = 1, wdFindAsk = 2 };
enum WdReplace { wdReplaceNone = 0, wdReplaceOne = 1, wdReplaceAll = 2 };

enum WdStatistic {
    wdStatisticWords = 0,
    wdStatisticLines = 1,
    wdStatisticPages = 2,
    wdStatisticCharacters = 3,
    wdStatisticParagraphs = 4
};

enum WdBreakType {
    wdSectionBreakNextPage = 2,
    wdSectionBreakContinuous = 3,
    wdSectionBreakEvenPage = 4,
    wdSectionBreakOddPage = 5,
    wdLineBreak = 6,
    wdPageBreak = 7,
    wdColumnBreak = 8
};

enum WdSaveOptions { wdDoNotSaveChanges = 0, wdSaveChanges = -1, wdPromptToSaveChanges = -2 };

}  // namespace quillo::word
