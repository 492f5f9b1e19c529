#include "core/UdaljenaBaza.h"

#include "core/Sesija.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"

#include <utility>

namespace zorel::modBaza {
namespace {
std::function<std::optional<IzabranaLokacija>()> izborLokacije_;
std::function<bool()> prijava_;
std::function<void()> ponovoGlavni_;
QString& status() {
    static QString s = QStringLiteral("Server: lokalni");
    return s;
}

// Opens cnBaza on `konString` and signs in there. On any failure the user, the firm and the
// connection in use before come back.
bool prebaci(const QString& konString, const QString& uspeh, const QString& noviStatus) {
    Sesija& s = sesija();
    const int korId = s.lngKorId;
    const int komId = s.lngKomId;
    const QString konekcija = s.strKonekcija;
    auto vrati = [&] {
        s.lngKorId = korId;
        s.lngKomId = komId;
        s.strKonekcija = konekcija;
        try {
            otvori(QLatin1String(kCnBaza), konekcija);
        } catch (const std::exception&) {
        }
    };
    try {
        QString uzrok;
        bool otvorena = true;
        try {
            otvori(QLatin1String(kCnBaza), konString);
            s.strKonekcija = konString;
        } catch (const std::exception& e) {
            otvorena = false;
            uzrok = Tajne::MaskirajLozinku(QString::fromUtf8(e.what()));
        }
        if (!otvorena) {
            modOpsti::PrikaziGresku(
                QStringLiteral("Baza"),
                QStringLiteral("Greska pri konektovanju baze podataka ") + uzrok);
            vrati();
            return true;
        }
        if (prijava_ && prijava_()) {
            modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Baza"), uspeh);
            status() = noviStatus;
            if (ponovoGlavni_) ponovoGlavni_();
        } else {
            modOpsti::PrikaziGresku(QStringLiteral("Baza"), QStringLiteral("Neuspe{na prijava!"));
            vrati();
        }
        return true;
    } catch (const std::exception&) {
        vrati();
        return false;
    }
}
}  // namespace

void postaviIzborLokacije(std::function<std::optional<IzabranaLokacija>()> f) { izborLokacije_ = std::move(f); }
std::function<bool()> postaviPrijavuNaUdaljenuBazu(std::function<bool()> f) {
    return std::exchange(prijava_, std::move(f));
}
void postaviPonovnoOtvaranjeGlavnog(std::function<void()> f) { ponovoGlavni_ = std::move(f); }

QString StatusServera() { return status(); }

bool PoveziNaUdaljeniServer() {
    std::optional<IzabranaLokacija> l;
    try {
        if (izborLokacije_) l = izborLokacije_();
    } catch (const std::exception&) {
        return false;
    }
    if (!l || l->konString.isEmpty()) return false;
    return prebaci(l->konString, QStringLiteral("Povezivanje sa dislociranim serverom uspe{no!"),
                   QStringLiteral("Server: ") + l->naziv);
}

bool PoveziNaLokalniServer() {
    return prebaci(sesija().strKonekcijaPocetna, QStringLiteral("Razvezivanje sa dislociranim serverom uspe{no!"),
                   QStringLiteral("Server: lokalni"));
}

}  // namespace zorel::modBaza
