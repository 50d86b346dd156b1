#pragma once
// A large part deflated on a worker thread while the rest of a save goes on,
// as libzip deflates an entry it writes (raw deflate, level 6, memory level
// 9), and the libzip source that hands those bytes to the zip as the entry's
// data without deflating them again: the zip is byte for byte the one libzip
// writes by itself, only the deflating leaves the saving thread. For example
//   DeflatedPart d(bytes);                 // returns at once
//   ...                                    // the save goes on meanwhile
//   zip_source_t* s = d.source(za);        // waits; nullptr where zlib failed
#include <QByteArray>

#include <future>
#include <memory>

// libzip's handles (zip.h), named here without the rest of its header.
struct zip;
struct zip_source;

namespace quillo::word {

class DeflatedPart {
public:
    // Smaller parts cost less to deflate than a thread costs to start: libzip
    // deflates them as it writes the zip.
    static constexpr qsizetype kMinimumBytes = 32 * 1024;
    static constexpr qsizetype kMaximumBytes = qsizetype(1) << 30;

    DeflatedPart() = default;
    // Starts deflating data on a thread of its own.
    explicit DeflatedPart(const QByteArray& data);
    // Deflates a small part now, on this thread, with the one deflate state
    // the thread keeps for this (reset between parts): a state takes some
    // 400 KB to make, more than the dozen small parts of a save take to
    // deflate.
    static DeflatedPart now(const QByteArray& data);
    // Whether this deflates these very bytes (the same shared data, which no
    // one can change while this holds it).
    bool isFor(const QByteArray& data) const;
    // A source for zip_file_add that gives the deflated bytes, their CRC and
    // their sizes; waits for the deflating to end. nullptr when it failed
    // (the caller then lets libzip deflate the part).
    zip_source* source(zip* za) const;

    // The deflated bytes and the CRC of the part; ok is false where zlib failed.
    struct Result {
        QByteArray deflated;
        quint32 crc = 0;
        bool ok = false;
    };

private:
    void start(const QByteArray& data);
    QByteArray data_;
    std::shared_future<std::shared_ptr<const Result>> result_;
};

}  // namespace quillo::word
