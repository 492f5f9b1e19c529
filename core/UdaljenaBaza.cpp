#include "core/UdaljenaBaza.h"

#include "core/KonekcioniString.h"
#include "core/Tajne.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/prava/PravoServisa.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/TehnickaGreska.h"

#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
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

const QString kNijeBazaPrograma = QStringLiteral("Izabrana baza nema shemu ovog programa.");

// Why the database of `konString` is not one of this program, read without writing anything
// there (a SQLite file is opened read-only and never created); empty when it is. Greska when
// it cannot be reached.
QString nijeBazaPrograma(const QString& konString) {
    const KonekcioniString k = KonekcioniString::parsiraj(konString);
    if (k.vrsta == KonekcioniString::Vrsta::SQLite) {
        const QString putanja = k.putanjaFajla();
        // A file that is not there is a failed connection, and none is made.
        if (!QFileInfo(putanja).isFile())
            throw TehnickaGreska(QStringLiteral("Baza"), QStringLiteral("Nema fajla: "), putanja);
        sqlite3* h = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(putanja).constData(), &h,
                                       SQLITE_OPEN_READONLY, nullptr);
        const QString r =
            rc == SQLITE_OK ? Shema::nepotpuna(h) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(h);
        return r;
    }
    const QString kProvera = QStringLiteral("zorel_udaljena_provera");
    auto kraj = qScopeGuard([&] { zatvori(kProvera); });
    return Shema::nepotpuna(otvori(kProvera, konString, false));
}

// The local session as it stood before the switch: every program-wide value and the rows of the
// signed-in user and of the firm.
struct StanjeSesije {
    Sesija sesija = zorel::sesija();
    RecordSet korisnik = clsKorisnik_BUS::deljeni().rsJedan;
    RecordSet firma = clsKomitent::deljeni().rsJedno;
    void vrati() const {
        zorel::sesija() = sesija;
        clsKorisnik_BUS::deljeni().rsJedan = korisnik;
        clsKomitent::deljeni().rsJedno = firma;
        PravaSesije::Ponisti();
    }
};

// Opens cnBaza on `konString` as it is (a database without this program's schema is refused,
// nothing is written there) and signs in there. On any failure the whole local session and the
// connection in use before come back.
bool prebaci(const QString& konString, const QString& uspeh, const QString& noviStatus) {
    const StanjeSesije pre;
    const QString konekcija = pre.sesija.strKonekcija;
    auto vrati = [&] {
        pre.vrati();
        try {
            otvori(QLatin1String(kCnBaza), konekcija);
        } catch (const std::exception&) {
        }
    };
    try {
        QString nije;
        try {
            nije = nijeBazaPrograma(konString);
        } catch (const std::exception& e) {
            modOpsti::PrikaziGresku(QStringLiteral("Baza"),
                                    QStringLiteral("Greska pri konektovanju baze podataka "),
                                    Tajne::UzrokZaPrikaz(e));
            vrati();
            return true;
        }
        if (!nije.isEmpty()) {
            modOpsti::PrikaziGresku(QStringLiteral("Baza"), kNijeBazaPrograma);
            vrati();
            return true;
        }
        QString uzrok;
        bool otvorena = true;
        try {
            otvori(QLatin1String(kCnBaza), konString, false);
            sesija().strKonekcija = konString;
        } catch (const std::exception& e) {
            otvorena = false;
            uzrok = Tajne::UzrokZaPrikaz(e);
        }
        if (!otvorena) {
            modOpsti::PrikaziGresku(QStringLiteral("Baza"),
                                    QStringLiteral("Greska pri konektovanju baze podataka "),
                                    uzrok);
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

std::function<std::optional<IzabranaLokacija>()> postaviIzborLokacije(
    std::function<std::optional<IzabranaLokacija>()> f) {
    return std::exchange(izborLokacije_, std::move(f));
}
std::function<bool()> postaviPrijavuNaUdaljenuBazu(std::function<bool()> f) {
    return std::exchange(prijava_, std::move(f));
}
std::function<void()> postaviPonovnoOtvaranjeGlavnog(std::function<void()> f) {
    return std::exchange(ponovoGlavni_, std::move(f));
}

QString StatusServera() { return status(); }

bool PoveziNaUdaljeniServer() {
    // The way back to the start-up database asks for a sign-in there and grants nothing.
    if (!PravoServisa::Proveri()) return false;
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
    return prebaci(sesija().strKonekcijaPocetna,
                   QStringLiteral("Razvezivanje sa dislociranim serverom uspe{no!"),
                   QStringLiteral("Server: lokalni"));
}

}  // namespace zorel::modBaza
