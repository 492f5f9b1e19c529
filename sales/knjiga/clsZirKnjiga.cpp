/*
 * Carries an entry of the outgoing invoice book between the object's fields and its Zi_Rac row.
 * PostaviInicijalneVrednosti or PostaviSvojstva fills the fields, the caller changes them, and
 * Dodaj or Izmeni checks and writes them in one transaction. Both return the invoice id, 0 after a
 * refusal shown to the user, and -1 on another failure. On a change, value and tax of an invoice
 * with goods lines stay as stored, while the revenue lines of a value-only one override the
 * fields. Dodaj settles ordinal and number inside the transaction, since the proposed ones may be
 * taken meanwhile.
 */
#include "sales/knjiga/clsZirKnjiga.h"

#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/izlazne/clsZir.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/clsPrihodi.h"
#include "stock/modLager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include "data/Tekst.h"

namespace zorel {
namespace {

using knjiga::DatumIliNull;
using knjiga::IdIliNull;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovZirKnjiga = QStringLiteral("Izlazni ra~un");

QSqlDatabase bazaKnjige() { return modBaza::cnBaza(); }
// Flags are written as -1 for true, so a test on a stored flag has to compare with 0 and not with
// 1.
int zastavica(bool b) { return b ? -1 : 0; }

void aktivnostKnjige(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zi_Rac"), vrsta, sesija().lngKorId, id,
                                                   QString());
}

// The next number of the book's series: four digits (five from 9999 on) and the year.
QString sledeciBrojKnjige(bool ino) { return clsZir::SledeciBroj(ino, 0, 7); }

// "Broj dokumenta ve} postoji !" for a number another invoice of its scope has; 0.
int odbijenBrojKnjige() {
    modOpsti::PrikaziGresku(kNaslovZirKnjiga, RedniBroj::PorukaDuplikataBroja());
    return 0;
}

RedniBroj::Opseg opsegKnjige(bool ino, const QDateTime& datum, int zirId) {
    clsZir z;
    z.blnIno = ino;
    z.datDatum = datum;
    return z.OpsegRednogBroja(zirId);
}

// Rows in Si_Rac are the sole test for a goods invoice. A failed read throws, so within Izmeni it
// stops the save and does not pass for a value-only invoice.
bool imaRobneStavke(int zirId) {
    return Sql::skalar(bazaKnjige(), s("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :Id"),
                       {{s("Id"), zirId}})
               .toInt() > 0;
}

}  // namespace

clsZirKnjiga::~clsZirKnjiga() { modStandardneFunkcije::ZatvoriRs(rsLista); }

// Ordinal and number are counted within one series, chosen by Zir_Ino, and nothing is reserved:
// another entry may take them before the save. A false result can leave the fields partly set,
// since they are assigned one after another.
bool clsZirKnjiga::PostaviInicijalneVrednosti(bool& inostrani) {
    try {
        using modStandardneFunkcije::Uslov;
        const std::vector<Uslov> serija{{s("Zir_Ino"), inostrani ? -1 : 0}};
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(s("Zi_Rac"), s("Zir_Red_Br"), serija);
        strBrdok = modStandardneFunkcije::DajSledecuSifru(s("Zi_Rac"), s("Zir_Br_Dok"), serija, 7,
                                                          QString(),
                                                          modStandardneFunkcije::SufiksGodine());
        // Kept beside strBrdok so that Dodaj can tell an untouched proposal, which may be
        // replaced, from a number the user typed.
        strPredlozeniBrdok = strBrdok;
        for (int* id : {&lngOjId, &lngPlId, &lngFlId, &lngPjIdKomitenta, &lngSrId, &lngPorId,
                        &lngValId, &lngZlgId})
            *id = -1;
        lngFlIdAkviziter = 0;
        datDatum = datValuta = QDateTime(Sat::danas(), QTime(0, 0));
        dblVrednost = dblPorez = 0;
        strNapomena = s("");
        blnIno = inostrani;
        blnPoklon = blnZalog = blnReeksport = false;
        blnPonovljenRedniBroj = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Stops at the first thing missing and shows that message itself, so Dodaj and Izmeni return 0
// without another one. Either lngPlId or lngFlId is enough.
bool clsZirKnjiga::ProveriPodatke() const {
    const char* poruka = nullptr;
    if (lngPlId <= 0 && lngFlId <= 0)
        poruka = "Dobavlja~ je obavezan za unos!";
    else if (knjiga::JeNultiDatum(datDatum))
        poruka = "Datum je obavezan za unos!";
    else if (strBrdok.isEmpty())
        poruka = "Broj ra~una je obavezan za unos!";
    if (!poruka) return true;
    modOpsti::PrikaziGresku(kNaslovZirKnjiga, QLatin1String(poruka));
    return false;
}

namespace {

// The columns adding and changing both write.
Sql::Vezivanja zajednickeKolone(const clsZirKnjiga& k) {
    return {{s("Pl"), IdIliNull(k.lngPlId)},
            {s("Fl"), IdIliNull(k.lngFlId)},
            {s("Sr"), IdIliNull(k.lngSrId)},
            {s("Oj"), IdIliNull(k.lngOjId)},
            {s("Pj"), IdIliNull(k.lngPjIdKomitenta)},
            {s("Npl"), IdIliNull(k.lngNplId)},
            {s("Tr"), IdIliNull(k.lngTrId)},
            {s("Por"), IdIliNull(k.lngPorId)},
            {s("Val"), IdIliNull(k.lngValId)},
            {s("Zlg"), IdIliNull(k.lngZlgId)},
            {s("BrDok"), k.strBrdok},
            {s("Datum"), DatumIliNull(k.datDatum)},
            {s("Valuta"), DatumIliNull(k.datValuta)},
            {s("Vrednost"), ZaokruziNaParno(k.dblVrednost, 2)},
            {s("ImaPorez"), zastavica(k.blnImaPorez)},
            {s("Porez"), ZaokruziNaParno(k.dblPorez, 2)},
            {s("Kurs"), k.dblKurs}};
}

// "Redni broj ve} postoji !" for an ordinal a unique index refused; 0.
int odbijenRedniBrojKnjige() {
    modOpsti::PrikaziGresku(kNaslovZirKnjiga, RedniBroj::PorukaDuplikata());
    return 0;
}

// A refused write's message: the number's unique index, or the ordinal's.
int odbijenUpisKnjige(const std::exception& e) {
    // The callers have already asked RedniBroj::JeDuplikat, so just two cases are told apart: an
    // error text naming Br_Dok concerns the number, anything else the ordinal. The pointer form of
    // dynamic_cast gives null for another exception type, which then also counts as the ordinal.
    const auto* g = dynamic_cast<const Greska*>(&e);
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive)
               ? odbijenBrojKnjige()
               : odbijenRedniBrojKnjige();
}

}  // namespace

// The order matters: the ordinal comes first because the number's check depends on it, then the
// row, then the mark of a repeated ordinal, which needs the new id. lngRedBr and lngZirId change
// only after the commit, so a failed save does not leave the object claiming a stored row.
int clsZirKnjiga::Dodaj() {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        const RedniBroj::Opseg opseg = opsegKnjige(blnIno, datDatum, 0);
        const int redBr = RedniBroj::Uzmi(opseg, lngRedBr, blnPonovljenRedniBroj);
        // A repeated ordinal is set once the row has an id to mark it with.
        const bool ponovljen = redBr > 0 && RedniBroj::Zauzet(opseg, redBr);
        // The number under the same lock: a proposal another entry took meanwhile becomes the
        // next free one, a typed number that is taken is refused.
        if (clsZir::BrojJedinstven(redBr, blnStorno)) {
            // A proposal retyped unchanged still counts as a proposal. With strPredlozeniBrdok
            // empty, as after PostaviSvojstva, the number counts as typed and is refused when
            // taken.
            const bool predlog = !strPredlozeniBrdok.isEmpty() && strBrdok == strPredlozeniBrdok;
            clsZir z;
            z.blnIno = blnIno;
            z.datDatum = datDatum;
            z.lngZlgId = std::max(0, lngZlgId);
            const std::optional<QString> broj = RedniBroj::UzmiBroj(
                z.OpsegBroja(0, lngZlgId > 0 && modLager::BrDokPoLageru(s("IR")), predlog),
                strBrdok, predlog, [&] { return sledeciBrojKnjige(blnIno); });
            if (!broj) {
                t.Potvrdi();  // nothing written
                return odbijenBrojKnjige();
            }
            strBrdok = *broj;
            if (predlog) strPredlozeniBrdok = strBrdok;
        }
        Sql::Vezivanja v = zajednickeKolone(*this);
        v.push_back({s("Kom"), sesija().lngKomId});
        v.push_back({s("Akv"), IdIliNull(lngFlIdAkviziter)});
        v.push_back({s("RedBr"), ponovljen ? 0 : redBr});
        v.push_back({s("Napomena"), strNapomena.isEmpty() ? QVariant() : QVariant(strNapomena)});
        v.push_back({s("Storno"), zastavica(blnStorno)});
        v.push_back({s("Ino"), zastavica(blnIno)});
        v.push_back({s("Poklon"), zastavica(blnPoklon)});
        v.push_back({s("Zalog"), zastavica(blnZalog)});
        v.push_back({s("Reeksport"), zastavica(blnReeksport)});
        // RETURNING hands back the id of this very insert. The single :Ino fills both Zir_Ino and
        // Zir_Inostrani, which PostaviIzReda reads as one flag.
        const int id =
            Sql::skalar(
                bazaKnjige(),
                s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Fl_Id, Fl_Id_Akviziter, Sr_Id, Oj_Id, "
                  "Pj_Id_Komitenta, Npl_Id, Tr_Id, Por_Id, Val_Id, Zlg_Id, Zir_Red_Br, "
                  "Zir_Br_Dok, Zir_Datum, Zir_Valuta, Zir_Vrednost, Zir_Ima_Porez, Zir_Porez, "
                  "Zir_Kurs, Zir_Napomena, Zir_Storno, Zir_Ino, Zir_Inostrani, Zir_Poklon, "
                  "Zir_Zalog, Zir_Reeksport) VALUES (:Kom, :Pl, :Fl, :Akv, :Sr, :Oj, :Pj, :Npl, "
                  ":Tr, :Por, :Val, :Zlg, :RedBr, :BrDok, :Datum, :Valuta, :Vrednost, :ImaPorez, "
                  ":Porez, :Kurs, :Napomena, :Storno, :Ino, :Ino, :Poklon, :Zalog, :Reeksport) "
                  "RETURNING Zir_Id"),
                v)
                .toInt();
        // Say ordinal 12 is taken and the new row gets id 530: it was inserted with ordinal 0, and
        // here 12 and the mark 530 go in together, so the row never carries the repeated ordinal
        // unmarked.
        if (ponovljen)
            Sql::izvrsi(bazaKnjige(),
                        s("UPDATE Zi_Rac SET Zir_Red_Br = :RedBr, Zir_Red_Br_Ponovljen = Zir_Id "
                          "WHERE Zir_Id = :Id"),
                        {{s("RedBr"), redBr}, {s("Id"), id}});
        aktivnostKnjige(1, id);
        t.Potvrdi();
        lngRedBr = redBr;
        lngZirId = id;
        return id;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijenUpisKnjige(e);
        return -1;
    }
}

// Kom_Id, Fl_Id_Akviziter and the two series columns are not among those written, so changing
// their fields before this call has no effect on the row.
int clsZirKnjiga::Izmeni(int zirId) {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        if (!clsZir::BrojSlobodanZaIzmenu(zirId, strBrdok, datDatum, lngZlgId, lngRedBr,
                                          blnStorno)) {
            t.Potvrdi();  // nothing written
            return odbijenBrojKnjige();
        }
        const bool robni = imaRobneStavke(zirId);
        Sql::Vezivanja v = zajednickeKolone(*this);
        v.push_back({s("Id"), zirId});
        v.push_back({s("RedBr"), lngRedBr});
        v.push_back({s("Napomena"), strNapomena});
        v.push_back({s("Storno"), zastavica(blnStorno)});
        v.push_back({s("Poklon"), zastavica(blnPoklon)});
        v.push_back({s("Zalog"), zastavica(blnZalog)});
        v.push_back({s("Reeksport"), zastavica(blnReeksport)});
        // A 1 marks the row with its own id as a repeated ordinal; a 0 keeps the mark it has, so
        // an ordinary save does not clear an earlier one.
        v.push_back({s("Ponovljen"), blnPonovljenRedniBroj ? 1 : 0});
        // A goods invoice's amounts come from its goods lines.
        const QString iznosi =
            robni ? QString()
                  : s("Zir_Vrednost = :Vrednost, Zir_Ima_Porez = :ImaPorez, Zir_Porez = :Porez, ");
        // Exactly one row has to be changed. A count of 0 means zirId names no row, and the
        // exception then leaves before the commit and ends as -1.
        if (Sql::izvrsi(bazaKnjige(),
                        s("UPDATE Zi_Rac SET Pl_Id = :Pl, Fl_Id = :Fl, Sr_Id = :Sr, Oj_Id = :Oj, "
                          "Pj_Id_Komitenta = :Pj, Npl_Id = :Npl, Tr_Id = :Tr, Por_Id = :Por, "
                          "Val_Id = :Val, Zlg_Id = :Zlg, Zir_Red_Br = :RedBr, Zir_Br_Dok = :BrDok, "
                          "Zir_Datum = :Datum, Zir_Valuta = :Valuta, ") +
                            iznosi +
                            s("Zir_Kurs = :Kurs, Zir_Napomena = :Napomena, Zir_Storno = :Storno, "
                              "Zir_Poklon = :Poklon, Zir_Zalog = :Zalog, Zir_Reeksport = "
                              ":Reeksport, Zir_Red_Br_Ponovljen = CASE WHEN :Ponovljen = 1 THEN "
                              "Zir_Id ELSE Zir_Red_Br_Ponovljen END WHERE Zir_Id = :Id"),
                        v) != 1)
            throw Greska(s("Zi_Rac"), s("Izmeni"));
        // A value-only invoice with revenue lines has their totals.
        if (!robni && prihodi::upisiZbir(bazaKnjige(), zirId)) {
            // upisiZbir has to follow the UPDATE, which has just written the amounts from the
            // fields. The sums are read again to bring those fields in line with the row; a mixed
            // rate, 0 in the sum and NULL in the row, is -1 here.
            const prihodi::Zbir z = prihodi::saberi(bazaKnjige(), zirId);
            dblVrednost = z.iznos;
            dblPorez = z.porez;
            lngPorId = z.porId > 0 ? z.porId : -1;
        }
        aktivnostKnjige(2, zirId);
        t.Potvrdi();
        return zirId;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijenUpisKnjige(e);
        return -1;
    }
}

bool clsZirKnjiga::Brisi(int zirId) {
    try {
        Transakcija t;
        // Work items lose their link to the invoice (where they are kept).
        if (knjiga::ImaKolonu(bazaKnjige(), "Zag_Radovi", "Zir_Id"))
            Sql::izvrsi(bazaKnjige(), s("UPDATE Zag_Radovi SET Zir_Id = NULL WHERE Zir_Id = :Id"),
                        {{s("Id"), zirId}});
        // The header, its revenue lines and journal rows, logged; refused while payments or
        // advance closings name it.
        if (!clsZir().Brisi(zirId)) {
            // Takes back the unlinking of the work items, which a refused deletion must not keep.
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZirKnjiga::PostaviSvojstva(int zirId) {
    try {
        const RecordSet rs = Sql::upit(bazaKnjige(),
                                       s("SELECT r.*, ") + knjiga::IzvedeneKolone(bazaKnjige()) +
                                           knjiga::SpojeviKnjige() + s(" WHERE r.Zir_Id = :Id"),
                                       {{s("Id"), zirId}});
        if (rs.Eof()) return false;
        PostaviIzReda(rs);
        strPredlozeniBrdok.clear();  // a stored number is no proposal
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Selects the same columns as PostaviSvojstva, so PostaviIzReda can be run on its rows and a list
// needs one read instead of one per invoice. There is no ORDER BY: match rows by Zir_Id, not by
// their place in zirIds. A failed read throws.
RecordSet clsZirKnjiga::IzlistajSvojstva(const QList<int>& zirIds) {
    const QSqlDatabase db = bazaKnjige();
    const Dijalekt::Motor m = Dijalekt::motor(db);
    return Sql::upit(db,
                     s("SELECT r.*, ") + knjiga::IzvedeneKolone(db) + knjiga::SpojeviKnjige() +
                         s(" WHERE r.Zir_Id") + Dijalekt::uListiBrojeva(m, s("Ids")),
                     {{s("Ids"), Dijalekt::listaBrojeva(m, zirIds)}});
}

void clsZirKnjiga::PostaviIzReda(const RecordSet& rs) {
    // A NULL id becomes 0 or -1 depending on the field: a NULL Por_Id gives -1, a NULL Tr_Id gives
    // 0. A test for none should therefore ask for 0 or below, as ProveriPodatke does.
    const auto id = [&](const char* k, int zaNull) {
        const QVariant v = rs.value(QLatin1String(k));
        return v.isNull() ? zaNull : v.toInt();
    };
    const auto tekst = [&](const char* k) { return DajTekstPolja(rs.value(QLatin1String(k))); };
    const auto iznos = [&](const char* k) { return DajBrojPolja(rs.value(QLatin1String(k))); };
    const auto zast = [&](const char* k) { return DajLogickoPolja(rs.value(QLatin1String(k))); };
    const auto dan = [&](const char* k) {
        const QVariant v = rs.value(QLatin1String(k));
        return v.isNull() ? QDateTime() : DajDatumPolja(v);
    };
    lngZirId = id("Zir_Id", 0);
    lngPlId = id("Pl_Id", -1);
    lngFlId = id("Fl_Id", -1);
    lngSrId = id("Sr_Id", -1);
    lngOjId = id("Oj_Id", -1);
    lngPjIdKomitenta = id("Pj_Id_Komitenta", -1);
    lngNplId = id("Npl_Id", 0);
    lngTrId = id("Tr_Id", 0);
    lngPorId = id("Por_Id", -1);
    lngValId = id("Val_Id", -1);
    lngZlgId = id("Zlg_Id", -1);
    lngUgoId = id("Ugo_Id", -1);
    lngTirId = id("Tir_Id", 0);
    lngRedBr = id("Zir_Red_Br", 0);
    strBrdok = tekst("Zir_Br_Dok");
    datDatum = dan("Zir_Datum");
    datValuta = dan("Zir_Valuta");
    dblVrednost = iznos("Zir_Vrednost");
    blnImaPorez = zast("Zir_Ima_Porez");
    dblPorez = iznos("Zir_Porez");
    dblKurs = iznos("Zir_Kurs");
    strNapomena = tekst("Zir_Napomena");
    strNapomenaOpo = tekst("Zir_NAPOMENA_OPO");
    blnStorno = zast("Zir_Storno");
    blnIno = zast("Zir_Ino") || zast("Zir_Inostrani");
    blnPoklon = zast("Zir_Poklon");
    blnZalog = zast("Zir_Zalog");
    blnReeksport = zast("Zir_Reeksport");
    blnProknjizenoRob = zast("Zir_Proknjizeno");
    blnProknjizenoFin = zast("Zir_Proknjizeno_Fin");
    // This is a request for the next save and not the stored mark, so a loaded invoice starts
    // without it; Izmeni then keeps the mark in the row.
    blnPonovljenRedniBroj = false;
    strPL = tekst("Naziv");
    strPIB = tekst("PIB");
    strPLSifra = tekst("Pl_Sifra");
    strStatus = tekst("Sr_Naziv");
    strStatusOznaka = tekst("Sr_Oznaka");
    strOj = tekst("Oj_Naziv");
    strOJOznaka = tekst("Oj_Oznaka");
    strNacinPlacanja = tekst("Npl_Naziv");
    strTrBroj = tekst("Tr_Broj");
    strBanka = tekst("Banka");
    dblStopa = iznos("Por_Stopa");
    // A rate of 20 with the description PDV reads 20%:PDV; a rate of 0 leaves the colon in front,
    // as in :PDV.
    strPorez = (dblStopa != 0 ? QString::number(dblStopa) + s("%") : QString()) + s(":") +
               tekst("Por_Opis");
    strValuta = tekst("Val_Naziv");
    strValutaOznaka = tekst("Val_Oznaka");
    lngPjRedBr = id("Pj_Red_Br", 0);
    strPjKomitenta = tekst("Pj_Naziv");
    strLager = tekst("Zlg_Naziv");
    strTirNaziv = tekst("Tir_Naziv");
    strTirOznaka = tekst("Tir_Oznaka");
    strDeponent = tekst("Deponent");
    dblZirPlaceno = iznos("Zir_Placeno");
    dblZirPlacenoDev = iznos("Zir_Placeno_Dev");
    lngBrojPrihoda = id("Broj_Prihoda", 0);
    dblZatvoreno = iznos("Zatvoreno");
    dblOdobreno = iznos("Odobreno");
}

bool clsZirKnjiga::DaLiJeRacunRobni(int zirId) {
    try {
        return imaRobneStavke(zirId);
    } catch (const std::exception&) {
        return false;
    }
}

// Izmeni writes most of the row from the fields, so the stored row is loaded first and the totals
// are set on top of it; the other way round the load would overwrite them. Unsaved changes in the
// fields are lost by this. Lines with amounts 100.00 and 50.00 and taxes 20.00 and 5.00 at two
// rates give 150.00, 25.00 and lngPorId -1. Without lines the stored amounts are kept.
bool clsZirKnjiga::SaberiPrihode(int zirId) {
    try {
        const prihodi::Zbir z = prihodi::saberi(bazaKnjige(), zirId);
        if (!PostaviSvojstva(zirId)) return false;
        if (z.broj > 0) {
            dblVrednost = z.iznos;
            dblPorez = z.porez;
            lngPorId = z.porId > 0 ? z.porId : -1;
        }
        return Izmeni(zirId) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Leaves the sum to the server; the fields here keep their old amounts until PostaviSvojstva reads
// the row again. The 0 comes back after an ignored error too.
int clsZirKnjiga::SabiranjePrihoda(int zirId) {
    try {
        DBAccess().RunSP(s("s_Zi_Rac_Sabiranje_Prihoda"), {parametri::ceo("@ZirId", zirId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(s("BUS.Zi_Rac_Knjiga"), s("SabiranjePrihoda"));
    }
    return 0;
}

// The query does not narrow by series or year, so several rows can match; the one with the latest
// date wins, then the highest id. The result is 0 when there is none and -1 when the read failed.
int clsZirKnjiga::NadjiIdPoRednomBroju(int redBr) {
    try {
        const RecordSet rs =
            Sql::upit(bazaKnjige(),
                      s("SELECT Zir_Id FROM Zi_Rac WHERE Kom_Id = :Kom AND Zir_Red_Br = :RedBr "
                        "ORDER BY Zir_Datum DESC, Zir_Id DESC"),
                      {{s("Kom"), sesija().lngKomId}, {s("RedBr"), redBr}});
        return rs.Eof() ? 0 : rs.value(0).toInt();
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace zorel
