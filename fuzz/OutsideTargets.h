#pragma once
// What the fuzz targets of the readers of outside input do with one input,
// apart from libFuzzer, so that the regression test runs every kept input
// through the same code. Each call reaches its reader through the real
// library with the least set-up it needs (no window, no network) and answers
// whether the reader found something in the input, so that a seed which
// teaches the fuzzer nothing shows. A failure that reaches the error layer is
// a fault wherever the reader promises a quiet result: the fuzz program's
// error report (ErrorReport.h) aborts on it.
//
// Where a reader takes more than one text, the input holds them one after
// the other, separated by NUL bytes.
#include "fuzz/ErrorReport.h"

#include <cstddef>
#include <cstdint>

namespace quillo::fuzz {

// Once, before the first input: the store's targets keep their database file
// in a folder of their own (XDG_DATA_HOME), made here.
void prepareOutsideTargets();

// A catalogue record as the toolkit renders it (UTF-8 text, the leader line
// then one line per field), optionally followed by U+0008 and the location,
// read by the catalogue source into its result row; then the author, the
// title and a few fields read again from the parsed record.
bool readCatalogueRecord(const std::uint8_t* data, std::size_t size);

// The service's synchronisation reply as the store applies it
// ("records\0reply"): the store starts with the records (one a line, seven
// fields joined by "^^^"), clean, and takes the reply with a users' stub that
// defers the changes of kind 3; the deferred entries are then applied.
bool applySyncReply(const std::uint8_t* data, std::size_t size);

// The service's search reply as the catalogue search worker reads it: the
// run of a chunk (the worker's job, called on this thread) with the shared
// database's searcher, whose HTTP client answers every post with the input;
// a first chunk from hit 0 and a later one from hit 5. The run keeps only
// records the result parser reads, never more than the total it reports, and
// ends with a text whatever the reply (the worker has no error layer).
bool readSearchReply(const std::uint8_t* data, std::size_t size);

// The local database file's deciphered bytes (the length prefix, the UTF-16LE
// text, the zero fill), enciphered block by block with the store's own key,
// written as the file and loaded by a new store.
bool loadDatabaseFile(const std::uint8_t* data, std::size_t size);

// An advertisement package (a resource library's bytes) opened from memory,
// counted and its signature checked with the maker's public key (a
// signature that does not check out is an ordinary outcome), then each of
// its strings and pictures read as the advertisements read them.
bool readAdPackage(const std::uint8_t* data, std::size_t size);

// A typed search term through the ISBN tests: its normal form, whether the
// term is an ISBN, the normal form's check digit and, where every place but
// the last is a digit, its check sum, which must agree with the answer;
// whether the normal form ends in a check digit.
bool parseIsbn(const std::uint8_t* data, std::size_t size);

// The database parser's reading of result records
// ("record\0other record\0location"): each record's result row, votes and
// match key, the first as the comparator and the second compared with it,
// its votes merged and changed, and its payload moved to the location. The
// payload reads as "title|author|location" (the users' side answers so).
// The parser raises errors 9, 13 and 6 for records it refuses
// (databaseParserErrors); any other error is a fault.
bool parseDatabaseRecords(const std::uint8_t* data, std::size_t size);
inline constexpr long databaseParserErrors[] = {9, 13, 6};

// The outside dictionary component over WordNet's data
// ("wordlist\0word\0word..."): the word list file written from the first
// text and opened (a file it refuses is an ordinary outcome), then each word
// looked up in every word type, each sense selected and its definition,
// synonyms and antonyms read.
bool lookUpWords(const std::uint8_t* data, std::size_t size);

}  // namespace quillo::fuzz
