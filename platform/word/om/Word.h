#pragma once
// The object model the rest of the system calls: Word's objects with Word's
// names and Word's meaning. Each object is a thin view over the document model
// (python-docx style); the objects that Word gives an identity (documents,
// sections, headers and footers) are the same object each time they are asked
// for. Getters carry Word's property names; setters the same name with "set".
#include "platform/automation/Object.h"

#include <memory>

namespace quillo::word {

// Each class is defined in the header of its concept (Paragraphs.h, Styles.h,
// Fields.h, Find.h, Footnotes.h, Sections.h with page setup, headers and
// footers, ...): a file that calls a class's members includes that header;
// these declarations let the others pass the objects along.
class Application;
class Documents;
class Document;
class Range;
class Font;
class ParagraphFormat;
class Paragraphs;
class Paragraph;
class Variables;
class Variable;
class Bookmarks;
class Bookmark;
class Sections;
class Section;
class PageSetup;
class HeadersFooters;
class HeaderFooter;
class Styles;
class Style;
class Fields;
class Field;
class Find;
class DocumentProperty;
class Footnotes;
class Footnote;
class Tables;
class Selection;
class ListTemplate;
class ListTemplates;
class ListGalleries;
class Lists;
class ListParagraphs;
class ListFormat;
class TablesOfContents;
class TablesOfFigures;
class CaptionLabels;
class AutoCaptions;
class Hyperlinks;
class PageNumbers;
class PageNumber;
class InlineShapes;
class InlineShape;
class TabStops;
class TabStop;
class Characters;
class Words;
class KeptObjects;
class Template;

using ApplicationPtr = std::shared_ptr<Application>;
using DocumentsPtr = std::shared_ptr<Documents>;
using DocumentPtr = std::shared_ptr<Document>;
using RangePtr = std::shared_ptr<Range>;
using FontPtr = std::shared_ptr<Font>;
using ParagraphFormatPtr = std::shared_ptr<ParagraphFormat>;
using ParagraphsPtr = std::shared_ptr<Paragraphs>;
using ParagraphPtr = std::shared_ptr<Paragraph>;
using VariablesPtr = std::shared_ptr<Variables>;
using VariablePtr = std::shared_ptr<Variable>;
using BookmarksPtr = std::shared_ptr<Bookmarks>;
using BookmarkPtr = std::shared_ptr<Bookmark>;
using SectionsPtr = std::shared_ptr<Sections>;
using SectionPtr = std::shared_ptr<Section>;
using PageSetupPtr = std::shared_ptr<PageSetup>;
using HeadersFootersPtr = std::shared_ptr<HeadersFooters>;
using HeaderFooterPtr = std::shared_ptr<HeaderFooter>;
using StylesPtr = std::shared_ptr<Styles>;
using StylePtr = std::shared_ptr<Style>;
using FieldsPtr = std::shared_ptr<Fields>;
using FieldPtr = std::shared_ptr<Field>;
using FindPtr = std::shared_ptr<Find>;
using DocumentPropertyPtr = std::shared_ptr<DocumentProperty>;
using FootnotesPtr = std::shared_ptr<Footnotes>;
using FootnotePtr = std::shared_ptr<Footnote>;

}  // namespace quillo::word
