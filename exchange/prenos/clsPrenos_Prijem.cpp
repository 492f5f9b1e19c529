// Taking a transfer record in as a local document: the dispatch by code to the receivers, the
// invoice and advance receivers, and the record's mark. A receiver writes header, lines and
// totals through the local documents' classes in one local transaction; the mark is set on the
// transfer database, under the row's lock and only on a record carrying neither mark, just
// before that transaction commits, and cleared again when the commit fails. Messages wait for
// the transaction's end.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/OdlozenePoruke.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/osobe/clsFizickaLica_DAL.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "purchasing/avansi/clsZurAvansi.h"
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "sales/avansi/clsAvansniPrihodi.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/clsSir.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "stock/lokacije/clsZLG.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace zorel {

// What one taking-in shows once its transaction ended.
struct clsPrenos::Prijem {
    struct Poruka {
        // porukaPrijema sets true, which ends in PrikaziGresku; false would end in
        // PrikaziObavestenje.
        bool greska;
        QString tekst;
        // Empty means kNaslovPrijema, filled in when the message is shown.
        QString naslov;
    };
    // Kept in the order pushed and shown in that order, ahead of the general failure message.
    std::vector<Poruka> poruke;
};

namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovPrijema = QStringLiteral("Prenos");
const QString kGreskaPrenosa = QStringLiteral("Greska prilikom prenosa!!!");
const QString kIzvorPrijema = QStringLiteral("BUS.Prijem");

// The value comes back as a double and the cast drops its fraction, so 7.9 would be read as 7.
int ceoPrijema(const RecordSet& rs, const char* k) { return int(DajBrojPolja(rs.value(s(k)))); }
double iznosPrijema(const RecordSet& rs, const char* k) { return DajBrojPolja(rs.value(s(k))); }
bool istinaPrijema(const RecordSet& rs, const char* k) { return DajBrojPolja(rs.value(s(k))) != 0; }
QDateTime datumPrijema(const RecordSet& rs, const char* k) { return rs.value(s(k)).toDateTime(); }
// Line amounts pass through here before they are added and the sum passes through once more,
// because adding doubles leaves a tail: 0.1 + 0.2 gives 0.30000000000000004, which is stored as
// 0.30.
double naCentPrijema(double x) { return ZaokruziNaParno(x, 2); }

// A local write that gave no id: the receiver's transaction is rolled back.
int upisano(int id, const char* gde) {
    // Zero and negative ids both count as failure. The throw unwinds through the receiver to
    // PrenosDokumentaUAgenciju, and gde names the step in the reported text.
    if (id < 1) throw Greska(kIzvorPrijema, s(gde) + s(": red nije upisan."));
    return id;
}

// A mapped id: a look-up that failed, or a partner or unit of the record that could not be
// found or made, fails the taking-in.
int nadjen(int id, const char* gde) {
    // A caller for whom "none" is a valid answer has to sort that case out first, as
    // partnerPrijema and jedinicaPrijema do by returning 0 before they look anything up.
    if (id < 1) throw Greska(kIzvorPrijema, s(gde) + s(": veza nije nadjena."));
    return id;
}

// Another workstation marked the record meanwhile: nothing is written.
struct OznacenPrijema {};

// One income or expense line of the record, Null read as 0.
struct LinijaPrijema {
    int turId, trId, ojId, porId;
    double nabavna, iznos, porez;
};

// Copies the lines out, so that a receiver can test the count and walk them without depending on
// the record set's position. A list that could not be read throws, while one that was read but has
// no rows comes back empty and is left to the receiver to judge.
std::vector<LinijaPrijema> linijePrijema(RecordSet& rs) {
    std::vector<LinijaPrijema> l;
    if (!rs.IsOpen()) throw Greska(kIzvorPrijema, s("Lista prihoda i rashoda nije procitana."));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        l.push_back({ceoPrijema(rs, "Tur_Id"), ceoPrijema(rs, "Tr_Id"), ceoPrijema(rs, "Oj_Id"),
                     ceoPrijema(rs, "Por_Id"), iznosPrijema(rs, "Pr_Nabavna_Vrednost"),
                     iznosPrijema(rs, "Pr_Iznos"), iznosPrijema(rs, "Pr_Porez")});
    return l;
}

}  // namespace

// Ties the document codes to the receivers. The strings are compared with the record's trimmed
// Dok_Oznaka, and a code without an entry makes PrenosDokumentaUAgenciju return false. A receiver
// answers with the local document's id, 0 when nothing was taken in, or a negative number on
// failure. The lambdas get the object as an argument, so the table holds no clsPrenos.
void clsPrenos::registrujPrijemnike() {
    using prenos::postaviPrijemnika;
    postaviPrijemnika(s("UR"), [](clsPrenos& p) { return p.PrenesiUlazniRacun(); });
    postaviPrijemnika(s("AUR"), [](clsPrenos& p) { return p.PrenesiAvansniUlazniRacun(); });
    postaviPrijemnika(s("IR"), [](clsPrenos& p) { return p.PrenesiIzlazniRacun(); });
    postaviPrijemnika(s("AIR"), [](clsPrenos& p) { return p.PrenesiAvansniIzlazniRacun(); });
    postaviPrijemnika(s("MENJ"), [](clsPrenos& p) { return p.PrenesiMenjacnicu(); });
    postaviPrijemnika(s("PIS"), [](clsPrenos& p) { return p.PrenesiPismo(); });
    postaviPrijemnika(s("PAZ"), [](clsPrenos& p) { return p.PrenesiPazar(); });
    postaviPrijemnika(s("I"), [](clsPrenos& p) { return p.PrenesiIzvod(); });
    postaviPrijemnika(s("MPR"), [](clsPrenos& p) { return p.PrenesiMaloprodajniRacun(); });
}

// Returns true only when a local document was written and its transaction committed. The record is
// read and tested first, then the receiver runs inside the local transaction, and messages are
// shown last, when no unit is open. A false result can be silent: an unreadable or already marked
// record and an unknown code show nothing from here.
bool clsPrenos::PrenosDokumentaUAgenciju(int lngZprnId) {
    // PostgreSQL: the record's reads on the transfer database in one transaction of their own,
    // the header and its values in one exchange, committed with the mark (or rolled back with
    // the unit), so that no read pays its own BEGIN and COMMIT.
    std::optional<Transakcija> citanja;
    try {
        // The separate read transaction is opened only if the transfer database has its own
        // connection with no transaction running. On a shared connection the reads belong to
        // whatever unit is open there.
        if (const QSqlDatabase tp = modBaza::vezaZaPrenos(false);
            Dijalekt::motor(tp) == Dijalekt::Motor::PostgreSQL &&
            tp.connectionName() != modBaza::cnBaza().connectionName() && !Transakcija::uToku(tp)) {
            citanja.emplace(tp);
            Sql::unapred(tp, [&] { IzlistajStavke(lngZprnId); });
        }
    } catch (const std::exception&) {
        return false;  // no transfer database: nothing can be read
    }
    Vidi(lngZprnId);
    if (!rsZJedno.IsOpen() || rsZJedno.Eof()) return false;
    // A cheap early refusal that takes no lock. Another workstation can still mark the record
    // after this test, which is why the UPDATE further down repeats both conditions.
    if (istinaPrijema(rsZJedno, "Zprn_Preneto") || istinaPrijema(rsZJedno, "Zprn_Proknjizeno"))
        return false;
    // Fills rsSlista, from which lagerIzVrednosti later picks the location. A receiver that loads
    // the additional data refills the same record set, so the location has to be taken before
    // that.
    IzlistajStavke(lngZprnId);
    if (!rsSlista.IsOpen()) return false;
    const prenos::Prijemnik* prijemnik =
        prenos::prijemnik(DajTekstPolja(rsZJedno.value(s("Dok_Oznaka"))).trimmed());
    if (!prijemnik) return false;
    // Does nothing when no read transaction was opened. After the commit the optional is emptied,
    // so the reset at the end of the method has nothing left to end.
    const auto zavrsiCitanja = [&citanja] {
        if (!citanja) return;
        citanja->Potvrdi();
        citanja.reset();
    };
    // The receivers take no argument and fetch their lines and goods by this id.
    zprnId_ = lngZprnId;
    dodatniZprn_ = 0;  // the record's additional data read anew at each taking-in
    Prijem prijem;
    // Points at a local object, so it must be cleared before this method returns. While it is set,
    // porukaPrijema collects instead of showing.
    prijem_ = &prijem;
    int rezultat = 0;
    // greska asks for the general failure message at the end; potvrdjena decides whether the ids
    // found by this unit are kept.
    bool greska = false, potvrdjena = false;
    try {
        // What the owners' classes show while the unit is open comes after it ended.
        Poruke::OdlozenePoruke drzane;
        const QSqlDatabase baza = modBaza::cnBaza();
        // Declared after drzane and therefore destroyed before it: when an exception leaves this
        // block, the transaction ends first and the held messages follow.
        Transakcija t(baza);
        rezultat = (*prijemnik)(*this);
        if (rezultat > 0) {
            // Shared by the two callbacks: the first sets it when the mark was written, the second
            // reads it to know whether there is a mark to take back.
            auto oznacen = std::make_shared<bool>(false);
            const int id = rezultat;
            // Marking this late keeps the row locked briefly, and a failed mark can still roll
            // back the local document. Example: two workstations both read record 12 as unmarked
            // and both build a document. The first UPDATE changes one row; the second finds the
            // mark, changes 0 rows and throws, so its document is dropped.
            Transakcija::predPotvrdom(baza, [lngZprnId, id, oznacen, &zavrsiCitanja] {
                const int n = Sql::izvrsi(
                    modBaza::cnPrenos(),
                    s("UPDATE Zag_Prenos SET Zprn_Preneto = 1, Zprn_Agn_Ident = :a WHERE "
                      "Zprn_Id = :z AND COALESCE(Zprn_Preneto, 0) = 0 AND "
                      "COALESCE(Zprn_Proknjizeno, 0) = 0"),
                    {{s("a"), id}, {s("z"), lngZprnId}});
                if (n != 1) throw OznacenPrijema{};
                *oznacen = true;
                // Commits the mark together with the reads, before the local commit. The two
                // databases do not commit as one, so a local commit that fails afterwards needs
                // the callback below. The flag is set before this call, so the mark is also taken
                // back if this commit throws.
                zavrsiCitanja();
            });
            // The condition on Zprn_Agn_Ident restricts the clearing to the mark carrying this
            // unit's id. A mark with another id stays.
            Transakcija::posleOdbacivanja(baza, [lngZprnId, id, oznacen] {
                if (!*oznacen) return;
                Sql::izvrsi(modBaza::cnPrenos(),
                            s("UPDATE Zag_Prenos SET Zprn_Preneto = 0, Zprn_Agn_Ident = 0 WHERE "
                              "Zprn_Id = :z AND Zprn_Agn_Ident = :a"),
                            {{s("a"), id}, {s("z"), lngZprnId}});
            });
            t.Potvrdi();
            // Reached only when Potvrdi returned, so a throwing commit leaves the flag false.
            potvrdjena = true;
        } else {
            // Zero and negative results both roll back, including partners or units made while
            // mapping; only a negative one counts as an error.
            t.Odbaci();
            greska = rezultat < 0;
        }
    } catch (const OznacenPrijema&) {
        // The record is already taken in elsewhere, which is no error: the caller gets false and
        // no message.
        rezultat = 0;
    } catch (const PrijemOdbijen&) {
        // The reason was already given where this was thrown, so nothing is reported here beyond
        // the general message.
        rezultat = -1;
        greska = true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrijema, s("PrenosDokumentaUAgenciju"));
        rezultat = -1;
        greska = true;
    }
    citanja.reset();  // a unit that did not commit: its reads end with it
    // From here on porukaPrijema shows directly again; prijem goes out of scope at the return.
    prijem_ = nullptr;
    zavrsiJedinicu(potvrdjena);
    for (const Prijem::Poruka& p : prijem.poruke) {
        const QString naslov = p.naslov.isEmpty() ? kNaslovPrijema : p.naslov;
        // The two calls take their arguments in opposite order: title first for an error, text
        // first for a notice.
        p.greska ? modOpsti::PrikaziGresku(naslov, p.tekst)
                 : modOpsti::PrikaziObavestenje(p.tekst, naslov);
    }
    if (greska) modOpsti::PrikaziGresku(kNaslovPrijema, kGreskaPrenosa);
    return rezultat > 0;
}

// During a taking-in the text is queued, because a message box would keep the open transaction and
// its locks waiting for the user. Outside one it is shown at once.
void clsPrenos::porukaPrijema(const QString& tekst, const QString& naslov) {
    if (prijem_)
        prijem_->poruke.push_back({true, tekst, naslov});
    else
        modOpsti::PrikaziGresku(naslov.isEmpty() ? kNaslovPrijema : naslov, tekst);
}

int clsPrenos::PrenesiMenjacnicu() { return 0; }

// Maps the transfer database's partner id to the local one. An id below 1 means the record names
// no partner and gives 0 without a look-up; a partner that is named but not obtained throws.
int clsPrenos::partnerPrijema(int plIdPrenos) {
    if (plIdPrenos < 1) return 0;
    // Ids from units that committed are tried first, then those found by the current unit, so a
    // partner is looked up once even if the unit asks for it repeatedly.
    if (const auto i = partneriPrijema_.constFind(plIdPrenos); i != partneriPrijema_.constEnd())
        return *i;
    if (const auto i = noviPartneri_.constFind(plIdPrenos); i != noviPartneri_.constEnd())
        return *i;
    const int id = nadjen(pravnaLica().NadjiPlIdUAgenciji(plIdPrenos), "NadjiPlIdUAgenciji");
    noviPartneri_.insert(plIdPrenos, id);
    return id;
}

// Differs from partnerPrijema in its signs: -1 stands for no type, and only 0 from the look-up is
// a failure. A negative answer is accepted and remembered, so nadjen cannot be used here.
int clsPrenos::tipPrijema(int turIdPrenos) {
    if (turIdPrenos < 1) return -1;
    if (const auto i = tipoviPrijema_.constFind(turIdPrenos); i != tipoviPrijema_.constEnd())
        return *i;
    if (const auto i = noviTipovi_.constFind(turIdPrenos); i != noviTipovi_.constEnd()) return *i;
    const int id = clsTipUlaznogRacuna().NadjiTurIdUAgenciji(turIdPrenos);
    if (id == 0) throw Greska(kIzvorPrijema, s("NadjiTurIdUAgenciji: veza nije nadjena."));
    noviTipovi_.insert(turIdPrenos, id);
    return id;
}

// What a unit found is kept for the run only when its transaction committed: a rolled-back unit
// may have made the rows it found.
void clsPrenos::zavrsiJedinicu(bool potvrdjena) {
    // Must run after the transaction ended and before the next unit starts, since only then is it
    // known whether the ids found refer to stored rows.
    if (potvrdjena) {
        partneriPrijema_.insert(noviPartneri_);
        tipoviPrijema_.insert(noviTipovi_);
        lageriVrednosti_.insert(noviLageriVrednosti_);
    }
    // Emptied in both cases; otherwise the next unit could use ids of rows that were rolled back.
    noviPartneri_.clear();
    noviTipovi_.clear();
    noviLageriVrednosti_.clear();
}

namespace {

// An incoming invoice or advance from its lines: one line of article type 0 is carried by the
// header itself; otherwise the header is added with value 0, one cost line per line follows and
// the sums are saved last.
template <class Z, class Tip, class Trosak>
int saTroskovima(Z& z, const std::vector<LinijaPrijema>& l, const char* ime, Tip tip,
                 Trosak trosak) {
    // Callers turn away an empty list beforehand, since here it would go on to add a header
    // without lines. A single line that does name an article type takes the longer way below.
    if (l.size() == 1 && l.front().trId == 0) {
        z.lngTurId = tip(l.front().turId);
        z.lngPorId = l.front().porId;
        z.dblVrednost = naCentPrijema(l.front().iznos);
        z.dblPorez = naCentPrijema(l.front().porez);
        return upisano(z.Dodaj(), ime);
    }
    // The cost lines need the header's id, so the header is stored first and its value corrected
    // at the end. Lines of 100.00 with tax 20.00 and 50.00 with tax 10.00 give a header saved with
    // 0, two cost lines, then Izmeni with 150.00 and 30.00.
    const int id = upisano(z.Dodaj(), ime);
    double vrednost = 0, porez = 0;
    for (const LinijaPrijema& x : l) {
        upisano(trosak(id, tip(x.turId), x), ime);
        vrednost += naCentPrijema(x.iznos);
        porez += naCentPrijema(x.porez);
    }
    z.dblVrednost = naCentPrijema(vrednost);
    z.dblPorez = naCentPrijema(porez);
    return upisano(z.Izmeni(id), ime);
}
}  // namespace

// The first row with a positive Zlg_Id decides and later rows are not looked at: values 0, 4, 7
// give the local id for 4. Without such a row the result is 0, no location. Moves the cursor of
// rsSlista.
int clsPrenos::lagerIzVrednosti() {
    if (!rsSlista.IsOpen()) return 0;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
        const int zlg = ceoPrijema(rsSlista, "Zlg_Id");
        if (zlg < 1) continue;
        if (const auto i = lageriVrednosti_.constFind(zlg); i != lageriVrednosti_.constEnd())
            return *i;
        if (const auto i = noviLageriVrednosti_.constFind(zlg);
            i != noviLageriVrednosti_.constEnd())
            return *i;
        const int id =
            nadjen(clsZLG().NadjiZlgIdUAgenciji(zlg, DajTekstPolja(rsSlista.value(s("Zlg_Naziv")))),
                   "NadjiZlgIdUAgenciji");
        noviLageriVrednosti_.insert(zlg, id);
        return id;
    }
    return 0;
}

// The 0 for "no unit" also steers the invoice receivers: it makes them keep the sender's ordinal.
int clsPrenos::jedinicaPrijema() {
    const int pj = ceoPrijema(rsZJedno, "Pj_Id_Komitenta");
    return pj > 0 ? nadjen(pravnaLica().NadjiPjIdUAgenciji(pj), "NadjiPjIdUAgenciji") : 0;
}

QString clsPrenos::napomenaPrijema() const {
    return DajTekstPolja(rsZJedno.value(s("Zprn_Napomena"))).trimmed();
}

// Location, partner and unit are mapped before the book's object is prepared, and saTroskovima
// does the writing.
int clsPrenos::PrenesiUlazniRacun() {
    const RecordSet& z = rsZJedno;
    const int lager = lagerIzVrednosti();
    const int pl = partnerPrijema(ceoPrijema(z, "Pl_Id"));
    const int pj = jedinicaPrijema();
    IzlistajPrihodRashod(zprnId_);
    const std::vector<LinijaPrijema> l = linijePrijema(rsPRLista);
    // Returning 0 makes the dispatch roll back, so nothing the mapping stored remains, and the
    // queued text names the document.
    if (l.empty()) {
        porukaPrijema(s("UR - ") + DajTekstPolja(z.value(s("Zprn_Dok_Br_Dok"))));
        return 0;
    }
    clsZurKnjiga k;
    if (!k.PostaviInicijalneVrednosti(false))
        throw Greska(kIzvorPrijema, s("PostaviInicijalneVrednosti"));
    k.lngZlgId = lager;
    k.lngPlId = pl;
    k.lngFlId = 0;
    // For a record with a unit, the ordinal is left as PostaviInicijalneVrednosti set it. Without
    // one, a sender's ordinal of 57 is stored as 57.
    if (pj == 0) {
        k.lngRedBr = ceoPrijema(z, "Zprn_Dok_Red_Br");
        k.blnPonovljenRedniBroj = true;  // the sender's ordinal stays
    }
    k.strBrDok = DajTekstPolja(z.value(s("Zprn_Dok_Br_Dok")));
    k.datDatum = datumPrijema(z, "Zprn_Dok_Datum");
    // One posting date of the record serves as posting, receipt and tax date.
    k.datDatumKnjizenja = k.datDatumPrijema = k.datDatumPDV =
        datumPrijema(z, "Zprn_Dok_Datum_Knjizenja");
    k.datValuta = datumPrijema(z, "Zprn_Dok_Datum_Valute");
    // Stays 0 for a record with several lines until saTroskovima saves the sums.
    k.dblVrednost = 0;
    k.blnPDV = istinaPrijema(z, "Zprn_Ima_Porez");
    k.strNapomena = napomenaPrijema();
    k.dblKurs = 0;
    k.lngPjIdKomitenta = pj;
    clsTroskovi troskovi;
    return saTroskovima(
        k, l, "clsZurKnjiga", [this](int tur) { return tipPrijema(tur); },
        [&](int id, int tur, const LinijaPrijema& x) {
            return troskovi.Dodaj(id, tur, x.trId, x.ojId, x.porId, naCentPrijema(x.iznos),
                                  naCentPrijema(x.porez));
        });
}

// Works like PrenesiUlazniRacun but maps no location or unit, and keeps the sender's ordinal
// without a condition.
int clsPrenos::PrenesiAvansniUlazniRacun() {
    const RecordSet& z = rsZJedno;
    const int pl = partnerPrijema(ceoPrijema(z, "Pl_Id"));
    IzlistajPrihodRashod(zprnId_);
    const std::vector<LinijaPrijema> l = linijePrijema(rsPRLista);
    if (l.empty()) {
        porukaPrijema(s("AUR - ") + DajTekstPolja(z.value(s("Zprn_Dok_Br_Dok"))));
        return 0;
    }
    clsZurAvansi a;
    if (!a.PostaviInicijalneVrednosti())
        throw Greska(kIzvorPrijema, s("PostaviInicijalneVrednosti"));
    a.lngPlId = pl;
    a.lngRedBr = ceoPrijema(z, "Zprn_Dok_Red_Br");
    a.blnPonovljenRedniBroj = true;
    a.strBrdok = DajTekstPolja(z.value(s("Zprn_Dok_Br_Dok")));
    a.datDatum = datumPrijema(z, "Zprn_Dok_Datum");
    a.dblVrednost = 0;
    a.blnPDV = istinaPrijema(z, "Zprn_Ima_Porez");
    a.strNapomena = napomenaPrijema();
    clsAvansniTroskovi troskovi;
    return saTroskovima(
        a, l, "clsZurAvansi", [this](int tur) { return tipPrijema(tur); },
        [&](int id, int tur, const LinijaPrijema& x) {
            return troskovi.Dodaj(id, tur, x.trId, x.porId, naCentPrijema(x.iznos),
                                  naCentPrijema(x.porez));
        });
}

// Unlike the incoming receivers it stores the header before reading the lines and does not turn
// away an empty list: a record without income lines gives an invoice of value 0.
int clsPrenos::PrenesiIzlazniRacun() {
    const RecordSet& z = rsZJedno;
    const int lager = lagerIzVrednosti();
    const int pl = partnerPrijema(ceoPrijema(z, "Pl_Id"));
    const int pj = jedinicaPrijema();
    const QString jmbg = DajVrednostDodatnogPodatka(zprnId_, s("JMBG"));
    int agent = 0;
    if (!jmbg.trimmed().isEmpty()) {
        bool greska = false;
        // The flag separates a failed look-up, which throws, from a person who is not found, which
        // gives a result below 1 and becomes 0, no agent.
        agent = std::max(0, clsFizickaLica_DAL().DajIDPoJMBGu(jmbg, false, &greska));
        if (greska) throw Greska(kIzvorPrijema, s("DajIDPoJMBGu"));
    }

    clsZirKnjiga k;
    bool inostrani = false;
    if (!k.PostaviInicijalneVrednosti(inostrani))
        throw Greska(kIzvorPrijema, s("PostaviInicijalneVrednosti"));
    k.lngZlgId = lager;
    k.lngPlId = pl;
    k.lngPjIdKomitenta = pj;
    k.lngFlId = k.lngNplId = k.lngTrId = 0;
    if (pj == 0) {
        k.lngRedBr = ceoPrijema(z, "Zprn_Dok_Red_Br");
        k.blnPonovljenRedniBroj = true;
    }
    k.strBrdok = DajTekstPolja(z.value(s("Zprn_Dok_Br_Dok")));
    k.strPredlozeniBrdok.clear();  // the sender's number is not renumbered
    k.datDatum = datumPrijema(z, "Zprn_Dok_Datum");
    k.datValuta = datumPrijema(z, "Zprn_Dok_Datum_Valute");
    k.dblVrednost = 0;
    k.blnImaPorez = istinaPrijema(z, "Zprn_Ima_Porez");
    k.strNapomena = napomenaPrijema();
    k.dblKurs = 0;
    k.lngFlIdAkviziter = agent;
    const int id = upisano(k.Dodaj(), "clsZirKnjiga.Dodaj");

    IzlistajPrihodRashod(zprnId_);
    clsPrihodi prihodi;
    double vrednost = 0, porez = 0;
    for (const LinijaPrijema& x : linijePrijema(rsPRLista)) {
        upisano(prihodi.Dodaj(id, x.trId, x.porId, naCentPrijema(x.iznos), naCentPrijema(x.porez),
                              naCentPrijema(x.nabavna)),
                "clsPrihodi.Dodaj");
        vrednost += naCentPrijema(x.iznos);
        porez += naCentPrijema(x.porez);
    }

    // Goods lines do not enter the totals: vrednost and porez come from the income lines alone.
    IzlistajRobu(zprnId_);
    if (!rsRobe.IsOpen()) throw Greska(kIzvorPrijema, s("Lista robe nije procitana."));
    {
        clsRoba roba;
        for (rsRobe.MoveFirst(); !rsRobe.Eof(); rsRobe.MoveNext()) {
            const QString sifra = DajTekstPolja(rsRobe.value(s("Stvr_Sifra")));
            const int robId = roba.DajRobIdPoSifri(sifra, false, 0);
            // Zero means the look-up failed and ends the taking-in. A negative result means an
            // unknown article: its line is left out, the user is told, and the rest of the invoice
            // is still written.
            if (robId == 0) throw Greska(kIzvorPrijema, s("DajRobIdPoSifri"));
            if (robId < 1) {
                porukaPrijema(s("Roba sa {ifrom ") + sifra + s(" ne postoji!"));
                continue;
            }
            if (!roba.PostaviSvojstva(robId, false))
                throw Greska(kIzvorPrijema, s("clsRoba.PostaviSvojstva"));
            // A new object for each row, so no value of the previous line carries over.
            clsSir st;
            if (!st.PostaviInicijalneVrednosti(id))
                throw Greska(kIzvorPrijema, s("clsSir.PostaviInicijalneVrednosti"));
            st.lngRobId = robId;
            // Quantity and prices are passed on unrounded, unlike the amounts of the income lines.
            st.dblKolicina = iznosPrijema(rsRobe, "Stvr_Kol_Izl");
            st.dblProsCen = iznosPrijema(rsRobe, "Stvr_Pros_Cena");
            st.dblCena = iznosPrijema(rsRobe, "Stvr_Prod_Cena");
            // The tax id is that of the local article loaded just above, not one read from the
            // record.
            st.lngPorId = roba.lngPorId;
            upisano(st.Dodaj(id), "clsSir.Dodaj");
        }
    }

    // The header is loaded back from its row first and the totals are set afterwards; in the
    // reverse order the load would replace them with the stored 0.
    if (!k.PostaviSvojstva(id)) throw Greska(kIzvorPrijema, s("clsZirKnjiga.PostaviSvojstva"));
    k.dblVrednost = naCentPrijema(vrednost);
    k.dblPorez = naCentPrijema(porez);
    return upisano(k.Izmeni(id), "clsZirKnjiga.Izmeni");
}

// Copies neither the sender's document number nor its ordinal, so both remain as the advance class
// sets them. As with PrenesiIzlazniRacun, the header goes in with 0 and gets its sums last.
int clsPrenos::PrenesiAvansniIzlazniRacun() {
    const RecordSet& z = rsZJedno;
    const int pl = partnerPrijema(ceoPrijema(z, "Pl_Id"));
    clsZirAvansi a;
    if (!a.PostaviInicijalneVrednosti(false))
        throw Greska(kIzvorPrijema, s("PostaviInicijalneVrednosti"));
    a.lngPlId = pl;
    a.lngFlId = 0;
    a.datDatum = datumPrijema(z, "Zprn_Dok_Datum");
    a.dblVrednost = 0;
    a.blnImaPorez = istinaPrijema(z, "Zprn_Ima_Porez");
    a.strNapomena = napomenaPrijema();
    const int id = upisano(a.Dodaj(), "clsZirAvansi.Dodaj");
    IzlistajPrihodRashod(zprnId_);
    clsAvansniPrihodi prihodi;
    double vrednost = 0, porez = 0;
    for (const LinijaPrijema& x : linijePrijema(rsPRLista)) {
        upisano(prihodi.Dodaj(id, x.trId, x.porId, naCentPrijema(x.iznos), naCentPrijema(x.porez)),
                "clsAvansniPrihodi.Dodaj");
        vrednost += naCentPrijema(x.iznos);
        porez += naCentPrijema(x.porez);
    }
    // Same order as for the outgoing invoice: load, set the totals, save.
    if (!a.PostaviSvojstva(id)) throw Greska(kIzvorPrijema, s("clsZirAvansi.PostaviSvojstva"));
    a.dblVrednost = naCentPrijema(vrednost);
    a.dblPorez = naCentPrijema(porez);
    return upisano(a.Izmeni(id), "clsZirAvansi.Izmeni");
}

}  // namespace zorel
