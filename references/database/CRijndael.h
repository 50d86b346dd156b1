#pragma once
// CRijndael: the block cipher of the local reference database file.
//
// Rijndael as published, here with a 256-bit block and a 256-bit key (Nb = Nk
// = 8 words of 32 bits, 14 rounds; not AES, which is the 128-bit-block member
// of the family), and the framing of the database file around it:
//
//     CRijndael cipher(context());              // the owning library's context
//     cipher.Initialize(passPhrase);            // key = its UTF-16LE bytes, cut or zero-filled to 32
//     QByteArray file = cipher.EncryptData(text);
//     QByteArray back = cipher.DecryptData(file);   // == text
//
// Framing, byte for byte: bytes 0 to 3 hold the message length as a signed
// 32-bit little-endian integer, the message follows from byte 4, and zero
// bytes fill up to the next multiple of 32 (28 message bytes fill one block,
// 29 need two). Each 32-byte block is enciphered alone: no initialisation
// vector, no chaining, no integrity check, and the key is the pass phrase's own
// bytes. The format only keeps the file's text from a casual look; the file's
// owner-only permissions are what protects it.
//
// A block maps to the state as the standard has it: byte 4c + r is row r of
// column c, and a column is one 32-bit word with row 0 in its low byte.
//
// Errors (through the error-trapping layer of the owning library, module
// "CRijndael"):
//   9  `EncryptData` of no bytes; `Encrypt`/`Decrypt` of a buffer shorter than
//      a block; `gkey` with a key shorter than 4 × nk bytes
//   5  `gkey` with nb or nk other than 4, 6 or 8; a data operation before
//      `Initialize` (or after `gkey` set up a block other than 32 bytes)
//   6  `EncryptData` of a message whose framed length does not fit 32 bits
// `DecryptData` raises none: an input that is empty, not a whole number of
// blocks, or whose deciphered length prefix is below 1 or above the input
// length less 4 gives no bytes. `DecryptAvailable` reads what a file cut
// short still holds: its whole blocks, up to the length the prefix gives.
//
// Every table is computed at key set-up (`gentables`); the rounds are the
// table-lookup form, and decryption runs the same loop through the equivalent
// inverse cipher. A dump lists the block and key sizes only, never a table, a
// round key or a byte of the key.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/LibraryContext.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace quillo::reference {

class CRijndael : public ModuleVariables {
public:
    // The cipher runs under the error-trapping frame of `ctx`, the context of
    // the library that holds it.
    explicit CRijndael(LibraryContext& ctx);

    // Keys the cipher for the database file: the pass phrase's UTF-16LE code
    // units (low byte first, no byte-order mark) cut or zero-filled to 32
    // bytes, then `gentables` and `gkey(8, 8, key)`. An empty pass phrase
    // gives the all-zero key; characters after the 16th have no effect.
    void Initialize(const QString& password);
    // Fills the power and logarithm tables of GF(2^8), the S-box and its
    // inverse, the round constants and the two round tables.
    void gentables();
    // Sets the block (nb) and key (nk) length in 32-bit words, each 4, 6 or
    // 8, the round count 6 + max(nb, nk), the row shifts and both round-key
    // schedules from the first 4 × nk bytes of `key`. Needs `gentables`.
    void gkey(qint32 nb, qint32 nk, const QByteArray& key);
    // Enciphers (deciphers) the block in bytes 0 to 4 × nb − 1 of `buff` in
    // place; later bytes are left alone.
    void Encrypt(QByteArray& buff);
    void Decrypt(QByteArray& buff);
    // The framed and enciphered message (at least one byte).
    QByteArray EncryptData(const QByteArray& bytMessage);
    // The message inside a framed ciphertext, or no bytes when it is rejected.
    QByteArray DecryptData(const QByteArray& bytIn);
    // The same for a ciphertext that may have been cut short: when it holds
    // fewer bytes than its length prefix frames (or ends inside a block),
    // the message as far as its whole blocks hold it, with `cutShort` set;
    // a message that is all there (only fill missing) comes back whole. No
    // bytes, `cutShort` false, for an input without a whole block or with a
    // length prefix below 1. A prefix read under another key is a random
    // number, so a cut message is only a guess until its text is checked.
    QByteArray DecryptAvailable(const QByteArray& bytIn, bool& cutShort);
    // Every whole block of a ciphertext deciphered alone, the length prefix
    // left in bytes 0 to 3 and the fill in place: what a file whose prefix or
    // some block was damaged still holds in its other blocks (each block is
    // enciphered alone, so a damaged one spoils only itself). No bytes for an
    // input without a whole block.
    QByteArray DecryptBlocks(const QByteArray& bytIn);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    using Word = quint32;
    // The block of the data operations, the one `Initialize` sets up.
    static constexpr qsizetype kDataBlock = 32;
    static constexpr int kMaxWords = 8;

    static Word LShift(Word lValue, int iShiftBits) { return lValue << iShiftBits; }
    static Word RShift(Word lValue, int iShiftBits) { return lValue >> iShiftBits; }
    static quint8 LShiftByte(quint8 bytValue, int bytShiftBits) { return quint8(unsigned(bytValue) << bytShiftBits); }
    static quint8 RShiftByte(quint8 bytValue, int bytShiftBits) { return quint8(unsigned(bytValue) >> bytShiftBits); }
    // Rotations only ever by 8, 16 or 24 bits (a word) and by 1 bit (a byte).
    static Word RotateLeft(Word lValue, int iShiftBits)
    {
        return LShift(lValue, iShiftBits) | RShift(lValue, 32 - iShiftBits);
    }
    static quint8 RotateLeftByte(quint8 bytValue, int bytShiftBits)
    {
        return quint8(LShiftByte(bytValue, bytShiftBits) | RShiftByte(bytValue, 8 - bytShiftBits));
    }
    // Four bytes to a word and back, row 0 in the low byte.
    static Word Pack(const quint8* b) { return PackFrom(b, 0); }
    static void Unpack(Word a, quint8* b) { UnpackFrom(a, b, 0); }
    static Word PackFrom(const quint8* b, qsizetype k)
    {
        return Word(b[k]) | LShift(b[k + 1], 8) | LShift(b[k + 2], 16) | LShift(b[k + 3], 24);
    }
    static void UnpackFrom(Word a, quint8* b, qsizetype k)
    {
        b[k] = quint8(a);
        b[k + 1] = quint8(RShift(a, 8));
        b[k + 2] = quint8(RShift(a, 16));
        b[k + 3] = quint8(RShift(a, 24));
    }
    // Multiplication by x in GF(2^8), reduced by x^8 + x^4 + x^3 + x + 1.
    static quint8 xtime(quint8 a) { return quint8(LShiftByte(a, 1) ^ ((a & 0x80) ? 0x1B : 0)); }
    quint8 bmul(quint8 x, quint8 y) const;
    Word SubByte(Word a) const;
    quint8 product(Word x, Word y) const;
    Word InvMixCol(Word x) const;
    quint8 ByteSub(quint8 x) const;

    // The round loop of both directions, on a buffer known to hold a block.
    void cipherBlock(quint8* buff, const Word* keys, const Word* table, const quint8* sbox, const quint8* shifts) const;
    void checkBlock(const QByteArray& buff) const;
    void checkKeyedForData() const;
    void forgetLastMessage()
    {
        mLastFramed.clear();
        mLastEnciphered.clear();
    }

    LibraryContext& ctx_;

    std::array<quint8, 4> m_InCo{};
    std::array<quint8, 256> m_fbsub{};
    std::array<quint8, 256> m_rbsub{};
    std::array<quint8, 256> m_ptab{};
    std::array<quint8, 256> m_ltab{};
    std::array<Word, 256> m_ftable{};
    std::array<Word, 256> m_rtable{};
    std::array<Word, 30> m_rco{};
    qint32 m_Nk = 0;
    qint32 m_Nb = 0;
    qint32 m_Nr = 0;
    std::array<quint8, 24> m_fi{};
    std::array<quint8, 24> m_ri{};
    std::array<Word, 120> m_fkey{};
    std::array<Word, 120> m_rkey{};

    // The last framed message `EncryptData` enciphered and its ciphertext,
    // under the key of the time: a block of the next message whose bytes
    // are the same at the same place has the same ciphertext and is copied
    // (a database written again after a few records were added enciphers
    // only those). `gentables` and `gkey` forget them.
    QByteArray mLastFramed;
    QByteArray mLastEnciphered;
};

}  // namespace quillo::reference
