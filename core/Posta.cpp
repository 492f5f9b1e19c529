#include "core/Posta.h"

#include "core/Tajne.h"
#include "core/modOpsti.h"

#include <QFile>
#include <QSaveFile>

namespace zorel::posta {
namespace {

const QString kSekcija = QStringLiteral("Plate");
const QString kNijeZadato = QStringLiteral("?");

Proizvodjac& proizvodjac() {
    static Proizvodjac p;
    return p;
}

QString citaj(const QString& fajl, const char* kljuc) {
    const QString v = modOpsti::CitajIni(fajl, kSekcija, QLatin1String(kljuc), kNijeZadato);
    return v == kNijeZadato ? QString() : v.trimmed();
}

// The value of `kljuc` of the section replaced by `vrednost` in the file, every other byte kept.
bool zameniVrednost(const QString& fajl, const QByteArray& kljuc, const QByteArray& vrednost) {
    QFile f(fajl);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> redovi = f.readAll().split('\n');
    f.close();
    bool uSekciji = false, zamenjeno = false;
    for (QByteArray& red : redovi) {
        const QByteArray t = red.trimmed();
        if (t.startsWith('[')) {
            uSekciji =
                t.mid(1, t.indexOf(']') - 1).trimmed().toLower() == kSekcija.toLatin1().toLower();
            continue;
        }
        const qsizetype j = t.indexOf('=');
        if (!uSekciji || j < 0 || t.left(j).trimmed().toLower() != kljuc.toLower()) continue;
        red = t.left(j).trimmed() + '=' + vrednost + (red.endsWith('\r') ? "\r" : "");
        zamenjeno = true;
        break;
    }
    if (!zamenjeno) return false;
    QSaveFile s(fajl);
    if (!s.open(QIODevice::WriteOnly)) return false;
    s.write(redovi.join('\n'));
    return s.commit();
}

}  // namespace

PodesavanjaSmtp CitajPodesavanja(const QString& iniFajl) {
    PodesavanjaSmtp p;
    p.server = citaj(iniFajl, "SMTP_Server");
    p.posiljalac = citaj(iniFajl, "SMTP_Posiljalac");
    p.korisnik = citaj(iniFajl, "SMTP_Korisnik");
    const QString tls = citaj(iniFajl, "SMTP_TLS").toLower();
    p.tls =
        !(tls == QLatin1String("0") || tls == QLatin1String("ne") || tls == QLatin1String("false"));
    bool ok = false;
    const int port = citaj(iniFajl, "SMTP_Port").toInt(&ok);
    p.port = ok && port > 0 && port < 65536 ? port : (p.tls ? 587 : 25);
    QString lozinka = citaj(iniFajl, "SMTP_Lozinka");
    if (!lozinka.isEmpty() && !Tajne::JeReferencaLozinke(lozinka)) {
        // A password in the clear: kept in lozinke.ini, the setting left with its reference.
        try {
            zameniVrednost(iniFajl, "SMTP_Lozinka",
                           Tajne::SkloniVrednostLozinke(lozinka).toLatin1());
        } catch (const std::exception&) {
            // lozinke.ini not writable: the password serves this sending and stays where it is.
        }
        p.lozinka = lozinka;
    } else {
        p.lozinka = Tajne::OtkrijLozinku(lozinka);
    }
    return p;
}

void postaviPostu(Proizvodjac p) { proizvodjac() = std::move(p); }

std::unique_ptr<Posta> OtvoriPostu(const QString& iniFajl) {
    return proizvodjac() ? proizvodjac()(iniFajl) : nullptr;
}

}  // namespace zorel::posta
