#pragma once
// FrameSettings: what each of the five entry frames tells the reference form
// about its kind, as constant tables the frames copy into the caller's
// arrays:
// - the synchronisable keys: key i is the model key of the field that shows
//   record slot i (slots 2, 3 and 9 are left empty for the container);
// - the twelve settings the kind's reference model keeps (name, new-entry
//   template, title column, identity tests, date patterns, seasons,
//   multi-part works, local database);
// - the four record slots the reference list shows and the entry's key slot;
// - the captions of the reference list's four columns.
//
// The new-entry template (settings element 1) is written as slot,value pairs
// joined by commas, no blanks and no final comma: the book's pairs
// (15 "Chapter title", 16 "Multi-vol.", 12 "Editor", 7 "False") give
// "15,Chapter title,16,Multi-vol.,12,Editor,7,False".
//
//     QStringList words{"old"};
//     frames::fillSynchronizableKeys(kindNumber(ReferenceKind::Periodical), words);   // 20 keys, 2, 3 and 9 empty
//     frames::fillSettings(kindNumber(ReferenceKind::Book), settings, displayIndex, keyIndex);
//
// A kind outside 0 to 4 is error 9 (subscript out of range).
#include "references/interfaces/ReferenceKind.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace quillo::frames {

using reference::kindNumber;
using reference::ReferenceKind;

struct KindSettings {
    // The record slots of the kind run from 0 to this bound.
    int upperBound;
    // One key per record slot; "" for the container's slots 2, 3 and 9.
    QStringList keys;
    // The twelve settings; element 1 is built from newEntryPairs.
    QStringList settings;
    // The new-entry template: record slot and value, in order.
    QList<std::pair<int, QString>> newEntryPairs;
    QList<qint16> displayIndex;
    qint16 keyIndex;
    QStringList columnNames;
};

// The table of one kind.
const KindSettings& kindSettings(int kind);

// Settings element 1 of the kind: its pairs as one string.
QString newEntryTemplate(int kind);

// Whether the field of `key` was added to its kind after the stored layout
// of file-format version 4.1 (the book's "PageRange", slot 21). Such slots
// are stored after the hidden slots, at the end of the payload, so that a
// reference stored before they existed still reads into the same slots.
bool isKeyAppendedAfterVersion41(const QString& key);

// The three members every frame offers, on the caller's arrays: each array
// is resized and its former contents dropped.
void fillSynchronizableKeys(int kind, QStringList& words);
void fillSettings(int kind, QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex);
void fillColumnNames(int kind, QStringList& columnNames);

}  // namespace quillo::frames
