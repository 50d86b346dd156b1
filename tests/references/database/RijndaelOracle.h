#pragma once
// libmcrypt's "rijndael-256" in ECB mode (256-bit block, 256-bit key): the
// independent implementation the database cipher is checked and measured
// against. Tests and benchmarks only.
//
//     RijndaelOracle oracle(key32);               // 32 key bytes
//     QByteArray c = oracle.encrypt(plain);       // a whole number of 32-byte blocks
#include <QByteArray>

#include <mcrypt.h>

#include <stdexcept>

namespace quillo::test {

class RijndaelOracle {
public:
    explicit RijndaelOracle(const QByteArray& key)
        : td_(mcrypt_module_open(const_cast<char*>(MCRYPT_RIJNDAEL_256), nullptr, const_cast<char*>(MCRYPT_ECB),
                                 nullptr))
    {
        if (td_ == MCRYPT_FAILED)
            throw std::runtime_error("libmcrypt has no rijndael-256");
        QByteArray k = key;
        if (key.size() != 32 || mcrypt_generic_init(td_, k.data(), 32, nullptr) < 0) {
            mcrypt_module_close(td_);
            throw std::runtime_error("libmcrypt refused the key");
        }
    }
    ~RijndaelOracle()
    {
        mcrypt_generic_deinit(td_);
        mcrypt_module_close(td_);
    }
    RijndaelOracle(const RijndaelOracle&) = delete;
    RijndaelOracle& operator=(const RijndaelOracle&) = delete;

    QByteArray encrypt(QByteArray blocks) const
    {
        mcrypt_generic(td_, blocks.data(), int(blocks.size()));
        return blocks;
    }
    QByteArray decrypt(QByteArray blocks) const
    {
        mdecrypt_generic(td_, blocks.data(), int(blocks.size()));
        return blocks;
    }

private:
    MCRYPT td_;
};

}  // namespace quillo::test
