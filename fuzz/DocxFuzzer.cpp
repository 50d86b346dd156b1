// libFuzzer target for the .docx reader: package, XML and model, the layout
// and the print of the first pages, then a save to memory that must read back.
//
// Mutating the zip bytes themselves mostly breaks checksums, so the input is
// mutated as a package: one entry's uncompressed bytes (now and then its name)
// are mutated and the entries are zipped again, stored. That way the XML and
// the model see the mutations; the raw bytes are still mutated at times for
// the zip reader.
#include "fuzz/FuzzTargets.h"

#include <QGuiApplication>

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

bool unzip(const uint8_t* data, size_t size, size_t limit, Entries& out)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(data, size, 0, &err);
    zip_error_fini(&err);
    if (!src)
        return false;
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, nullptr);
    if (!za) {
        zip_source_free(src);
        return false;
    }
    bool ok = true;
    size_t total = 0;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; ok && i < n; ++i) {
        const char* name = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        zip_file_t* f = name ? zip_fopen_index(za, zip_uint64_t(i), 0) : nullptr;
        if (!f) {
            ok = false;
            break;
        }
        std::string body;
        char buf[16384];
        zip_int64_t got;
        while ((got = zip_fread(f, buf, sizeof buf)) > 0 && total + body.size() < limit)
            body.append(buf, size_t(got));
        ok = got >= 0 && total + body.size() < limit;
        total += body.size();
        zip_fclose(f);
        out.emplace_back(name, std::move(body));
    }
    zip_discard(za);
    return ok && !out.empty();
}

std::string zipStored(const Entries& entries)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_error_fini(&err);
    if (!buffer)
        return {};
    zip_source_keep(buffer);
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    if (!za) {
        zip_source_free(buffer);
        return {};
    }
    for (const auto& [name, body] : entries) {
        zip_source_t* s = zip_source_buffer(za, body.data(), body.size(), 0);
        const zip_int64_t idx = s ? zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            if (s)
                zip_source_free(s);
            continue;
        }
        zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    std::string out;
    if (zip_close(za) < 0) {
        zip_discard(za);
    } else {
        zip_stat_t st;
        if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
            out.resize(st.size);
            const zip_int64_t got = zip_source_read(buffer, out.data(), st.size);
            out.resize(got < 0 ? 0 : size_t(got));
            zip_source_close(buffer);
        }
    }
    zip_source_free(buffer);
    return out;
}

}  // namespace

// Qt's fontconfig engine keeps the patterns it matched for fallback fonts for
// the life of the process and never frees them; the leak check at the end of
// a run would report that cache (its stack ends inside fontconfig, which has
// no frame pointers, hence the library's name).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The layout measures text with the platform's fonts (scripts/fuzz runs
    // it offscreen).
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand rng(seed);
    Entries entries;
    if (rng() % 10 == 0 || !unzip(data, size, maxSize, entries))
        return LLVMFuzzerMutate(data, size, maxSize);
    auto& [name, body] = entries[rng() % entries.size()];
    const unsigned what = rng() % 20;
    if (what == 0) {
        // a new name: the part no longer answers to its relationship
        std::string n = name;
        n.resize(n.size() + 8);
        n.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(n.data()), name.size(), n.size()));
        n.erase(std::remove(n.begin(), n.end(), '\0'), n.end());
        name = n;
    } else if (what == 1 && entries.size() > 1) {
        entries.erase(entries.begin() + long(rng() % entries.size()));
    } else {
        const size_t used = body.size();
        body.resize(used + 256 + used / 4);
        body.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(body.data()), used, body.size()));
    }
    const std::string zipped = zipStored(entries);
    if (zipped.empty() || zipped.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, zipped.data(), zipped.size());
    return zipped.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quillo::fuzz::readDocx(data, size);
    return 0;
}
