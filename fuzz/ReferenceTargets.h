#pragma once
// What the reference parsers' fuzz targets do with one input, apart from
// libFuzzer, so that the regression test runs every kept input through the
// same code. Each call reaches its parser through the real libraries (the
// template library's part templates, the style libraries' recognisers and
// entry classes, the drop handler, the document store) with the least set-up
// those need; each answers whether the parser recognised anything in the
// input, so that a seed which teaches the fuzzer nothing shows.
//
//     quillo::fuzz::installAbortingErrorReport();   // once, in LLVMFuzzerInitialize
//     quillo::fuzz::parseAuthors(data, size);       // per input
//
// Inputs are UTF-8 text (RTF is read byte per character, as a drop reads
// it). Where a parser takes more than one text, the input holds them one
// after the other, separated by NUL bytes ("entry\0title"). A failure that
// reaches the error-trapping layer is a fault: the fuzz programs install an
// error report that aborts on it; the regression test records it instead.
//
// Every style library takes part, each from `styleLibraries` in
// ReferenceTargets.cpp, so a new style adds itself there: each target runs
// the input through one style, picked by the input's bytes (the same in every
// run), and through the styles after it only while none has read anything,
// so that an input costs about one style's work, the fuzzer's mutations
// reach every style, and a seed written for one style still reaches it. Each style's set-up (controller,
// part templates, entry class, catalogue source) is made once and kept; each
// input gets a new record.
#include "fuzz/ErrorReport.h"

#include <cstddef>
#include <cstdint>

namespace quillo::fuzz {

// The author list parser as each style configures it: the names cut off the
// front of a typed reference (previous author after the first NUL), then the
// list rendered in every form.
bool parseAuthors(const std::uint8_t* data, std::size_t size);

// A style's kind recognition of an entry ("entry\0title"): whether the
// entry is in the style, and which kind it is.
bool recogniseKind(const std::uint8_t* data, std::size_t size);

// Each style's book and periodical classes as the reference model drives
// them: note or bibliography entry, the title, the previous note's page, the
// whole entry parsed into a new record of the kind ("entry\0italic title"),
// and the record rendered back in the form it was read and in one other
// (note, bibliography entry or short note, picked by the input).
bool parseBook(const std::uint8_t* data, std::size_t size);
bool parsePeriodical(const std::uint8_t* data, std::size_t size);

// The title of a reference from its decorated form: RTF when the input
// starts with "{\rtf", else HTML ("decorated\0plain text").
bool findTitle(const std::uint8_t* data, std::size_t size);

// A drop's or a paste's data ("plain\0html\0rtf", each form present when not
// empty) read as the drop handler reads a drop, and again as it reads the
// same forms off the application clipboard for a paste, each then cut as the
// import cuts it: one reference a line, each cleaned, its piece of the
// decorated form cut off and its title taken.
bool readDrop(const std::uint8_t* data, std::size_t size);

// The page, year and edition templates' parsers as each style configures
// them ("typed\0previous"), and what they parsed rendered in every form.
bool parsePage(const std::uint8_t* data, std::size_t size);
bool parseYear(const std::uint8_t* data, std::size_t size);
bool parseEdition(const std::uint8_t* data, std::size_t size);

// Stored references read from a document's variables as the reference model
// loads them. The first line is "<file version> <kind>" ("4.1 0"), each
// further line one variable "name=value"; the first variable's name is the
// key that is read. The kind's model loads the key (read, key brought up to
// date, stored again); then, from the input's variables again, the store
// reads the key alone, and what it read, stored again under a new key, must
// read back with the same values.
bool loadStoredReference(const std::uint8_t* data, std::size_t size);

// A catalogue record as the toolkit renders it (optionally followed by
// U+0008 and the library) read by the catalogue source into a book's values
// (place, publisher, year, edition or reprint statement, series or volumes),
// with each style's year, edition and multi-volume templates.
bool readCatalogueValues(const std::uint8_t* data, std::size_t size);

// A term typed into the search dialog as a catalogue search reads it: the
// dialog's ISBN test, the controller's search key, and the catalogue
// source's query with each style's author template, which the Z39.50
// toolkit's own parser must read back with the whole term (or the ISBN) as a
// term of its own.
bool buildCatalogueQuery(const std::uint8_t* data, std::size_t size);

}  // namespace quillo::fuzz
