/*
 * Proposes, loads, lists, saves and deletes sign-off headers, and keeps their ordinals and numbers
 * unique within a firm and a year. One field table describes the header's columns, both for
 * registering the two save procedures and for building their parameters. Dodaj may replace a taken
 * ordinal or proposed number, while Izmeni refuses a taken one. Both do the numbering and the
 * write in one transaction and also turn a duplicate reported by the database into a message.
 * Their result is the id, 0 for a refusal the user has been told of, or -1 for a silent error.
 */
#include "purchasing/odjave/clsZukOdjava.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/Unos.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "purchasing/odjave/UpitiOdjave.h"

namespace zorel {
namespace {

using namespace purchasing::odjave;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kTabelaZuo = QStringLiteral("Zuk_Odjava");

// As in the item class, the callers pass 1 for an add, 2 for a change and 3 for a delete.
void aktivnostZuo(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(kTabelaZuo, vrsta, sesija().lngKorId, id,
                                                   QString());
}

// The firm's sign-offs dated in a year: the join and the bindings of the scope.
const char* const kOpsegGodine =
    " FROM Zuk_Odjava z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id WHERE l.Kom_Id = :Kom AND "
    "z.Zuo_Dat_Dok >= :Od AND z.Zuo_Dat_Dok < :Do";

// The range is half open: for 2026 it runs from 1 January 2026 at midnight up to, but not
// including, 1 January 2027. A date with a time on 31 December is therefore still inside, and a
// row with a Null date matches neither comparison.
Sql::Vezivanja opsegGodine(int g) {
    return {{s("Kom"), sesija().lngKomId},
            {s("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))},
            {s("Do"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))}};
}

// The leading digits of a number as a count (0 for none).
qlonglong vodeciBrojZuo(const QString& t) {
    // "0012/26K" gives 12. With no digit in front the left part is empty and converts to 0, as
    // does a run of digits too long for a qlonglong.
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit()) ++n;
    return t.left(n).toLongLong();
}

using OdjavaZ = clsZukOdjava;
using zapis::Vrsta;

// A typed value as the dialog takes it (0 for what is no number, refused before it is read).
double brojOdjave(const QString& t) { return unos::Broj(t.trimmed()).value_or(0); }

// The header: the columns its add and change write, and its dialog's controls. The consignor
// (a legal or a natural person) is one control the dialog keeps of its own.
constexpr dokument::Polje<clsZukOdjava> kPoljaZukOdjave[] = {
    {.parametar = "ZlgId",
     .kolona = "Zlg_Id",
     .vrsta = Vrsta::Id,
     .clan = &OdjavaZ::lngZlgId,
     .kontrola = "lblLag",
     .naziv = "Zlg_Naziv",
     .izbor = "F_Zlg_Izbor",
     .nazivClan = &OdjavaZ::strLager},
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = Vrsta::Id, .clan = &OdjavaZ::lngPlId},
    {.parametar = "FlId", .kolona = "Fl_Id", .vrsta = Vrsta::Id, .clan = &OdjavaZ::lngFlId},
    {.parametar = "RedBr",
     .kolona = "Zuo_Red_Br",
     .vrsta = Vrsta::Broj,
     .clan = &OdjavaZ::lngRedBr,
     .kontrola = "txtRbr"},
    {.parametar = "BrDok",
     .kolona = "Zuo_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 30,
     .clan = &OdjavaZ::strBrdok,
     .kontrola = "txtBrDok"},
    {.parametar = "Datum",
     .kolona = "Zuo_Dat_Dok",
     .vrsta = Vrsta::Datum,
     .clan = &OdjavaZ::datDatum,
     .kontrola = "dtpDatum"},
    {.parametar = "Vrednost",
     .kolona = "Zuo_Vrednost",
     .vrsta = Vrsta::Broj,
     .clan = &OdjavaZ::dblVrednost,
     .kontrola = "txtVrednost",
     .uBroj = brojOdjave,
     .formatKontrole = "##,##0.00"},
    {.parametar = "Napomena",
     .kolona = "Zuo_Napomena",
     .vrsta = Vrsta::Tekst,
     .sirina = 1000,
     .clan = &OdjavaZ::strNapomena,
     .prazan = dokument::Prazan::Null,
     .kontrola = "txtNapomena"},
    {.parametar = "Rate",
     .kolona = "Zuo_Rate",
     .vrsta = Vrsta::Logicki,
     .clan = &OdjavaZ::blnRate,
     .kontrola = "chkRate"},
};

// The header's parameters as stored: the value to the cent.
ListaParametara parametriZaglavlja(const clsZukOdjava& z, bool dodaj) {
    // The rounding is done on a copy, so the caller's object keeps the value as it was entered.
    clsZukOdjava r = z;
    r.dblVrednost = ZaokruziNaParno(z.dblVrednost, 2);
    return dokument::parametri(r, kZukOdjava, dodaj);
}

// A date a dialog leaves empty (the zero date) is none: outside the numbering.
bool imaDatum(const QDateTime& d) { return d.isValid() && d.date() > QDate(1899, 12, 30); }

}  // namespace

// Registration reads its columns from this table and each save reads its parameters from it, so a
// field added to the table reaches both sides at once.
const std::span<const dokument::Polje<clsZukOdjava>> kZukOdjava(kPoljaZukOdjave);
const dokument::Tabela kTabelaZukOdjave{QStringLiteral("Zuk_Odjava"), QStringLiteral("Zuo_Id"),
                                        QStringLiteral("ZuoId")};

// The two names must stay the same as those Dodaj and Izmeni give to RunSPReturnInt.
void registrujProcedureOdjave() {
    const std::vector<dokument::OpisPolja> polja = dokument::opisi(kZukOdjava);
    dokument::registrujDodaj(s("s_Zuk_Odjava_Dodaj"), kTabelaZukOdjave, polja);
    dokument::registrujIzmeni(s("s_Zuk_Odjava_Izmeni"), kTabelaZukOdjave, polja);
}

bool clsZukOdjava::PostaviInicijalneVrednosti() {
    try {
        const int godina = Sat::danas().year();
        // Ordinals start again each year: with no sign-off in the year MAX is Null, toInt makes it
        // 0 and the first ordinal is 1. This is only a proposal and reserves nothing; Dodaj
        // settles the ordinal under the lock.
        lngRedBr = Sql::skalar(modBaza::cnBaza(),
                               s("SELECT MAX(z.Zuo_Red_Br)") + QLatin1String(kOpsegGodine),
                               opsegGodine(godina))
                       .toInt() +
                   1;
        // Both fields start equal, and Dodaj later compares them to tell a number left as proposed
        // from one the user typed.
        strBrdok = strPredlozeniBrdok = SledeciBroj(godina);
        // With -1 as the location, ProveriPodatke refuses the sign-off until one is chosen.
        lngZlgId = lngPlId = lngFlId = -1;
        datDatum = QDateTime(Sat::danas(), QTime(0, 0));
        dblVrednost = dblRabat = dblProdVrednost = 0;
        strNapomena = s("");
        strLager.clear();
        strPL.clear();
        strFl.clear();
        blnRate = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZukOdjava::PostaviSvojstva(int zuoId) {
    try {
        const RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                       QLatin1String(kZaglavljeOdjave) + s(" WHERE z.Zuo_Id = :Id"),
                                       {{s("Id"), zuoId}});
        if (!rs.IsOpen() || rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngZuoID = v("Zuo_Id").toInt();
        lngZlgId = v("Zlg_Id").toInt();
        // A Null consignor id becomes 0, which counts as none just like the -1 of a new sign-off.
        lngPlId = v("Pl_Id").isNull() ? 0 : v("Pl_Id").toInt();
        lngFlId = v("Fl_Id").isNull() ? 0 : v("Fl_Id").toInt();
        strLager = DajTekstPolja(v("Zlg_Naziv"));
        lngRedBr = v("Zuo_Red_Br").toInt();
        strBrdok = DajTekstPolja(v("Zuo_Br_Dok"));
        strPredlozeniBrdok.clear();  // a stored number is no proposal
        strPL = DajTekstPolja(v("Pl_Naziv"));
        strFl = lngFlId > 0 ? DajTekstPolja(v("Fl_Naziv")) : QString();
        datDatum = v("Zuo_Dat_Dok").isNull() ? QDateTime() : v("Zuo_Dat_Dok").toDateTime();
        // The value is the sum of the items, not the header's stored column, so an Izmeni after
        // loading writes this sum back unless the value was changed in between. Without items the
        // sums are Null and load as 0.
        dblVrednost = DajBrojPolja(v("Zuo_Nabavna_Vrednost"));
        // The rebate is derived back from the net price: 2 pieces at 90 net with a rebate of 10
        // give 2 * 90 * 10 / 90 = 20, that is 10 off a full price of 100 for each piece.
        dblRabat = DajBrojPolja(v("Rabat"));
        dblProdVrednost = DajBrojPolja(v("Zuo_Prodajna_Vrednost"));
        strNapomena = DajTekstPolja(v("Zuo_Napomena"));
        blnRate = modStandardneFunkcije::DajLogickoPolja(v("Zuo_Rate"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsZukOdjava::NapuniListu() {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // The year comes before the ordinal because ordinals repeat from year to year. Taking the
        // year out of a date is written differently by each database engine, so Dijalekt supplies
        // that expression.
        rsLista =
            Sql::upit(db,
                      QLatin1String(kZaglavljeOdjave) + s(" WHERE l.Kom_Id = :Kom ORDER BY ") +
                          Dijalekt::godina(Dijalekt::motor(db), s("z.Zuo_Dat_Dok")) +
                          s(", z.Zuo_Red_Br, z.Zuo_Id"),
                      {{s("Kom"), sesija().lngKomId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Odjava"), s("Gre{ka pri osve`avanju."));
    }
}

// Uses the same SELECT as NapuniListu, so the row has the same columns as rsLista and can stand in
// for one of its rows.
RecordSet clsZukOdjava::RedListe(int zuoId) {
    try {
        return Sql::upit(modBaza::cnBaza(),
                         QLatin1String(kZaglavljeOdjave) + s(" WHERE z.Zuo_Id = :Id"),
                         {{s("Id"), zuoId}});
    } catch (const std::exception&) {
        return RecordSet();
    }
}

// The test is for a location id above 0. Both saves make it before they open a transaction, so
// this message never holds one open.
bool clsZukOdjava::ProveriPodatke() const {
    if (lngZlgId > 0) return true;
    Poruke::PrikaziPoruku(4, 4, s("Odjava"), s("Dobavlja~ je obavezan za unos!"));
    return false;
}

// Takes the highest number plus one and does not look for gaps. With "0007/26K", "12/26k" and
// "A5/26K" stored and "/26K" as the suffix, the leading numbers are 7, 12 and 0, and the result is
// "0013/26K".
QString clsZukOdjava::SledeciBroj(int godina) {
    // The number counts the same firm and year as the ordinal: the leading digits of the
    // numbers ending in today's suffix.
    const QString sufiks = modStandardneFunkcije::SufiksGodine() + s("K");
    qlonglong maks = 0;
    RecordSet rs =
        Sql::upit(modBaza::cnBaza(), s("SELECT z.Zuo_Br_Dok") + QLatin1String(kOpsegGodine),
                  opsegGodine(godina));
    for (; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
        const QString b = DajTekstPolja(rs.value(s("Zuo_Br_Dok"))).trimmed();
        // The length test asks for at least one character before the suffix. Numbers with another
        // ending, such as free text typed by a user, do not take part in the count.
        if (b.size() > sufiks.size() && b.endsWith(sufiks, Qt::CaseInsensitive))
            maks = std::max(maks, vodeciBrojZuo(b));
    }
    // Four digits is the least width, not a limit: after 9999 comes 10000 in full.
    return QString::number(maks + 1).rightJustified(4, QLatin1Char('0')) + sufiks;
}

// The condition goes into the scope as plain SQL text without bindings, so the firm's id is
// written out as digits.
RedniBroj::Opseg clsZukOdjava::OpsegRednogBroja(int godina, int zuoId) {
    // The table has no firm column: the firm is its locations'.
    return {.tabela = kTabelaZuo,
            .kolona = s("Zuo_Red_Br"),
            .kolonaDatuma = s("Zuo_Dat_Dok"),
            .godina = godina,
            .kljuc = s("Zuo_Id"),
            .id = zuoId,
            .uslov = s("Zlg_Id IN (SELECT Zlg_Id FROM Zag_Lag WHERE Kom_Id = ") +
                     QString::number(sesija().lngKomId) + s(")")};
}

RedniBroj::Opseg clsZukOdjava::OpsegBroja(int godina, int zuoId) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zuoId);
    o.kolona = s("Zuo_Br_Dok");
    // Locking the number locks the ordinal's scope instead, so work on either one waits for the
    // same lock. The scope is captured by value because the lambda is called after this function
    // has returned.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

int clsZukOdjava::Dodaj() {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        // A sign-off without a date is outside the numbering (and the unique indexes).
        if (imaDatum(datDatum)) {
            const int godina = datDatum.date().year();
            // The ordinal is taken first but kept in a local until the number is accepted too, so
            // a refusal leaves the object's fields as the user entered them.
            const int redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), lngRedBr);
            const bool predlog = !strPredlozeniBrdok.isEmpty() && strBrdok == strPredlozeniBrdok;
            // The function passed in supplies the next number when a proposal turns out to be
            // taken. A typed number that is taken comes back empty instead, because it must not be
            // changed without the user knowing.
            const std::optional<QString> broj = RedniBroj::UzmiBroj(
                OpsegBroja(godina), strBrdok, predlog, [godina] { return SledeciBroj(godina); });
            if (!broj) {
                // The transaction ends before the message appears, so it is not held open while
                // the user reads.
                t.Potvrdi();  // nothing written
                modOpsti::PrikaziGresku(s("Odjava"), RedniBroj::PorukaDuplikataBroja());
                return 0;
            }
            lngRedBr = redBr;
            strBrdok = *broj;
            if (predlog) strPredlozeniBrdok = strBrdok;  // a replaced proposal is still one
        }
        // The parameters are built only now, since lngRedBr and strBrdok may just have been
        // replaced.
        const int id =
            DBAccess().RunSPReturnInt(s("s_Zuk_Odjava_Dodaj"), parametriZaglavlja(*this, true));
        if (id <= 0) throw Greska(kTabelaZuo, s("Dodaj"));
        aktivnostZuo(1, id);
        t.Potvrdi();
        lngZuoID = id;
        return id;
    } catch (const std::exception& e) {
        // By the time the handler runs, unwinding has already destroyed the transaction object, so
        // this message does not hold it open either.
        if (!RedniBroj::JeDuplikat(e)) return -1;
        modOpsti::PrikaziGresku(s("Odjava"), RedniBroj::PorukaDuplikata(e));
        return 0;
    }
}

// Looks only at the values the change really moves. The stored row is read before the update, and
// the two flags go back to Izmeni, which uses them to clear the marks of repeated values.
QString clsZukOdjava::proveriIzmenu(int zuoId, bool& pomerenRbr, bool& pomerenBroj) const {
    pomerenRbr = pomerenBroj = false;
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Zuo_Red_Br, Zuo_Br_Dok, Zuo_Dat_Dok FROM Zuk_Odjava WHERE Zuo_Id = :Id"),
        {{s("Id"), zuoId}});
    // A missing row is not reported here: both flags stay false, and Izmeni fails afterwards when
    // its procedure does not return 1.
    if (bio.Eof() || !imaDatum(datDatum)) return {};  // no row, or outside the numbering
    const QDateTime datum = modStandardneFunkcije::DajDatumPolja(bio.value(s("Zuo_Dat_Dok")));
    const int godina = datDatum.date().year();
    // Numbering runs by year, so a new year counts as a move even when the values stay. A sign-off
    // with ordinal 12 redated from 2025 to 2026 must find 12 free among those of 2026. A stored
    // row without a valid date is treated the same way, as it had no place in the numbering.
    const bool drugaGodina = !datum.isValid() || datum.date().year() != godina;
    pomerenRbr = drugaGodina || int(DajBrojPolja(bio.value(s("Zuo_Red_Br")))) != lngRedBr;
    pomerenBroj = drugaGodina || DajTekstPolja(bio.value(s("Zuo_Br_Dok"))) != strBrdok;
    // The scope leaves out this sign-off, so it cannot collide with its own row.
    if (pomerenRbr && !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, zuoId), lngRedBr, false))
        return RedniBroj::PorukaDuplikata();
    // Passing false and no function means there is no fallback to the next number, so a taken one
    // is refused.
    if (pomerenBroj && !RedniBroj::UzmiBroj(OpsegBroja(godina, zuoId), strBrdok, false, {}))
        return RedniBroj::PorukaDuplikataBroja();
    return {};
}

int clsZukOdjava::Izmeni(int zuoId) {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        bool pomerenRbr = false, pomerenBroj = false;
        const QString odbijeno = proveriIzmenu(zuoId, pomerenRbr, pomerenBroj);
        if (!odbijeno.isEmpty()) {
            t.Potvrdi();  // nothing written
            modOpsti::PrikaziGresku(s("Odjava"), odbijeno);
            return 0;
        }
        ListaParametara l{parametri::ceo("@ZuoId", zuoId)};
        l << parametriZaglavlja(*this, false);
        // Anything but 1 is thrown as an error, which is how a missing row ends as -1.
        if (DBAccess().RunSPReturnInt(s("s_Zuk_Odjava_Izmeni"), l) != 1)
            throw Greska(kTabelaZuo, s("Izmeni"));
        // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
        RedniBroj::OcistiPonovljene(QStringLiteral("Zuk_Odjava"), QStringLiteral("Zuo_Id"), zuoId,
                                    {{pomerenRbr, QStringLiteral("Zuo_Red_Br_Ponovljen")},
                                     {pomerenBroj, QStringLiteral("Zuo_Br_Dok_Ponovljen")}});
        aktivnostZuo(2, zuoId);
        t.Potvrdi();
        return zuoId;
    } catch (const std::exception& e) {
        if (!RedniBroj::JeDuplikat(e)) return -1;
        modOpsti::PrikaziGresku(s("Odjava"), RedniBroj::PorukaDuplikata(e));
        return 0;
    }
}

bool clsZukOdjava::Brisi(int zuoId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja id{{s("Id"), zuoId}};
        Transakcija t;
        // The items go first, while their header still exists. If the header then turns out to be
        // missing, the throw leaves before Potvrdi and the deletion of the items is not confirmed.
        Sql::izvrsi(db, s("DELETE FROM Suk_Odjava WHERE Zuo_Id = :Id"), id);
        if (Sql::izvrsi(db, s("DELETE FROM Zuk_Odjava WHERE Zuo_Id = :Id"), id) != 1)
            throw Greska(kTabelaZuo, s("Brisi"));
        aktivnostZuo(3, zuoId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel
