// The ids under which this side is known on the transfer database: the agency, the client firm,
// its business unit and their pair.
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Parametar.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/prenos/clsPrenos.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {
namespace {

const QString kNaslov = QStringLiteral("Prenos");
const QString kNaslovVeze = QStringLiteral("Prenos.");

// The active firm's row (s_Komitenti_Vidi): its legal person, PIB and business unit.
RecordSet aktivnaFirma() {
    clsKomitent k;
    k.Vidi(sesija().lngKomId);
    // An empty or closed set is returned as it is, because ceoPolja and tekstPolja test for that
    // themselves; with rows present the cursor is put on the first one for them.
    if (k.rsJedno.IsOpen() && k.rsJedno.RecordCount() > 0) k.rsJedno.MoveFirst();
    return k.rsJedno;
}

// A closed set, an empty set and a missing column read as 0, the same as a stored 0, so the
// look-ups of the active firm below take an id as present when it is above 0.
int ceoPolja(const RecordSet& rs, const char* kolona) {
    if (!rs.IsOpen() || rs.RecordCount() == 0 || rs.indeksPolja(s(kolona)) < 0) return 0;
    return rs.value(s(kolona)).toInt();
}

// The value is trimmed, so a PIB made of blanks counts as empty in NadjiPlIdKomitentaPoPIBu.
QString tekstPolja(const RecordSet& rs, const char* kolona) {
    if (!rs.IsOpen() || rs.RecordCount() == 0 || rs.indeksPolja(s(kolona)) < 0) return QString();
    return rs.value(s(kolona)).toString().trimmed();
}

QSqlDatabase prenosDb() { return modBaza::cnPrenos(); }

// A pair's code: "#" and its id in base 36, which no firm's code takes.
QString sifraPara(int komId) {
    // For example id 1000 is RS in base 36 and gives #RS. The last four digits are kept, so codes
    // differ from one another for ids up to 1679615 (ZZZZ).
    return QLatin1Char('#') + QString::number(komId, 36).toUpper().right(4);
}

}  // namespace

// ---- Private steps

int clsPrenos::NadjiPlIdKomitentaNaServeru() {
    // Without a row, or with no legal person in it, the result is -1 and no look-up is made; the
    // callers that need a client go on when the id is at least 1.
    const int plId = ceoPolja(aktivnaFirma(), "Pl_Id");
    if (plId > 0) return pravnaLica().NadjiPlIdNaServeruZaPrenos(plId);
    return -1;
}

int clsPrenos::NadjiPjIdKomitentaNaServeru() {
    const int pjId = ceoPolja(aktivnaFirma(), "Pj_Id");
    if (pjId > 0) return pravnaLica().NadjiPjIdNaServeru(pjId);
    return -1;
}

// Zero means that no business unit was given and stays zero without a look-up, unlike
// NadjiPjIdKomitentaNaServeru, which answers -1 for a firm without a unit.
int clsPrenos::DajPjIdNaServeru(int lngPjId) {
    if (lngPjId == 0) return 0;
    return pravnaLica().NadjiPjIdNaServeru(lngPjId);
}

int clsPrenos::NadjiPlIdMaticneFirmeNaServeru() {
    clsKomitent firme;
    firme.Izlistaj();
    // Counts the firms flagged as parent while remembering the legal person of the last one seen;
    // plId is used when the count is exactly 1, so which one came last does not matter. A list
    // that did not open counts as no parent firm. The -1 makes PostaviAgencijuIKomitenta return 0
    // at once.
    int broj = 0;
    int plId = 0;
    if (firme.rsLista.IsOpen())
        for (firme.rsLista.MoveFirst(); !firme.rsLista.Eof(); firme.rsLista.MoveNext())
            if (firme.rsLista.value(s("Kom_Maticna_Firma")).toInt() != 0) {
                ++broj;
                plId = firme.rsLista.value(s("Pl_Id")).toInt();
            }
    if (broj == 0) {
        modOpsti::PrikaziGresku(kNaslov, s("Treba definisati mati~nu firmu!!!"));
        return -1;
    }
    if (broj > 1) {
        modOpsti::PrikaziGresku(kNaslov, s("Treba definisati SAMO JEDNU mati~nu firmu!!!"));
        return -1;
    }
    return pravnaLica().NadjiPlIdNaServeruZaPrenos(plId);
}

int clsPrenos::NadjiPlIdKomitentaPoPIBu() {
    // The PIB decides whether the user is asked, and the mapping itself goes by the Pl_Id of the
    // same row. A negative search result gives up with -1, zero leads to the question, and a
    // positive one goes straight to the mapping.
    const RecordSet firma = aktivnaFirma();
    const QString pib = tekstPolja(firma, "Pl_PIB");
    // A firm without PIB is looked up by no one's empty PIB: the mapping says it has none.
    if (!pib.isEmpty()) {
        const int nadjen = pravnaLica().DajIDPoPIBu(pib, true);
        if (nadjen < 0) return -1;
        if (nadjen == 0) {
            modOpsti::PrikaziPoruku(2, 2, kNaslov,
                                    s("Komitent nije registrovan na serveru za prenos!"));
            // With no question handler set, the answer counts as no, so an unattended run ends
            // here with -1.
            const Razgovor& r = razgovor();
            if (!r.pitanje || !r.pitanje(kNaslov, s("@elite li da ga registrujete?"))) return -1;
        }
    }
    return pravnaLica().NadjiPlIdNaServeruZaPrenos(ceoPolja(firma, "Pl_Id"));
}

int clsPrenos::ParAgencijeIKomitenta(int lngAgnId, int lngPlIdKomitenta) {
    // Finds the pair or adds it, and leaves its id in srv_lngKomId either way. The aggregate
    // yields a row even when nothing matches, so a null value means there is no pair; among
    // several the smallest id is taken.
    const QVariant kom = Sql::skalar(prenosDb(),
                                     s("SELECT min(Kom_Id) FROM Komitenti WHERE Agn_Id = :a AND "
                                       "Pl_Id_Komitenta = :k"),
                                     {{s("a"), lngAgnId}, {s("k"), lngPlIdKomitenta}});
    if (!kom.isNull()) return srv_lngKomId = kom.toInt();
    // The client's legal person stands for the pair in the firm's columns.
    const int id = Sql::skalar(prenosDb(),
                               s("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV, "
                                 "Kom_Maticna_Firma, Kom_Aktivan, Kom_Default, Agn_Id, "
                                 "Pl_Id_Komitenta) VALUES (:k, '#', '', 0, 0, 0, :a, :k) "
                                 "RETURNING Kom_Id"),
                               {{s("a"), lngAgnId}, {s("k"), lngPlIdKomitenta}})
                       .toInt();
    // The code is made from the row's own id, which exists after the insert, so the row goes in
    // with a bare # first. Both statements must share the caller's transaction, or the placeholder
    // could stay behind.
    Sql::izvrsi(prenosDb(), s("UPDATE Komitenti SET Kom_Sifra = :s WHERE Kom_Id = :id"),
                {{s("s"), sifraPara(id)}, {s("id"), id}});
    return srv_lngKomId = id;
}

// The agency and the pair, written in one transaction on the transfer database; the ids bound.
// Two first sends at once meet the unique pair: the one that comes second reads the other's.
int clsPrenos::PostaviAgencijuIKomitenta(int lngPlIdAgencije, int lngPlIdKomitenta, bool blnPJ) {
    // The sign of lngPlIdAgencije picks the path: negative means the agency could not be
    // determined and nothing is written, positive means it is known, and zero means it must be
    // found through the client's pair or chosen. A positive result is the Agn_Id; 0 and -1 both
    // mean failure.
    if (lngPlIdAgencije < 0) return 0;
    // Finds the agency of a legal person or adds it with an empty name. Looking first is what lets
    // a repeated run pick up a row that someone else has added.
    const auto agencija = [this](int plId) {
        const QVariant a = Sql::skalar(
            prenosDb(), s("SELECT min(Agn_Id) FROM Agencije WHERE Pl_Id = :p"), {{s("p"), plId}});
        if (!a.isNull()) return a.toInt();
        return dba().RunSPReturnIntegerZaPrenos(
            s("s_Agencije_Dodaj"),
            {parametri::ceo(s("@PlIdAgencije"), plId), parametri::tekst(s("@Naziv"), 150, {})});
    };
    // Runs the work in a transaction of its own and, after an exception, once more from the start.
    // The work must therefore begin with its look-ups and be repeatable. A result of -1 is
    // returned without an exception, so it is not retried.
    const auto upisi = [&](const std::function<int()>& posao) {
        for (int pokusaj = 0;; ++pokusaj) {
            try {
                Transakcija t(prenosDb());
                const int r = posao();
                t.Potvrdi();
                return r;
            } catch (const std::exception&) {
                // The first failure (pokusaj 0) is dropped and the loop goes round; the second
                // (pokusaj 1) goes up to the caller, where the id steps turn it into false.
                if (pokusaj > 0) throw;
            }
        }
    };
    if (lngPlIdAgencije > 0) {
        // This path reads the member srv_lngPlIdAgencije and not the argument; the callers set it
        // to the same value before the call, and a new caller must do so too.
        const RecordSet agencije =
            Sql::upit(prenosDb(), s("SELECT Agn_Id FROM Agencije WHERE Pl_Id = :p"),
                      {{s("p"), srv_lngPlIdAgencije}});
        // Two agency rows for one legal person leave the choice open, so the step stops before
        // anything is written.
        if (agencije.RecordCount() > 1) return -1;
        return upisi([&] {
            const int agn = agencija(srv_lngPlIdAgencije);
            if (agn < 1) return -1;
            ParAgencijeIKomitenta(agn, lngPlIdKomitenta);
            return agn;
        });
    }
    // With blnPJ the pair must belong to an agency whose legal person is the client itself;
    // otherwise a pair with whichever agency will do, and rows without an agency are left out.
    const auto parovi = [&] {
        if (blnPJ)
            return Sql::upit(prenosDb(),
                             s("SELECT k.Agn_Id, k.Kom_Id FROM Komitenti k JOIN Agencije a "
                               "ON a.Agn_Id = k.Agn_Id WHERE k.Pl_Id_Komitenta = :k AND "
                               "a.Pl_Id = :c"),
                             {{s("k"), srv_lngPlIdKomitenta}, {s("c"), lngPlIdKomitenta}});
        return Sql::upit(prenosDb(),
                         s("SELECT Agn_Id, Kom_Id FROM Komitenti WHERE Pl_Id_Komitenta = :k "
                           "AND Agn_Id IS NOT NULL"),
                         {{s("k"), srv_lngPlIdKomitenta}});
    };
    RecordSet par = parovi();
    if (par.RecordCount() > 1) {
        modOpsti::PrikaziGresku(
            kNaslov, s("Dupli komitent!!! Molimo Vas da se za pomo} obratite tehni~koj podr{ci!"));
        return -1;
    }
    // One pair settles both ids without a write: Kom_Id goes into the member, Agn_Id is returned.
    if (par.RecordCount() == 1) {
        par.MoveFirst();
        srv_lngKomId = par.value(s("Kom_Id")).toInt();
        return par.value(s("Agn_Id")).toInt();
    }
    // No pair yet: the agency is settled first, the chooser before anything is written.
    int lokalnaAgencija = 0;
    if (blnPJ) {
        // Between a unit and its head office the firm is its own agency, so nobody is asked.
        lokalnaAgencija = ceoPolja(aktivnaFirma(), "Pl_Id");
    } else {
        // The chosen agency is remembered, so later calls do not ask again. It is a local id,
        // which is mapped to the transfer database below.
        if (lngPlIdAgencije_ == 0) {
            const Razgovor& r = razgovor();
            lngPlIdAgencije_ = r.izborAgencije ? r.izborAgencije() : 0;
        }
        if (lngPlIdAgencije_ <= 0) {
            // A cancelled choice is set back to 0 so that the next call opens the chooser again.
            lngPlIdAgencije_ = 0;
            modOpsti::PrikaziGresku(kNaslovVeze, s("Niste registrovani!!!"));
            return 0;
        }
        lokalnaAgencija = lngPlIdAgencije_;
    }
    srv_lngPlIdAgencije = pravnaLica().NadjiPlIdNaServeruZaPrenos(lokalnaAgencija);
    // An agency without PIB (its mapping said so) or one that cannot be mapped: no pair.
    if (srv_lngPlIdAgencije < 1) return -1;
    return upisi([&] {
        // A pair that another send added meanwhile is taken as it is.
        RecordSet p = parovi();
        if (p.RecordCount() == 1) {
            p.MoveFirst();
            srv_lngKomId = p.value(s("Kom_Id")).toInt();
            return p.value(s("Agn_Id")).toInt();
        }
        srv_lngAgnId = agencija(srv_lngPlIdAgencije);
        if (srv_lngAgnId < 1) return -1;
        ParAgencijeIKomitenta(srv_lngAgnId, lngPlIdKomitenta);
        return srv_lngAgnId;
    });
}

// ---- The id steps

bool clsPrenos::PostavljanjeIDova() {
    // The connection comes first because the look-ups that follow use the transfer database. The
    // client's id must be known before the pair can be settled, and the result is true when that
    // yields an agency id above 0. Exceptions from the steps end as false.
    try {
        if (!KonektujServerZaPrenos(s("Prenos"))) {
            modOpsti::PrikaziGresku(kNaslovVeze, s("Neuspe{no povezivanje sa serverom!!"));
            return false;
        }
        if (sesija().strPrenos == QLatin1String("KOMITENT")) {
            srv_lngPlIdKomitenta = NadjiPlIdKomitentaNaServeru();
            // A firm that cannot be mapped (no PIB) is paired with nobody.
            if (srv_lngPlIdKomitenta < 1) return false;
            // The client side does not know its agency, so it passes 0 and lets the existing pair
            // or the chooser supply it.
            srv_lngAgnId = PostaviAgencijuIKomitenta(0, srv_lngPlIdKomitenta, false);
        } else {
            // Both ids come from the active firm's row; the second look-up also checks the PIB and
            // may ask the user about registering.
            srv_lngPlIdAgencije = NadjiPlIdKomitentaNaServeru();
            srv_lngPlIdKomitenta = NadjiPlIdKomitentaPoPIBu();
            srv_lngAgnId =
                srv_lngPlIdKomitenta > 0
                    ? PostaviAgencijuIKomitenta(srv_lngPlIdAgencije, srv_lngPlIdKomitenta, false)
                    : 0;
        }
        return srv_lngAgnId > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Here the agency is the firm flagged as parent and the client is the active one. True says that
// the steps ran through, not that a pair was found: srv_lngAgnId may still be 0 or negative, and
// the caller has to look at it.
bool clsPrenos::PostavljanjeIDova_Agencija() {
    try {
        if (!KonektujServerZaPrenos(s("Prenos"))) {
            modOpsti::PrikaziGresku(kNaslovVeze, s("Neuspe{no povezivanje sa serverom!!"));
            return false;
        }
        srv_lngPlIdAgencije = NadjiPlIdMaticneFirmeNaServeru();
        srv_lngPlIdKomitenta = NadjiPlIdKomitentaPoPIBu();
        srv_lngAgnId =
            srv_lngPlIdKomitenta > 0
                ? PostaviAgencijuIKomitenta(srv_lngPlIdAgencije, srv_lngPlIdKomitenta, false)
                : 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Connects to the database named in the session and also maps the unit given by the caller, where
// 0 stands for none. As in PostavljanjeIDova_Agencija, true does not promise a positive
// srv_lngAgnId.
bool clsPrenos::PostavljanjeIDova_Centrala_PJ(int lngPjId) {
    try {
        if (!KonektujBazuZaPrenos(sesija().strImeZaPrenos)) {
            modOpsti::PrikaziGresku(kNaslovVeze, s("Neuspe{no povezivanje sa serverom!!"));
            return false;
        }
        srv_lngPlIdAgencije = NadjiPlIdKomitentaNaServeru();
        srv_lngPlIdKomitenta = NadjiPlIdKomitentaPoPIBu();
        srv_lngPjIdKomitenta = DajPjIdNaServeru(lngPjId);
        srv_lngAgnId =
            srv_lngPlIdKomitenta > 0
                ? PostaviAgencijuIKomitenta(srv_lngPlIdAgencije, srv_lngPlIdKomitenta, false)
                : 0;
        // In service mode the four ids are shown to the user one by one, after they have been
        // settled.
        if (sesija().blnServisniRezim) {
            for (const auto& [ime, vrednost] :
                 {std::pair{"srv_lngPlIdAgencije", srv_lngPlIdAgencije},
                  std::pair{"srv_lngPlIdKomitenta", srv_lngPlIdKomitenta},
                  std::pair{"srv_lngPjIdKomitenta", srv_lngPjIdKomitenta},
                  std::pair{"srv_lngAgnId", srv_lngAgnId}})
                modOpsti::PrikaziObavestenje(s(ime) + s(" : ") + QString::number(vrednost));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The unit's side of the exchange: it connects by computer name, and a failed connection ends
// without a message of its own. The client is checked before the unit is looked up, and true needs
// an agency id above 0.
bool clsPrenos::PostavljanjeIDova_PJ_Centrala() {
    try {
        if (!KonektujRacunarZaPrenos(sesija().strImeZaPrenos)) return false;
        srv_lngPlIdKomitenta = NadjiPlIdKomitentaNaServeru();
        if (srv_lngPlIdKomitenta < 1) return false;
        srv_lngPjIdKomitenta = NadjiPjIdKomitentaNaServeru();
        srv_lngAgnId = PostaviAgencijuIKomitenta(0, srv_lngPlIdKomitenta, true);
        return srv_lngAgnId > 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel
