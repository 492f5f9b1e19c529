#include "core/prijava/Lozinka.h"

#include "data/Greska.h"

#include <sodium.h>

namespace zorel::prijava::Lozinka {
namespace {

const QString kIzvorLozinka = QStringLiteral("Lozinka");

// A card code has few digits: its hash is made slow on purpose (some tens of milliseconds on a
// workstation), so a stolen database does not give the codes back by trying them all.
constexpr unsigned long long kOperacijeKoda = 2;
constexpr size_t kMemorijaKoda = 16u << 20;

unsigned long long operacijeHesa = crypto_pwhash_OPSLIMIT_INTERACTIVE;
size_t memorijaHesa = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void inicijalizuj() {
    if (sodium_init() < 0)
        throw Greska(kIzvorLozinka, QStringLiteral("Biblioteka za lozinke se ne mo`e pokrenuti."));
}

}  // namespace

QString Hes(const QString& lozinka) {
    inicijalizuj();
    const QByteArray l = lozinka.toUtf8();
    char hes[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hes, l.constData(), static_cast<unsigned long long>(l.size()),
                              operacijeHesa, memorijaHesa, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Greska(kIzvorLozinka, QStringLiteral("Lozinka se ne mo`e zapisati."));
    return QString::fromLatin1(hes);
}

void PostaviNajmanjuCenuHesa() {
    operacijeHesa = crypto_pwhash_OPSLIMIT_MIN;
    memorijaHesa = crypto_pwhash_MEMLIMIT_MIN;
}

bool Proveri(const QString& hes, const QString& lozinka) {
    inicijalizuj();
    const QByteArray h = hes.toLatin1();
    const QByteArray l = lozinka.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), l.constData(),
                                    static_cast<unsigned long long>(l.size())) == 0;
}

bool JeHes(const QString& vrednost) { return vrednost.startsWith(QLatin1String("$argon2id$")); }

QString NoviKljuc() {
    inicijalizuj();
    unsigned char k[crypto_generichash_KEYBYTES];
    randombytes_buf(k, sizeof k);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(k), sizeof k).toHex());
}

QString HesKoda(const QString& kljucHex, const QString& kod) {
    inicijalizuj();
    // The database's own random value is the salt: the same code gives the same hash in one
    // database (one indexed look-up finds the card), and each guess costs a whole argon2id run.
    const QByteArray so = QByteArray::fromHex(kljucHex.toLatin1());
    if (so.size() < static_cast<int>(crypto_pwhash_SALTBYTES))
        throw Greska(kIzvorLozinka, QStringLiteral("Nema klju~a za bar-kod."));
    const QByteArray t = kod.toUtf8();
    unsigned char h[32];
    if (crypto_pwhash(h, sizeof h, t.constData(), static_cast<unsigned long long>(t.size()),
                      reinterpret_cast<const unsigned char*>(so.constData()), kOperacijeKoda,
                      kMemorijaKoda, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Greska(kIzvorLozinka, QStringLiteral("Bar-kod se ne mo`e zapisati."));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(h), sizeof h).toHex());
}

}  // namespace zorel::prijava::Lozinka
