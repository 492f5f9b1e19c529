/*
 * Stores letters with their lines against incoming and outgoing invoices, numbers them within the
 * year and posts their goods part to stock. Reads such as Vidi leave the result in an rs member
 * and return 0, so the caller checks the record set itself. Adding or changing a letter, and every
 * write of an invoice line, goes through a Transakcija with PreracunajIznose before the commit, so
 * that the letter's amounts follow its lines. Posting splits the letter's amount over its goods
 * lines and stores each share; unposting takes the stored amounts back.
 */
#include "sales/pisma/clsPismo.h"

#include "sales/pisma/Pismo.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/IznosiStavke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::brojPolja;
using klasifikacija::ceo;
using klasifikacija::ceoPolja;
using klasifikacija::imaRedova;
using klasifikacija::tekst;

const QString kIzvorPisma = QStringLiteral("BUS.Pisma");
// The document code shared by posting, the journal check and the unposting of each goods line; all
// three have to name the letter alike.
const QString kKodPisma = QStringLiteral("PIS");

// A new id from an add procedure, reported under the member's name.
template <class F>
int novi(const char* clan, F&& f) {
    // An exception stops here and becomes 0. A Transakcija opened inside f has already left its
    // scope when the error is reported.
    try {
        return f();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPisma, QLatin1String(clan));
        return 0;
    }
}

// What the goods lines booked, written in one call after the last line.
class Knjizeno {
  public:
    // Both lists grow together, so an id and its value stand at the same index in the two
    // parameters of the procedure.
    void dodaj(int prId, double vrednost) {
        id_ << QString::number(prId);
        // Seventeen significant digits bring a double back exactly from its text; fewer could
        // change the stored value.
        vrednosti_ << QString::number(vrednost, 'g', 17);
    }
    bool upisi(DBAccess& dba) const {
        // With no line booked there is nothing to write, and that counts as success.
        return id_.isEmpty() ||
               dba.RunSP(s("s_Pisma_Roba_Knjizeno"), {parametri::lista("@PrIds", id_),
                                                      parametri::lista("@Vrednosti", vrednosti_)});
    }

  private:
    QStringList id_, vrednosti_;
};

// The positions of the articles of the current line's goods receipt, read at once while its
// lines are booked (the list comes receipt by receipt).
class PozicijePrijema {
  public:
    void za(const RecordSet& roba) {
        const int zup = ceoPolja(roba, "Zup_Id");
        // Lines of the same receipt share one reading. The list must come grouped by receipt: the
        // order 5, 5, 7 reads twice, while 5, 7, 5 would read three times.
        if (zup == zup_) return;
        // The old reading ends before the next one begins, so two never exist at once.
        citanje_.reset();
        zup_ = zup;
        citanje_.emplace(ceoPolja(roba, "Zlg_Id"), s("Su_Pri"), s("Zup_Id"), zup);
    }

  private:
    int zup_ = 0;
    std::optional<PozicijeZaKnjizenje> citanje_;
};

// The title of a refused number: the entry dialog's.
const QString kNaslovBrojaPisma = QStringLiteral("Pisma");

// In the add's transaction: the letter's ordinal and number under the numbering lock, written
// into p; the refusal's message when one is taken.
std::optional<QString> uzmiBrojevePisma(Pismo& p) {
    // Ordinals and numbers are counted within the year of the letter's date, not the year of
    // entry.
    const int godina = p.datum.date().year();
    const RedniBroj::Opseg rb = clsPismo::OpsegRednogBroja(godina);
    const RedniBroj::Opseg br = clsPismo::OpsegBroja(godina);
    // Has to be decided before the ordinal is replaced below. With ordinal 12 in 2024, the number
    // "12/2024" follows the ordinal, while a typed "A-7" stays as it is even when the ordinal
    // moves.
    const bool poRednom = !p.brDok.isEmpty() && p.brDok == clsPismo::BrojPoRednom(p.redBr, godina);
    p.redBr = RedniBroj::Uzmi(rb, p.redBr);
    if (poRednom) {
        // The number follows the ordinal; when a letter typed that number, the ordinal moves on
        // past the scope's highest.
        p.brDok = clsPismo::BrojPoRednom(p.redBr, godina);
        // Each turn raises the ordinal by at least one. If "13/2024" is taken and the next free
        // ordinal is also 13, max(14, 13) gives 14 and "14/2024" is tried.
        while (RedniBroj::Zauzet(br, p.brDok)) {
            p.redBr = std::max(p.redBr + 1, RedniBroj::Sledeci(rb));
            p.brDok = clsPismo::BrojPoRednom(p.redBr, godina);
        }
    }
    if (!RedniBroj::UzmiBroj(br, p.brDok, false, {})) return RedniBroj::PorukaDuplikataBroja();
    return std::nullopt;
}

// The stored letter's ordinal, number and year, when the change would give another ordinal or
// number, or move them into another year: refused when another letter of the firm has it there.
std::optional<QString> proveriIzmenuPisma(const Pismo& p) {
    const RecordSet bio =
        Sql::upit(modBaza::cnBaza(),
                  s("SELECT Pis_Red_Br, Pis_Br_Dok, Pis_Datum FROM Pisma WHERE Pis_Id = :Id"),
                  {{s("Id"), p.id}});
    if (bio.Eof()) return std::nullopt;  // the write finds no row
    const int godina = p.datum.date().year();
    // A change of year makes even an unchanged ordinal and number subject to the check: letter 12
    // moved from December 2023 to January 2024 must not meet another 12 there. Within the same
    // year, unchanged values are not checked again.
    const bool premesteno = bio.value(2).toDateTime().date().year() != godina;
    if ((premesteno || bio.value(0).toInt() != p.redBr) &&
        !RedniBroj::UzmiIliOdbij(clsPismo::OpsegRednogBroja(godina, p.id), p.redBr, false))
        return RedniBroj::PorukaDuplikata();
    if ((premesteno || bio.value(1).toString() != p.brDok) &&
        !RedniBroj::UzmiBroj(clsPismo::OpsegBroja(godina, p.id), p.brDok, false, {}))
        return RedniBroj::PorukaDuplikataBroja();
    return std::nullopt;
}

// The letter of a line (0 when the line is not there).
int pismoLinije(const char* tabela, const char* kljuc, int id) {
    // The table and key names are joined into the text because names cannot be bound as values;
    // callers pass literals for them, and the id is bound.
    return Sql::skalar(modBaza::cnBaza(),
                       s("SELECT Pis_Id FROM ") + QLatin1String(tabela) + s(" WHERE ") +
                           QLatin1String(kljuc) + s(" = :Id"),
                       {{s("Id"), id}})
        .toInt();
}

// A change or delete of a line and the letter's amounts in one transaction; an error of the
// recomputation is reported under the member's name and gives false.
template <class F>
bool uzIznose(const char* clan, const std::function<int()>& pismo, F&& upis) {
    try {
        Transakcija t;
        // The letter is looked up before the write, because after a delete the line no longer
        // leads to it.
        const int pisId = pismo();
        // Leaves without Potvrdi, so the amounts are not recomputed for a write that failed.
        if (!upis()) return false;
        if (pisId > 0) clsPismo::PreracunajIznose(pisId);
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPisma, QLatin1String(clan));
        return false;
    }
}

// The side's lines summed as the ledger books them, each row rounded to the cent; none when
// the letter has no line of the side.
struct StranaPisma {
    // The table of lines, its two summed columns, the columns to group by, and the two columns of
    // Pisma that take the sums.
    const char *tabela, *iznos, *porez, *grupe, *kolona, *kolonaPoreza;
};
// Outgoing invoices feed the debit side and incoming ones the credit side. Incoming lines are
// grouped by cost type as well, which matters for the cents since rounding is done per group.
const StranaPisma kStranePisma[] = {
    {"Pisma_Ir", "Pir_Iznos", "Pir_Porez", "Tr_Id, Por_Id", "Pis_Duguje", "Pis_Duguje_Porez"},
    {"Pisma_Ur", "Pur_Iznos", "Pur_Porez", "Tur_Id, Tr_Id, Por_Id", "Pis_Potrazuje",
     "Pis_Potrazuje_Porez"}};

// A line added and the letter's amounts recomputed in one transaction; its id, 0 on an error.
template <class Linija, class Opis>
int dodajLiniju(DBAccess& dba, const char* clan, const char* procedura, const Linija& l,
                const Opis& opis) {
    // The line must carry its letter's id, since the recomputation takes it from there. An id that
    // is not positive is handed on without recomputing.
    return novi(clan, [&] {
        Transakcija t;
        const int id = dba.RunSPReturnInteger(s(procedura), dokument::parametri(l, opis, true));
        if (id > 0) clsPismo::PreracunajIznose(l.pisId);
        t.Potvrdi();
        return id;
    });
}

// Posting and unposting both build the document here, so they describe the same letter to the
// journal in the same way.
Knjizenje::Dokument dokumentPisma(const Pismo& p) {
    Knjizenje::Dokument d;
    d.kod = kKodPisma;
    d.id = p.id;
    d.redBr = p.redBr;
    d.datum = p.datum;
    d.proknjizeno = p.proknjizenoRob;
    return d;
}

}  // namespace

int clsPismo::Izlistaj(int komId) {
    rsLista = dba_.RunSPReturnRS(s("s_Pisma_Lista"), {ceo("@KomId", komId)});
    return 0;
}

int clsPismo::IzlistajPoRacunu(int komId, int zurId, int zirId) {
    rsLista =
        dba_.RunSPReturnRS(s("s_Pisma_Lista_Po_Racunu"),
                           {ceo("@KomId", komId), ceo("@ZurId", zurId), ceo("@ZirId", zirId)});
    return 0;
}

int clsPismo::Vidi(int id) {
    rsJedno = dba_.RunSPReturnRS(s("s_Pisma_Vidi"), {ceo("@PisId", id)});
    return 0;
}

// Reads the current row of rsJedno, so Vidi, a check for rows and MoveFirst come first, as in
// Proknjizi.
Pismo clsPismo::Zaglavlje() const { return zapis::izReda(rsJedno, kPismo); }

// Gathers the arguments into a Pismo and hands it to the other overload; fields without an
// argument here keep the defaults of Pismo.
int clsPismo::Dodaj(int komId, int plId, int flId, int zurId, int zirId, int turId, int trId,
                    int porId, int vkpId, int flIdOdgovornoLice, int redBr, const QString& brDok,
                    const QDateTime& datum, const QDateTime& datumKnjizenja,
                    const QDateTime& valuta, double duguje, double potrazuje, const QString& opis,
                    const QString& napomena, bool potvrdjenPDV, bool obracunatPDV,
                    double dugujePorez, double potrazujePorez) {
    Pismo p;
    p.komId = komId;
    p.plId = plId;
    p.flId = flId;
    p.zurId = zurId;
    p.zirId = zirId;
    p.turId = turId;
    p.trId = trId;
    p.porId = porId;
    p.vkpId = vkpId;
    p.flIdOdgovornoLice = flIdOdgovornoLice;
    p.redBr = redBr;
    p.brDok = brDok;
    p.datum = datum;
    p.datumKnjizenja = datumKnjizenja;
    p.valuta = valuta;
    p.duguje = duguje;
    p.potrazuje = potrazuje;
    p.opis = opis;
    p.napomena = napomena;
    p.potvrdjenPDV = potvrdjenPDV;
    p.obracunatPDV = obracunatPDV;
    p.dugujePorez = dugujePorez;
    p.potrazujePorez = potrazujePorez;
    return Dodaj(p);
}

// Gives the new id, 0 when the number was refused or an exception was reported, and -1 when the
// procedure returned no id. blnOdbijenBroj tells a refusal from an error. The copy is needed
// because the numbering may change the ordinal and the number.
int clsPismo::Dodaj(const Pismo& ulaz) {
    Pismo p = ulaz;
    blnOdbijenBroj = false;
    std::optional<QString> odbijeno;
    const int id = novi("Dodaj", [&] {
        try {
            Transakcija t;
            odbijeno = uzmiBrojevePisma(p);
            if (odbijeno) {
                t.Potvrdi();  // nothing written
                return 0;
            }
            const int pisId =
                dba_.RunSPReturnInteger(s("s_Pisma_Dodaj"), dokument::parametri(p, kPismo, true));
            if (pisId > 0) PreracunajIznose(pisId);
            t.Potvrdi();
            return pisId > 0 ? pisId : -1;
        } catch (const std::exception& e) {
            // A duplicate found only by the database becomes a refusal like the one from the
            // numbering check; other errors go on to novi, which reports them.
            if (!RedniBroj::JeDuplikat(e)) throw;
            odbijeno = RedniBroj::PorukaDuplikata(e);
            return 0;
        }
    });
    // The message comes after the lambda has ended, so this method's transaction is not held open
    // while the user reads it.
    if (odbijeno) {
        blnOdbijenBroj = true;
        modOpsti::PrikaziGresku(kNaslovBrojaPisma, *odbijeno);
        return 0;
    }
    if (id > 0) {
        // The numbers actually stored can differ from those passed in, for example 13 instead of
        // 12, so the caller takes them from these members. They are set only after a successful
        // add.
        lngRedBr = p.redBr;
        strBrDok = p.brDok;
    }
    return id;
}

// Here novi carries 1 for success and 0 for the rest. A refused number, a failed procedure and an
// exception all give false, but only the refusal sets blnOdbijenBroj and shows the message about
// the number.
bool clsPismo::Izmeni(const Pismo& p) {
    blnOdbijenBroj = false;
    std::optional<QString> odbijeno;
    const bool izmenjeno =
        novi("Izmeni", [&] {
            Transakcija t;
            odbijeno = proveriIzmenuPisma(p);
            if (odbijeno) {
                t.Potvrdi();  // nothing written
                return 0;
            }
            // A failure of the procedure is told by the data layer.
            if (!dba_.RunSP(s("s_Pisma_Izmeni"),
                            dokument::parametriIzmene(p, kPismo, ceo("@PisId", p.id))))
                return 0;
            // Runs after the header is written, so that the sums of the lines have the last word
            // over amounts the header brought along.
            PreracunajIznose(p.id);
            t.Potvrdi();
            return 1;
        }) == 1;
    if (odbijeno) {
        blnOdbijenBroj = true;
        modOpsti::PrikaziGresku(kNaslovBrojaPisma, *odbijeno);
    }
    return izmenjeno;
}

// Ordinal 12 in 2024 gives "12/2024". uzmiBrojevePisma compares against this form to see whether a
// number follows its ordinal, so both depend on the same format.
QString clsPismo::BrojPoRednom(int redBr, int godina) {
    return QString::number(redBr) + QLatin1Char('/') + QString::number(godina);
}

// Letters are counted per year of Pis_Datum. A change passes the letter's own id, so that the
// letter does not stand in its own way; an add leaves it out.
RedniBroj::Opseg clsPismo::OpsegRednogBroja(int godina, int pisId) {
    return {.tabela = s("Pisma"),
            .kolona = s("Pis_Red_Br"),
            .kolonaDatuma = s("Pis_Datum"),
            .godina = godina,
            .kljuc = s("Pis_Id"),
            .id = pisId};
}

RedniBroj::Opseg clsPismo::OpsegBroja(int godina, int pisId) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, pisId);
    o.kolona = s("Pis_Br_Dok");
    // The number is locked through the scope of the ordinal, so both are taken under one lock. The
    // lambda holds its own copy of that scope and stays valid after the return.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

bool clsPismo::Brisi(int id) { return dba_.RunSP(s("s_Pisma_Brisi"), {ceo("@PisId", id)}); }

RecordSet clsPismo::IzlistajRobu(int pisId) {
    return dba_.RunSPReturnRS(s("s_Pisma_Roba_Lista"), {ceo("@PisId", pisId)});
}

bool clsPismo::BrisiRobu(int prId) {
    return dba_.RunSP(s("s_Pisma_Roba_Brisi"), {ceo("@PrId", prId)});
}

// Goods lines do not touch the letter's amounts: PreracunajIznose sums only the invoice lines, so
// neither this nor BrisiRobu calls it.
int clsPismo::DodajRobu(int pisId, int supId) {
    return novi("DodajRobu", [&] {
        return dba_.RunSPReturnInteger(s("s_Pisma_Roba_Dodaj"),
                                       {ceo("@PisId", pisId), ceo("@SupId", supId)});
    });
}

// ---- Lines against incoming invoices

int clsPismo::IzlistajUr(int pisId) {
    rsUrLista = dba_.RunSPReturnRS(s("s_Pisma_Ur_Lista"), {ceo("@PisId", pisId)});
    return 0;
}

int clsPismo::VidiUr(int purId) {
    rsUrJedan = dba_.RunSPReturnRS(s("s_Pisma_Ur_Vidi"), {ceo("@PurId", purId)});
    return 0;
}

namespace {
StavkaPismaUr stavkaUr(int id, int pisId, int zurId, int turId, int trId, int porId, double iznos,
                       double porez) {
    StavkaPismaUr l;
    l.id = id;
    l.pisId = pisId;
    l.zurId = zurId;
    l.turId = turId;
    l.trId = trId;
    l.porId = porId;
    l.iznos = iznos;
    l.porez = porez;
    return l;
}
StavkaPismaIr stavkaIr(int id, int pisId, int zirId, int trId, int porId, double iznos,
                       double porez, double kassa) {
    StavkaPismaIr l;
    l.id = id;
    l.pisId = pisId;
    l.zirId = zirId;
    l.trId = trId;
    l.porId = porId;
    l.iznos = iznos;
    l.porez = porez;
    // lround takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3; the field holds
    // whole numbers only.
    l.kassa = int(std::lround(kassa));
    return l;
}
}  // namespace

int clsPismo::DodajUr(int pisId, int zurId, int turId, int trId, int porId, double iznos,
                      double porez) {
    return DodajUr(stavkaUr(0, pisId, zurId, turId, trId, porId, iznos, porez));
}

int clsPismo::DodajUr(const StavkaPismaUr& l) {
    return dodajLiniju(dba_, "DodajUr", "s_Pisma_UR_Dodaj", l, kStavkaPismaUr);
}

bool clsPismo::IzmeniUr(int purId, int zurId, int turId, int trId, int porId, double iznos,
                        double porez) {
    // The letter's id is left at 0 here; uzIznose finds the letter from the stored line. IzmeniIr
    // does the same.
    return IzmeniUr(stavkaUr(purId, 0, zurId, turId, trId, porId, iznos, porez));
}

bool clsPismo::IzmeniUr(const StavkaPismaUr& l) {
    return uzIznose(
        "IzmeniUr", [&] { return pismoLinije("Pisma_Ur", "Pur_Id", l.id); },
        [&] {
            return dba_.RunSP(s("s_Pisma_Ur_Izmeni"),
                              dokument::parametriIzmene(l, kStavkaPismaUr, ceo("@PurId", l.id)));
        });
}

bool clsPismo::BrisiUr(int purId) {
    return uzIznose(
        "BrisiUr", [&] { return pismoLinije("Pisma_Ur", "Pur_Id", purId); },
        [&] { return dba_.RunSP(s("s_Pisma_Ur_Brisi"), {ceo("@PurId", purId)}); });
}

// ---- Lines against outgoing invoices

int clsPismo::IzlistajIr(int pisId) {
    rsIrLista = dba_.RunSPReturnRS(s("s_Pisma_Ir_Lista"), {ceo("@PisId", pisId)});
    return 0;
}

int clsPismo::VidiIr(int pirId) {
    rsIrJedan = dba_.RunSPReturnRS(s("s_Pisma_Ir_Vidi"), {ceo("@PirId", pirId)});
    return 0;
}

int clsPismo::DodajIr(int pisId, int zirId, int trId, int porId, double iznos, double porez,
                      double kassa) {
    return DodajIr(stavkaIr(0, pisId, zirId, trId, porId, iznos, porez, kassa));
}

int clsPismo::DodajIr(const StavkaPismaIr& l) {
    return dodajLiniju(dba_, "DodajIr", "s_Pisma_IR_Dodaj", l, kStavkaPismaIr);
}

bool clsPismo::IzmeniIr(int pirId, int zirId, int trId, int porId, double iznos, double porez,
                        double kassa) {
    return IzmeniIr(stavkaIr(pirId, 0, zirId, trId, porId, iznos, porez, kassa));
}

bool clsPismo::IzmeniIr(const StavkaPismaIr& l) {
    return uzIznose(
        "IzmeniIr", [&] { return pismoLinije("Pisma_Ir", "Pir_Id", l.id); },
        [&] {
            return dba_.RunSP(s("s_Pisma_IR_Izmeni"),
                              dokument::parametriIzmene(l, kStavkaPismaIr, ceo("@PirId", l.id)));
        });
}

bool clsPismo::BrisiIr(int pirId) {
    return uzIznose(
        "BrisiIr", [&] { return pismoLinije("Pisma_Ir", "Pir_Id", pirId); },
        [&] { return dba_.RunSP(s("s_Pisma_Ir_Brisi"), {ceo("@PirId", pirId)}); });
}

// Works on the shared connection without a transaction of its own; the callers here run it inside
// theirs, so that lines and amounts change together.
void clsPismo::PreracunajIznose(int pisId) {
    const QSqlDatabase db = modBaza::cnBaza();
    for (const StranaPisma& st : kStranePisma) {
        RecordSet rs = Sql::upit(db,
                                 s("SELECT SUM(%1) AS Iznos, SUM(%2) AS Porez FROM %3 WHERE Pis_Id "
                                   "= :Id GROUP BY %4")
                                     .arg(QLatin1String(st.iznos), QLatin1String(st.porez),
                                          QLatin1String(st.tabela), QLatin1String(st.grupe)),
                                 {{s("Id"), pisId}});
        // Thanks to GROUP BY a side without lines returns no row at all, where a plain SUM would
        // return one row of nulls. The letter then keeps the amount already stored for that side.
        if (rs.Eof()) continue;
        double iznos = 0, porez = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            // Rounding comes before adding: groups of 10.004 and 20.004 give 10.00 + 20.00 =
            // 30.00, while rounding their sum of 30.008 would give 30.01 and part from the ledger.
            iznos += ZaokruziNaParno(rs.value(0).toDouble(), 2);
            porez += ZaokruziNaParno(rs.value(1).toDouble(), 2);
        }
        // The sum is rounded once more because adding doubles can leave a tiny binary remainder
        // even between amounts in whole cents.
        Sql::izvrsi(db,
                    s("UPDATE Pisma SET %1 = :Iznos, %2 = :Porez WHERE Pis_Id = :Id")
                        .arg(QLatin1String(st.kolona), QLatin1String(st.kolonaPoreza)),
                    {{s("Iznos"), ZaokruziNaParno(iznos, 2)},
                     {s("Porez"), ZaokruziNaParno(porez, 2)},
                     {s("Id"), pisId}});
    }
}

// ---- VAT books

int clsPismo::IzlistajZaKIR(const QDateTime& od, const QDateTime& doDatuma) {
    // Uses the same member as IzlistajIr, so the lines of a letter read earlier are replaced;
    // IzlistajZaKPR does likewise with rsUrLista.
    rsIrLista = dba_.RunSPReturnRS(
        s("s_Pisma_Lista_Za_KIR"),
        {parametri::firma(), parametri::datum("@Od", od), parametri::datum("@Do", doDatuma)});
    return 0;
}

int clsPismo::IzlistajZaKPR(const QDateTime& od, const QDateTime& doDatuma) {
    rsUrLista = dba_.RunSPReturnRS(
        s("s_Pisma_Lista_Za_KPR"),
        {parametri::firma(), parametri::datum("@Od", od), parametri::datum("@Do", doDatuma)});
    return 0;
}

// ---- Kinds

int clsPismo::IzlistajVrste() {
    rsVrste = dba_.RunSPReturnRS(s("s_Vrste_Knjiznih_Pisama_Lista"));
    return 0;
}

int clsPismo::VidiVrstu(int id) {
    rsVrsta = dba_.RunSPReturnRS(s("s_Vrste_Knjiznih_Pisama_Vidi"), {ceo("@VkpId", id)});
    return 0;
}

// The lengths 150 and 15 appear again in IzmeniVrstu, and 15 in DajIdVrste; they have to be
// changed together.
int clsPismo::DodajVrstu(const QString& naziv, const QString& oznaka) {
    return novi("DodajVrstu", [&] {
        return dba_.RunSPReturnInteger(s("s_Vrste_Knjiznih_Pisama_Dodaj"),
                                       {tekst("@Naziv", 150, naziv), tekst("@Oznaka", 15, oznaka)});
    });
}

bool clsPismo::IzmeniVrstu(int id, const QString& naziv, const QString& oznaka) {
    return dba_.RunSP(
        s("s_Vrste_Knjiznih_Pisama_Izmeni"),
        {ceo("@VkpId", id), tekst("@Naziv", 150, naziv), tekst("@Oznaka", 15, oznaka)});
}

bool clsPismo::BrisiVrstu(int id) {
    return dba_.RunSP(s("s_Vrste_Knjiznih_Pisama_Brisi"), {ceo("@VkpId", id)});
}

int clsPismo::DajIdVrste(const QString& oznaka) {
    return novi("DajIdVrste", [&] {
        return dba_.RunSPReturnInteger(s("s_Vrste_Knjiznih_Pisama_Daj_Id"),
                                       {tekst("@Oznaka", 15, oznaka)});
    });
}

// ---- Stock posting

void clsPismo::ucitajRobu(int pisId) {
    // A failed read leaves rsROBA closed, while a letter without goods leaves it open and at its
    // end. Callers must test IsOpen first to tell the two apart.
    rsROBA = IzlistajRobu(pisId);
    if (!rsROBA.IsOpen()) return;
    // Only lines marked as belonging to the letter remain; the later loops, the sum and the
    // bookings all see this filtered set.
    rsROBA.setFilter(s("Pripada <> 0"));
    if (!rsROBA.Eof()) rsROBA.MoveFirst();
}

bool clsPismo::Proknjizi(int& id) {
    Vidi(id);
    if (!imaRedova(rsJedno)) return false;
    rsJedno.MoveFirst();
    const Pismo p = Zaglavlje();
    const Knjizenje::Dokument dok = dokumentPisma(p);
    // The shares need the value of the goods bought: without it nothing is tried.
    if (!p.proknjizenoRob && p.zurId > 0 && std::fabs(p.vrednostKupljeneRobe) < 0.005) {
        ucitajRobu(id);
        if (!rsROBA.IsOpen()) return false;
        if (!rsROBA.Eof()) {
            modOpsti::PrikaziGresku(s("Knji`no pismo"),
                                    s("Vrednost kupljene robe je 0: udeo stavki robe se ne mo`e "
                                      "izra~unati. Knji`no pismo nije proknji`eno."));
            return false;
        }
    }
    return Knjizenje::ProknjiziUOkviru(
        dok,
        [&] {
            // Read again inside the frame: the letter or its goods may have changed since the
            // check above, and the shares must come from the current state.
            Vidi(id);
            if (!imaRedova(rsJedno)) return false;
            rsJedno.MoveFirst();
            const Pismo z = Zaglavlje();
            // Without an incoming invoice there are no goods to revalue, yet the posting itself
            // succeeds.
            if (z.zurId <= 0) return true;
            ucitajRobu(id);
            if (!rsROBA.IsOpen()) return false;
            if (rsROBA.Eof()) return true;
            // Repeats the limit on the fresh values, because this amount is the divisor below.
            if (std::fabs(z.vrednostKupljeneRobe) < 0.005) return false;
            // Each line's share to the cent, the remainder to the largest, adding to the amount
            // the letter moves.
            std::vector<double> vrednosti;
            double ukupno = 0;
            for (rsROBA.MoveFirst(); !rsROBA.Eof(); rsROBA.MoveNext()) {
                vrednosti.push_back(brojPolja(rsROBA, "Vrednost"));
                // Adds up only the part that falls on the listed goods: a letter of 100 on goods
                // worth 1000, with lines of 300 and 300, moves 30 + 30 = 60.
                ukupno += z.potrazuje * (vrednosti.back() / z.vrednostKupljeneRobe);
            }
            // For 100 over lines worth 100, 100 and 400 of 600, the rounded shares 16.67, 16.67
            // and 66.67 make 100.01, so the largest becomes 66.66.
            const std::vector<double> udeli = RasporediNaCent(ukupno, vrednosti);
            Knjizeno knjizeno;
            PozicijePrijema pozicije;
            // Follows the rows of the second pass. Both passes must go through the same filtered
            // set in the same order, or a share would land on another article.
            size_t red = 0;
            for (rsROBA.MoveFirst(); !rsROBA.Eof(); rsROBA.MoveNext()) {
                pozicije.za(rsROBA);
                const double udeo = udeli[red++];
                clsSLG slg;
                // A result of -1 means the line could not be booked; the whole posting then gives
                // false and no shares are written to the goods lines.
                if (slg.ProknjiziUlaz(ceoPolja(rsROBA, "Zlg_Id"), ceoPolja(rsROBA, "Mag_Id"),
                                      ceoPolja(rsROBA, "Rob_Id"), 0, 0, 0, udeo, true, true,
                                      0) == -1)
                    return false;
                knjizeno.dodaj(ceoPolja(rsROBA, "Pr_Id"), udeo);
            }
            return knjizeno.upisi(dba_);
        },
        Knjizenje::RedDnevnika::PreStavki);
}

bool clsPismo::Rasknjizi(int& id) {
    Vidi(id);
    if (!imaRedova(rsJedno)) return false;
    rsJedno.MoveFirst();
    const Pismo p = Zaglavlje();
    if (!p.proknjizenoRob) {
        // Not posted: the journal's check still speaks for itself, then false without a word.
        clsDnevnik dnevnik;
        if (!dnevnik.ProveraZaRasknjizavanje(kKodPisma, id, p.datum))
            modOpsti::PrikaziGresku(s("Dnevnik knji`enja"),
                                    s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    // The goods are read within the frame here too, while the document comes from the header read
    // before it.
    return Knjizenje::RasknjiziUOkviru(dokumentPisma(p), [&] {
        ucitajRobu(id);
        if (!rsROBA.IsOpen()) return false;
        Knjizeno vraceno;
        PozicijePrijema pozicije;
        // Needs no MoveFirst, as ucitajRobu has already placed the set on its first row.
        for (; !rsROBA.Eof(); rsROBA.MoveNext()) {
            // Takes back the amount stored on the line instead of computing the share anew, since
            // a share computed now could differ by a cent or more from what was booked.
            const double knjizeno = brojPolja(rsROBA, "Pr_Vrednost");
            // A line with nothing booked has nothing to give back, and its receipt is not read on
            // its account.
            if (knjizeno == 0) continue;
            pozicije.za(rsROBA);
            clsSLG slg;
            if (slg.RasknjiziUlaz(ceoPolja(rsROBA, "Zlg_Id"), ceoPolja(rsROBA, "Mag_Id"),
                                  ceoPolja(rsROBA, "Rob_Id"), 0, 0, 0, kKodPisma,
                                  ceoPolja(rsROBA, "Pr_Id"), knjizeno, 0) == -1)
                return false;
            // Zero marks the line as no longer booked, so a later unposting passes over it.
            vraceno.dodaj(ceoPolja(rsROBA, "Pr_Id"), 0);
        }
        return vraceno.upisi(dba_);
    });
}

}  // namespace zorel
