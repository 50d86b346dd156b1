#include "platform/word/package/DeflatedPart.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <system_error>

#include <zip.h>
#include <zlib.h>

namespace quillo::word {

namespace {

// libzip's own settings for a deflated entry at level 6: no zlib header,
// the largest window, the most memory.
constexpr int kLevel = 6;
constexpr int kMemoryLevel = 9;

// What a source hands to libzip while it writes one entry.
struct SourceState {
    std::shared_ptr<const void> keep;  // the result the bytes belong to
    const char* bytes = nullptr;
    zip_uint64_t deflatedSize = 0;
    zip_uint64_t size = 0;
    quint32 crc = 0;
    time_t mtime = 0;
    zip_uint64_t at = 0;
    zip_error_t error;
};

zip_int64_t deflatedSource(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    auto* s = static_cast<SourceState*>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        s->at = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min(length, s->deflatedSize - s->at);
        std::memcpy(data, s->bytes + s->at, size_t(n));
        s->at += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME |
                    ZIP_STAT_ENCRYPTION_METHOD;
        st->size = s->size;
        st->comp_size = s->deflatedSize;
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        st->crc = s->crc;
        st->mtime = s->mtime;
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&s->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&s->error);
        delete s;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Deflates data with z, a stream made by deflateInit2 with libzip's settings
// and not used since it was made or reset.
std::shared_ptr<const DeflatedPart::Result> deflateWith(z_stream& z, const QByteArray& data)
{
    auto r = std::make_shared<DeflatedPart::Result>();
    r->deflated.resize(qsizetype(deflateBound(&z, uLong(data.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(r->deflated.data());
    z.avail_out = uInt(r->deflated.size());
    r->ok = deflate(&z, Z_FINISH) == Z_STREAM_END;
    r->deflated.resize(qsizetype(z.total_out));
    r->crc =
        quint32(crc32_z(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.constData()), size_t(data.size())));
    return r;
}

int initDeflate(z_stream& z)
{
    return deflateInit2(&z, kLevel, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY);
}

}  // namespace

DeflatedPart DeflatedPart::now(const QByteArray& data)
{
    // The thread's stream, made on its first small part and ended with the thread.
    struct Stream {
        z_stream z{};
        bool ok = initDeflate(z) == Z_OK;
        ~Stream()
        {
            if (ok)
                deflateEnd(&z);
        }
    };
    thread_local Stream stream;
    DeflatedPart part;
    if (!stream.ok || data.size() > kMaximumBytes)
        return part;  // libzip deflates it as it writes it
    part.data_ = data;
    std::promise<std::shared_ptr<const Result>> done;
    done.set_value(deflateWith(stream.z, data));
    part.result_ = done.get_future().share();
    deflateReset(&stream.z);
    return part;
}

DeflatedPart::DeflatedPart(const QByteArray& data) : data_(data)
{
    // zlib takes a part in one call up to 4 GiB; past a gigabyte, or where
    // no thread can be had, libzip deflates the part as it writes it.
    if (data.size() > kMaximumBytes)
        return;
    try {
        start(data);
    } catch (const std::system_error&) {
        result_ = {};
    }
}

void DeflatedPart::start(const QByteArray& data)
{
    result_ = std::async(std::launch::async, [data] {
                  z_stream z{};
                  if (initDeflate(z) != Z_OK)
                      return std::shared_ptr<const Result>(std::make_shared<Result>());
                  auto r = deflateWith(z, data);
                  deflateEnd(&z);
                  return r;
              }).share();
}

bool DeflatedPart::isFor(const QByteArray& data) const
{
    return result_.valid() && data_.constData() == data.constData() && data_.size() == data.size();
}

zip_source_t* DeflatedPart::source(zip_t* za) const
{
    if (!result_.valid())
        return nullptr;
    const std::shared_ptr<const Result> r = result_.get();
    if (!r->ok)
        return nullptr;
    auto* s = new SourceState;
    s->keep = r;
    s->bytes = r->deflated.constData();
    s->deflatedSize = zip_uint64_t(r->deflated.size());
    s->size = zip_uint64_t(data_.size());
    s->crc = r->crc;
    s->mtime = std::time(nullptr);
    zip_error_init(&s->error);
    zip_source_t* source = zip_source_function(za, deflatedSource, s);
    if (!source) {
        zip_error_fini(&s->error);
        delete s;
    }
    return source;
}

}  // namespace quillo::word
