#include "references/controller/GlobalVariables.h"

#include "common/errortrap/rirProtector.h"
#include "references/Library.h"

#include <array>

namespace quillo::reference::GlobalVariables {

namespace {

const Module kModule("GlobalVariables");

struct Crc32State {
    std::array<quint32, 256> mCrc32Table{};
    bool filled = false;
};

Crc32State& crcState() { return context().state<Crc32State>(); }

void fillTable(Crc32State& st)
{
    for (quint32 i = 0; i < 256; ++i) {
        quint32 value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ kCrc32Polynomial : value >> 1;
        st.mCrc32Table[i] = value;
    }
    st.filled = true;
}

}  // namespace

void InitializeCRC32Tables()
{
    trap(context(), kModule, "InitializeCRC32Tables", {}, [&] { fillTable(crcState()); });
}

qint32 Crc32(const QByteArray& buffer)
{
    return trap(context(), kModule, "Crc32", {}, [&] {
        Crc32State& st = crcState();
        if (!st.filled)
            fillTable(st);
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : buffer)
            crc = (crc >> 8) ^ st.mCrc32Table[(crc ^ quint8(byte)) & 0xFFu];
        return qint32(~crc);
    });
}

}  // namespace quillo::reference::GlobalVariables
