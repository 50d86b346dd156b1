#include "references/database/CRijndael.h"

#include "platform/automation/Error.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace quillo::reference {

namespace {

const Module kModule("CRijndael");

// The key that Initialize makes of a pass phrase: 32 bytes, 16 UTF-16 code units.
constexpr qsizetype kPassPhraseKeyBytes = 32;

QString cipherSource() { return QStringLiteral("CRijndael"); }

}  // namespace

CRijndael::CRijndael(LibraryContext& ctx) : ctx_(ctx), m_InCo{0x0B, 0x0D, 0x09, 0x0E} {}

// ---- Field arithmetic -------------------------------------------------------

quint8 CRijndael::bmul(quint8 x, quint8 y) const
{
    if (x == 0 || y == 0)
        return 0;
    return m_ptab[(unsigned(m_ltab[x]) + unsigned(m_ltab[y])) % 255];
}

CRijndael::Word CRijndael::SubByte(Word a) const
{
    quint8 b[4];
    Unpack(a, b);
    for (quint8& v : b)
        v = m_fbsub[v];
    return Pack(b);
}

quint8 CRijndael::product(Word x, Word y) const
{
    quint8 xb[4];
    quint8 yb[4];
    Unpack(x, xb);
    Unpack(y, yb);
    return quint8(bmul(xb[0], yb[0]) ^ bmul(xb[1], yb[1]) ^ bmul(xb[2], yb[2]) ^ bmul(xb[3], yb[3]));
}

// InvMixColumns of one column: output row r is the column's dot product with
// the coefficients 0E 0B 0D 09 rotated to start at row r.
CRijndael::Word CRijndael::InvMixCol(Word x) const
{
    quint8 b[4];
    Word m = Pack(m_InCo.data());
    b[3] = product(m, x);
    m = RotateLeft(m, 24);
    b[2] = product(m, x);
    m = RotateLeft(m, 24);
    b[1] = product(m, x);
    m = RotateLeft(m, 24);
    b[0] = product(m, x);
    return Pack(b);
}

// The S-box value: the multiplicative inverse, then the affine map (four
// one-bit rotations added in, then 0x63).
quint8 CRijndael::ByteSub(quint8 x) const
{
    quint8 y = m_ptab[255 - m_ltab[x]];
    quint8 r = y;
    for (int i = 0; i < 4; ++i) {
        r = RotateLeftByte(r, 1);
        y ^= r;
    }
    return quint8(y ^ 0x63);
}

// ---- Tables and key schedule ------------------------------------------------

void CRijndael::gentables()
{
    trap(ctx_, kModule, "gentables", {}, this, [&] {
        forgetLastMessage();
        m_ltab[0] = 0;
        m_ptab[0] = 1;
        m_ltab[1] = 0;
        m_ptab[1] = 3;
        m_ltab[3] = 1;
        for (int i = 2; i < 256; ++i) {
            m_ptab[i] = quint8(m_ptab[i - 1] ^ xtime(m_ptab[i - 1]));
            m_ltab[m_ptab[i]] = quint8(i);
        }

        m_fbsub[0] = 0x63;
        m_rbsub[0x63] = 0;
        for (int i = 1; i < 256; ++i) {
            const quint8 y = ByteSub(quint8(i));
            m_fbsub[i] = y;
            m_rbsub[y] = quint8(i);
        }

        quint8 y = 1;
        for (Word& rco : m_rco) {
            rco = y;
            y = xtime(y);
        }

        for (int i = 0; i < 256; ++i) {
            const quint8 s = m_fbsub[i];
            const quint8 f[4] = {xtime(s), s, s, quint8(s ^ xtime(s))};
            m_ftable[i] = Pack(f);
            const quint8 r = m_rbsub[i];
            const quint8 b[4] = {bmul(m_InCo[3], r), bmul(m_InCo[2], r), bmul(m_InCo[1], r), bmul(m_InCo[0], r)};
            m_rtable[i] = Pack(b);
        }
    });
}

void CRijndael::gkey(qint32 nb, qint32 nk, const QByteArray& key)
{
    trap(ctx_, kModule, "gkey", {{"nb", nb}, {"nk", nk}}, this, [&] {
        const auto allowed = [](qint32 n) { return n == 4 || n == 6 || n == 8; };
        if (!allowed(nb) || !allowed(nk))
            throw Error::invalidProcedureCall(cipherSource());
        if (key.size() < 4 * qsizetype(nk))
            throw Error::subscriptOutOfRange(cipherSource());
        forgetLastMessage();

        m_Nb = nb;
        m_Nk = nk;
        m_Nr = 6 + std::max(nb, nk);

        const int C1 = 1;
        const int C2 = nb < 8 ? 2 : 3;
        const int C3 = nb < 8 ? 3 : 4;
        for (int j = 0, m = 0; j < nb; ++j, m += 3) {
            m_fi[m] = quint8((j + C1) % nb);
            m_fi[m + 1] = quint8((j + C2) % nb);
            m_fi[m + 2] = quint8((j + C3) % nb);
            m_ri[m] = quint8((nb + j - C1) % nb);
            m_ri[m + 1] = quint8((nb + j - C2) % nb);
            m_ri[m + 2] = quint8((nb + j - C3) % nb);
        }

        const int N = m_Nb * (m_Nr + 1);
        const auto* bytes = reinterpret_cast<const quint8*>(key.constData());
        for (int i = 0; i < nk; ++i)
            m_fkey[i] = PackFrom(bytes, 4 * i);
        for (int j = nk, k = 0; j < N; j += nk, ++k) {
            m_fkey[j] = m_fkey[j - nk] ^ SubByte(RotateLeft(m_fkey[j - 1], 24)) ^ m_rco[k];
            if (nk <= 6) {
                for (int i = 1; i < nk && i + j < N; ++i)
                    m_fkey[i + j] = m_fkey[i + j - nk] ^ m_fkey[i + j - 1];
            } else {
                for (int i = 1; i < 4 && i + j < N; ++i)
                    m_fkey[i + j] = m_fkey[i + j - nk] ^ m_fkey[i + j - 1];
                if (j + 4 < N)
                    m_fkey[j + 4] = m_fkey[j + 4 - nk] ^ SubByte(m_fkey[j + 3]);
                for (int i = 5; i < nk && i + j < N; ++i)
                    m_fkey[i + j] = m_fkey[i + j - nk] ^ m_fkey[i + j - 1];
            }
        }

        // The equivalent inverse cipher: the last round's keys first, the
        // middle rounds' in reverse order through InvMixColumns, round 0 last.
        for (int j = 0; j < nb; ++j)
            m_rkey[j + N - nb] = m_fkey[j];
        for (int i = nb; i < N - nb; i += nb) {
            const int k = N - nb - i;
            for (int j = 0; j < nb; ++j)
                m_rkey[k + j] = InvMixCol(m_fkey[i + j]);
        }
        for (int j = N - nb; j < N; ++j)
            m_rkey[j - N + nb] = m_fkey[j];
    });
}

void CRijndael::Initialize(const QString& password)
{
    // The pass phrase is not named to the frame: it is the key, and neither
    // the trace nor a dump may show it.
    trap(ctx_, kModule, "Initialize", {}, this, [&] {
        QByteArray key(kPassPhraseKeyBytes, '\0');
        const qsizetype units = std::min<qsizetype>(password.size(), kPassPhraseKeyBytes / 2);
        for (qsizetype i = 0; i < units; ++i) {
            const char16_t unit = password.at(i).unicode();
            key[2 * i] = char(unit & 0xFF);
            key[2 * i + 1] = char(unit >> 8);
        }
        gentables();
        gkey(8, 8, key);
        key.fill('\0');
    });
}

// ---- Blocks -------------------------------------------------------------------

void CRijndael::cipherBlock(quint8* buff, const Word* keys, const Word* table, const quint8* sbox,
                            const quint8* shifts) const
{
    const int nb = m_Nb;
    Word a[kMaxWords];
    Word b[kMaxWords];
    for (int i = 0; i < nb; ++i)
        a[i] = PackFrom(buff, 4 * i) ^ keys[i];
    int k = nb;
    Word* x = a;
    Word* y = b;
    for (int round = 1; round < m_Nr; ++round) {
        for (int j = 0, m = 0; j < nb; ++j, m += 3) {
            y[j] = keys[k++] ^ table[quint8(x[j])] ^ RotateLeft(table[quint8(RShift(x[shifts[m]], 8))], 8) ^
                   RotateLeft(table[quint8(RShift(x[shifts[m + 1]], 16))], 16) ^
                   RotateLeft(table[RShift(x[shifts[m + 2]], 24)], 24);
        }
        std::swap(x, y);
    }
    // The last round has no column mixing: the S-box bytes land in rows 0 to 3.
    for (int j = 0, m = 0; j < nb; ++j, m += 3) {
        y[j] = keys[k++] ^ Word(sbox[quint8(x[j])]) ^ RotateLeft(sbox[quint8(RShift(x[shifts[m]], 8))], 8) ^
               RotateLeft(sbox[quint8(RShift(x[shifts[m + 1]], 16))], 16) ^
               RotateLeft(sbox[RShift(x[shifts[m + 2]], 24)], 24);
    }
    for (int i = 0; i < nb; ++i) {
        UnpackFrom(y[i], buff, 4 * i);
        x[i] = y[i] = 0;
    }
}

void CRijndael::checkBlock(const QByteArray& buff) const
{
    if (buff.size() < 4 * qsizetype(m_Nb))
        throw Error::subscriptOutOfRange(cipherSource());
}

void CRijndael::checkKeyedForData() const
{
    if (4 * qsizetype(m_Nb) != kDataBlock)
        throw Error::invalidProcedureCall(cipherSource());
}

void CRijndael::Encrypt(QByteArray& buff)
{
    trap(ctx_, kModule, "Encrypt", {}, this, [&] {
        checkBlock(buff);
        cipherBlock(reinterpret_cast<quint8*>(buff.data()), m_fkey.data(), m_ftable.data(), m_fbsub.data(),
                    m_fi.data());
    });
}

void CRijndael::Decrypt(QByteArray& buff)
{
    trap(ctx_, kModule, "Decrypt", {}, this, [&] {
        checkBlock(buff);
        cipherBlock(reinterpret_cast<quint8*>(buff.data()), m_rkey.data(), m_rtable.data(), m_rbsub.data(),
                    m_ri.data());
    });
}

// ---- Framing ------------------------------------------------------------------

QByteArray CRijndael::EncryptData(const QByteArray& bytMessage)
{
    Frame f(ctx_, kModule, "EncryptData", {}, this);
    qint32 lLength = 0;
    qint32 lEncodedLength = 0;
    f.locals({{"lLength", lLength}, {"lEncodedLength", lEncodedLength}});
    QByteArray result;
    f.run([&] {
        const qsizetype size = bytMessage.size();
        if (size < 1)
            throw Error::subscriptOutOfRange(cipherSource());
        if (size > std::numeric_limits<qint32>::max() - 4 - (kDataBlock - 1))
            throw Error::overflow(cipherSource());
        checkKeyedForData();
        lLength = qint32(size);
        lEncodedLength = qint32((size + 4 + kDataBlock - 1) / kDataBlock * kDataBlock);

        QByteArray framed(lEncodedLength, '\0');
        auto* plain = reinterpret_cast<quint8*>(framed.data());
        UnpackFrom(Word(qint32(lLength)), plain, 0);
        std::memcpy(plain + 4, bytMessage.constData(), size_t(lLength));
        QByteArray out(lEncodedLength, '\0');
        auto* bytes = reinterpret_cast<quint8*>(out.data());
        // Each block depends on its own bytes only: a block the last message
        // held at the same place is copied from its ciphertext.
        const qsizetype known = std::min(mLastFramed.size(), mLastEnciphered.size());
        for (qsizetype at = 0; at < lEncodedLength; at += kDataBlock) {
            if (at + kDataBlock <= known && std::memcmp(plain + at, mLastFramed.constData() + at, kDataBlock) == 0) {
                std::memcpy(bytes + at, mLastEnciphered.constData() + at, kDataBlock);
                continue;
            }
            std::memcpy(bytes + at, plain + at, kDataBlock);
            cipherBlock(bytes + at, m_fkey.data(), m_ftable.data(), m_fbsub.data(), m_fi.data());
        }
        mLastFramed = std::move(framed);
        mLastEnciphered = out;
        result = std::move(out);
    });
    return result;
}

QByteArray CRijndael::DecryptData(const QByteArray& bytIn)
{
    Frame f(ctx_, kModule, "DecryptData", {}, this);
    const qsizetype lEncodedLength = bytIn.size();
    qint32 lLength = 0;
    f.locals({{"lLength", lLength}});
    QByteArray result;
    f.run([&] {
        // An empty file is an empty database, not a failure.
        if (lEncodedLength == 0 || lEncodedLength % kDataBlock != 0)
            return;
        checkKeyedForData();

        // The first block holds the length prefix: a rejected input costs one
        // block. Blocks holding nothing but fill are not deciphered.
        quint8 first[kDataBlock];
        std::memcpy(first, bytIn.constData(), kDataBlock);
        cipherBlock(first, m_rkey.data(), m_rtable.data(), m_rbsub.data(), m_ri.data());
        lLength = qint32(PackFrom(first, 0));
        if (lLength < 1 || lLength > lEncodedLength - 4)
            return;

        const qsizetype used = (qsizetype(lLength) + 4 + kDataBlock - 1) / kDataBlock * kDataBlock;
        QByteArray plain(used, '\0');
        auto* bytes = reinterpret_cast<quint8*>(plain.data());
        std::memcpy(bytes, first, kDataBlock);
        std::memcpy(bytes + kDataBlock, bytIn.constData() + kDataBlock, size_t(used - kDataBlock));
        for (qsizetype at = kDataBlock; at < used; at += kDataBlock)
            cipherBlock(bytes + at, m_rkey.data(), m_rtable.data(), m_rbsub.data(), m_ri.data());
        std::memset(first, 0, sizeof first);
        result = plain.mid(4, lLength);
        plain.fill('\0');
    });
    return result;
}

QByteArray CRijndael::DecryptAvailable(const QByteArray& bytIn, bool& cutShort)
{
    Frame f(ctx_, kModule, "DecryptAvailable", {}, this);
    cutShort = false;
    const qsizetype whole = bytIn.size() / kDataBlock * kDataBlock;
    qint32 lLength = 0;
    f.locals({{"lLength", lLength}});
    QByteArray result;
    f.run([&] {
        if (whole == 0)
            return;
        checkKeyedForData();
        QByteArray plain = bytIn.left(whole);
        auto* bytes = reinterpret_cast<quint8*>(plain.data());
        cipherBlock(bytes, m_rkey.data(), m_rtable.data(), m_rbsub.data(), m_ri.data());
        lLength = qint32(PackFrom(bytes, 0));
        if (lLength < 1)
            return;
        const qsizetype held = std::min<qsizetype>(lLength, whole - 4);
        const qsizetype used = (held + 4 + kDataBlock - 1) / kDataBlock * kDataBlock;
        for (qsizetype at = kDataBlock; at < used; at += kDataBlock)
            cipherBlock(bytes + at, m_rkey.data(), m_rtable.data(), m_rbsub.data(), m_ri.data());
        cutShort = held < lLength;
        result = plain.mid(4, held);
        plain.fill('\0');
    });
    return result;
}

QByteArray CRijndael::DecryptBlocks(const QByteArray& bytIn)
{
    Frame f(ctx_, kModule, "DecryptBlocks", {}, this);
    QByteArray plain;
    f.run([&] {
        const qsizetype whole = bytIn.size() / kDataBlock * kDataBlock;
        if (whole == 0)
            return;
        checkKeyedForData();
        plain = bytIn.left(whole);
        auto* bytes = reinterpret_cast<quint8*>(plain.data());
        for (qsizetype at = 0; at < whole; at += kDataBlock)
            cipherBlock(bytes + at, m_rkey.data(), m_rtable.data(), m_rbsub.data(), m_ri.data());
    });
    return plain;
}

// The sizes only: the tables are of no use in a report, and the round keys
// begin with the key itself.
void CRijndael::dumpModuleVariables(DumpVariables& d) const { d("m_Nk", m_Nk)("m_Nb", m_Nb)("m_Nr", m_Nr); }

}  // namespace quillo::reference
