/*
 * Prepares and maintains goods advances outside their forms: in-memory sets for the grids, revenue
 * rows, checks of typed input and the data of the printed document. Lista and Red fill the same
 * row shape, and the set made by Stavke goes on to NajviseRedova and LinijeStampe. FormirajPrihode
 * derives the rows of Ir_Avansni_Prihodi and the header's sums from the lines, so it has to run
 * after the lines change; Kopiraj runs it for the copy. The checks return the first message that
 * applies, or an empty string when the input passes. One table ties the print setting to its
 * variant, routine and layout.
 */
#include "sales/avansi/RobniAvansi.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/avansi/clsSirAvansni.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/TabelaStampe.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/modStampa.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace zorel::robniAvansi {
namespace {

using namespace modStandardneFunkcije;

const QString kFormatRobniAvansi = s("##,##0.00");
const QString kNaslovRobniAvansi = s("Izlazni ra~un");  // the header class's messages

QString trim(const RecordSet& r, const char* polje) {
    return DajTekstPolja(r.value(QLatin1String(polje))).trimmed();
}

// An id of 0 or less becomes a null value, so a row shows an absent partner or person as empty and
// not as number 0.
QVariant idIliPrazno(int id) { return id > 0 ? QVariant(id) : QVariant(); }

// Writes into a row that is already open: the caller does AddNew before and Update after. The
// logical values go into integer fields as -1 and 0.
void prepisiRed(RecordSet& cilj, const clsZirAvansniRob& z) {
    cilj.setValue(s("Zia_Id"), z.lngZiaId);
    cilj.setValue(s("Pl_Id"), idIliPrazno(z.lngPlId));
    cilj.setValue(s("Fl_Id"), idIliPrazno(z.lngFlId));
    cilj.setValue(s("Zia_Red_Br"), z.lngRedBr);
    cilj.setValue(s("Zia_Br_Dok"), z.strBrdok);
    cilj.setValue(s("Kupac"), QString(z.strPL + z.strFl));
    cilj.setValue(s("Zia_Datum"), avansi::datumIliNull(z.datDatum));
    cilj.setValue(s("Zia_Vrednost"), z.dblVrednost);
    cilj.setValue(s("Zia_Ima_Porez"), z.blnImaPorez ? -1 : 0);
    cilj.setValue(s("Zia_Proknjizeno_Fin"), z.blnProknjizenoFin ? -1 : 0);
}

// One label row of the selection lines.
void labela(RecordSet& rs, int rbr, const QString& lbl, const QString& tekst) {
    rs.AddNew();
    rs.setValue(s("Rbr"), rbr);
    rs.setValue(s("Labela"), modFont::ZaPrikaz(lbl));
    rs.setValue(s("Tekst"), modFont::ZaPrikaz(tekst));
    rs.Update();
}

QString datum(const QDateTime& d) { return d.toString(s("dd.MM.yyyy")); }

}  // namespace

// One selection for the whole run of the program, made at the first call. The reference lets a
// caller change it, and the next caller finds the change.
Selekcija& Zapamcena() {
    static Selekcija sel;
    return sel;
}

// Lista and Red both start from this set, so a single refreshed row has the same fields as the
// rows of the list.
RecordSet NoviSkup() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Zia_Id"), adInteger, 4},
                               {s("Pl_Id"), adInteger, 4},
                               {s("Fl_Id"), adInteger, 4},
                               {s("Zia_Red_Br"), adInteger, 4},
                               {s("Zia_Br_Dok"), adVarWChar, 15},
                               {s("Kupac"), adLongVarWChar, 0},
                               {s("Zia_Datum"), adDate, 8},
                               {s("Zia_Vrednost"), adDouble, 8},
                               {s("Zia_Ima_Porez"), adInteger, 4},
                               {s("Zia_Proknjizeno_Fin"), adInteger, 4}});
}

// A partner's name wins; the person is used only when that name is blank. With addresses a partner
// reads "Naziv; Adresa, Mesto", without them "Naziv, PIB:broj", while a person then gets the bare
// name.
QString TekstKupca(const RecordSet& r, const bool adrese) {
    const QString pl = trim(r, "Pl_Naziv");
    if (!pl.isEmpty())
        return adrese
                   ? QString(pl + s("; ") + trim(r, "Pl_Adresa") + s(", ") + trim(r, "Mes_Naziv"))
                   : QString(pl + s(", PIB:") + trim(r, "Pl_PIB"));
    const QString fl = trim(r, "Fl_Naziv");
    if (!adrese) return fl;
    // A person with an address takes three lines: name, address, phones. Removing character 13
    // leaves the bare line feeds as the breaks.
    QString t = fl + s("\r\n") + trim(r, "Fl_Adresa") + s("; ") + s("\r\n") +
                trim(r, "Fl_Telefon") + s(" ") + trim(r, "Fl_Mobilni");
    return t.remove(QChar(13));
}

// Only the goods filter goes to the list's query; partner, period and domestic or foreign are
// tested here row by row. The goods count only with `poRobi` and an id of at least 1.
RecordSet Lista(const Selekcija& sel, const bool poRobi) {
    clsZirAvansniRob cls;
    UslovZia u;
    if (poRobi && sel.lngRobId >= 1) u.robId = sel.lngRobId;
    cls.NapuniListu(u);
    RecordSet rs = NoviSkup();
    // The limits are compared as whole days and both belong to the period: an advance stamped
    // 15:30 on the last day stays in. An invalid limit leaves its side open.
    const QDate od = sel.dtOd.isValid() ? sel.dtOd.date() : QDate();
    const QDate doDana = sel.dtDo.isValid() ? sel.dtDo.date() : QDate();
    for (RecordSet& r = cls.rsLista; r.IsOpen() && !r.Eof(); r.MoveNext()) {
        // A partner id of 0 in the selection means all partners.
        if (sel.lngPlId != 0 && int(DajBrojPolja(r.value(s("Pl_Id")))) != sel.lngPlId) continue;
        const QVariant d = r.value(s("Zia_Datum"));
        // An advance without a date is not dropped by the period.
        if (!d.isNull()) {
            const QDate dan = d.toDateTime().date();
            if ((od.isValid() && dan < od) || (doDana.isValid() && dan > doDana)) continue;
        }
        // The list holds either foreign or domestic advances, never both. An empty Inostrani reads
        // as 0 and so counts as domestic.
        if ((r.value(s("Inostrani")).toInt() == 1) != sel.blnInostrani) continue;
        rs.AddNew();
        for (const char* p : {"Zia_Id", "Pl_Id", "Fl_Id", "Zia_Red_Br", "Zia_Br_Dok", "Zia_Datum",
                              "Zia_Vrednost", "Zia_Ima_Porez", "Zia_Proknjizeno_Fin"})
            rs.setValue(QLatin1String(p), r.value(QLatin1String(p)));
        rs.setValue(s("Kupac"), TekstKupca(r, sel.blnPrikazatiAdrese));
        rs.Update();
    }
    // Filling leaves the set on its last row, so it is put back on the first for the reader; an
    // empty set has no row to go to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// One row in the shape of Lista, or an empty set when PostaviSvojstva returns false, so a caller
// has to test for a row before reading.
RecordSet Red(const int ziaId) {
    clsZirAvansniRob z;
    RecordSet rs = NoviSkup();
    if (!z.PostaviSvojstva(ziaId)) return rs;
    rs.AddNew();
    prepisiRed(rs, z);
    rs.Update();
    rs.MoveFirst();
    return rs;
}

RecordSet Stavke(const int ziaId, const QString& tipIR) {
    using namespace AdoTip;
    RecordSet rs = RecordSet::napravi({{s("Sia_Id"), adInteger, 4},
                                       {s("Rob_Id"), adInteger, 4},
                                       {s("Por_Id"), adInteger, 4},
                                       {s("Sia_Red_Br"), adInteger, 4},
                                       {s("Rob_NAZIV"), adVarWChar, 0},
                                       {s("Sia_Opis"), adLongVarWChar, 0},
                                       {s("Sia_Kolicina"), adDouble, 8},
                                       {s("Jm_Oznaka"), adVarWChar, 15},
                                       {s("Sia_Cena"), adDouble, 8},
                                       {s("Sia_Rabat"), adDouble, 8},
                                       {s("Por_Stopa"), adDouble, 8},
                                       {s("Sia_Porez"), adDouble, 8},
                                       {s("Sia_Vrednost"), adDouble, 8},
                                       {s("Rob_Ima_Porez"), adInteger, 4},
                                       {s("Tr_Oznaka"), adVarWChar, 10}});
    clsSirAvansni cls;
    cls.NapuniListu(ziaId);
    // Under this one setting, in any letter case, the goods keep their bare name. Otherwise the
    // supplier's code follows it when there is one: "Vijak" with code "A12" becomes "Vijak:A12".
    const bool samoNaziv = tipIR.toUpper() == QLatin1String("KRESIN");
    for (RecordSet& l = cls.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext()) {
        rs.AddNew();
        for (const char* p :
             {"Sia_Id", "Rob_Id", "Por_Id", "Sia_Red_Br", "Sia_Kolicina", "Sia_Cena", "Sia_Rabat",
              "Por_Stopa", "Sia_Porez", "Sia_Vrednost", "Rob_Ima_Porez", "Tr_Oznaka"})
            rs.setValue(QLatin1String(p), l.value(QLatin1String(p)));
        rs.setValue(s("Sia_Opis"), modFont::WinUUnicode(DajTekstPolja(l.value(s("Sia_Opis")))));
        rs.setValue(s("Jm_Oznaka"), modFont::WinUUnicode(DajTekstPolja(l.value(s("Jm_Oznaka")))));
        QString naziv = DajTekstPolja(l.value(s("Rob_Naziv")));
        const QString dob = DajTekstPolja(l.value(s("Rob_Sifra_Dob")));
        if (!samoNaziv && !dob.isEmpty()) naziv += s(":") + dob;
        rs.setValue(s("Rob_NAZIV"), naziv);
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

int NajviseRedova(const RecordSet& stavke) {
    int n = 0;
    if (!stavke.IsOpen()) return 0;
    for (RecordSet l = stavke.Clone(); !l.Eof(); l.MoveNext())
        n = std::max(n, int(DajTekstPolja(l.value(s("Sia_Opis"))).count(QChar(10))));
    return n;
}

// Rows 3, 5 and 6 appear only when their condition is set, so Rbr may have gaps. Row 8 is always
// added, which is why MoveFirst needs no test for an empty set.
RecordSet Labele(const Selekcija& sel) {
    RecordSet rs = modStampa::NoviRsLabele();
    if (sel.lngPlId > 0) {
        const QString naziv = DajTekstPolja(
            Sql::skalar(modBaza::cnBaza(), s("SELECT Pl_Naziv FROM Pravna_Lica WHERE Pl_Id = :Id"),
                        {{s("Id"), sel.lngPlId}}));
        labela(rs, 3, s("Pravno lice:"), naziv);
    }
    // One limit is enough for the period row, and then only its half of the text is written.
    if (sel.dtOd.isValid() || sel.dtDo.isValid()) {
        QString t;
        if (sel.dtOd.isValid()) t += s(" Od: ") + datum(sel.dtOd);
        if (sel.dtDo.isValid()) t += s("  Do: ") + datum(sel.dtDo);
        labela(rs, 5, s("Za razdoblje:"), t);
    }
    // Any value other than 1 or 2 adds no row about tax.
    if (sel.bytPorez == 1 || sel.bytPorez == 2)
        labela(rs, 6, QString(), sel.bytPorez == 1 ? s("Sa porezom") : s("Bez poreza"));
    labela(rs, 8, QString(), sel.blnInostrani ? s("Inostrani ra~uni") : s("Doma}i ra~uni"));
    rs.MoveFirst();
    return rs;
}

// Rebuilds the revenue rows of the given advances from their lines and returns how many had lines.
// Advances of another firm are not found, because both queries are bound to the session's firm.
int FormirajPrihode(const QVector<int>& ids) {
    const QSqlDatabase db = modBaza::cnBaza();
    // A single id narrows both queries; for several, the firm's advances are read in two queries
    // and the wanted ones picked in memory. :Id is bound only when the text contains it, so the
    // binding and the condition have to change together.
    const bool jedan = ids.size() == 1;
    Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
    if (jedan) v.push_back({s("Id"), ids.front()});
    const QString samoJedan = jedan ? s(" AND z.Zia_Id = :Id") : QString();
    // The deletes, inserts and header updates of all the ids belong to one transaction, confirmed
    // only after the last of them.
    Transakcija t;
    // The header with the sums of its lines, and its lines per rate and goods type.
    RecordSet z = Sql::upit(db,
                            s("SELECT z.Zia_Id, z.Pl_Id, z.Fl_Id, z.Zia_Datum, z.Zia_Br_Dok, "
                              "z.Zia_Ima_Porez, SUM(s.Sia_Vrednost) AS Vrednost, "
                              "SUM(s.Sia_Porez) AS Porez FROM Zia_Rac z JOIN Sia_Rac s ON "
                              "s.Zia_Id = z.Zia_Id WHERE z.Kom_Id = :Kom") +
                                samoJedan +
                                s(" GROUP BY z.Zia_Id, z.Pl_Id, z.Fl_Id, z.Zia_Datum, "
                                  "z.Zia_Br_Dok, z.Zia_Ima_Porez"),
                            v);
    // A group has a single Por_Id, so MAX merely brings its rate through the grouping.
    RecordSet g = Sql::upit(
        db,
        s("SELECT s.Zia_Id, s.Por_Id, r.Tr_Id, MAX(p.Por_Stopa) AS Por_Stopa, "
          "SUM(s.Sia_Vrednost) AS Vrednost, SUM(s.Sia_Porez) AS Porez FROM Sia_Rac s JOIN Zia_Rac "
          "z ON z.Zia_Id = s.Zia_Id JOIN "
          "Roba r ON r.Rob_Id = s.Rob_Id "
          "JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE z.Kom_Id = :Kom") +
            samoJedan + s(" GROUP BY s.Zia_Id, s.Por_Id, r.Tr_Id ORDER BY s.Por_Id, r.Tr_Id"),
        v);
    // Bookmarks by advance id let the loop follow the order of `ids` and jump to its records
    // without a query for each. The groups keep the query's order, by rate and then by goods type.
    QHash<int, RecordSet::Bookmark> zaglavlja;
    for (; !z.Eof(); z.MoveNext()) zaglavlja.insert(z.value(s("Zia_Id")).toInt(), z.bookmark());
    QHash<int, std::vector<RecordSet::Bookmark>> grupe;
    for (; !g.Eof(); g.MoveNext()) grupe[g.value(s("Zia_Id")).toInt()].push_back(g.bookmark());

    int broj = 0;
    for (const int id : ids) {
        const auto h = zaglavlja.constFind(id);
        if (h == zaglavlja.constEnd()) continue;  // a value advance: no lines
        z.setBookmark(*h);
        const bool imaPorez = DajLogickoPolja(z.value(s("Zia_Ima_Porez")));
        // Clearing the old rows first makes the method repeatable: a second run, or an id given
        // twice, replaces the rows instead of doubling them.
        Sql::izvrsi(db, s("DELETE FROM Ir_Avansni_Prihodi WHERE Zia_Id = :Id"), {{s("Id"), id}});
        for (const RecordSet::Bookmark b : grupe.value(id)) {
            g.setBookmark(b);
            // The sums of the group are turned into the revenue's amount and tax by the header
            // class, which is also told whether the advance bears tax.
            const auto [iznos, porez] = clsZirAvansniRob::IznosPrihoda(
                DajBrojPolja(g.value(s("Vrednost"))), DajBrojPolja(g.value(s("Porez"))),
                DajBrojPolja(g.value(s("Por_Stopa"))), imaPorez);
            Sql::izvrsi(db,
                        s("INSERT INTO Ir_Avansni_Prihodi (Zia_Id, Tr_Id, Por_Id, Iap_Iznos, "
                          "Iap_Porez) VALUES (:Zia, :Tr, :Por, :Iznos, :Porez)"),
                        {{s("Zia"), id},
                         {s("Tr"), g.value(s("Tr_Id"))},
                         {s("Por"), g.value(s("Por_Id"))},
                         {s("Iznos"), iznos},
                         {s("Porez"), porez}});
        }
        // Counted as soon as the revenue rows are written, so an advance whose header fails the
        // check below is counted too, though its header keeps the old sums.
        ++broj;
        // A null id is passed to the check as -1, which keeps it apart from a stored 0.
        const auto nula = [&](const char* k) {
            const QVariant x = z.value(QLatin1String(k));
            return x.isNull() ? -1 : x.toInt();
        };
        if (!avansi::ProveriZaglavlje(kNaslovRobniAvansi, nula("Pl_Id"), nula("Fl_Id"),
                                      DajDatumPolja(z.value(s("Zia_Datum"))),
                                      DajTekstPolja(z.value(s("Zia_Br_Dok")))))
            continue;
        // The header takes the sums of the lines, rounded to two decimals, so its amount and tax
        // follow the lines and not what was typed earlier.
        Sql::izvrsi(db,
                    s("UPDATE Zia_Rac SET Zia_Vrednost = :V, Zia_Porez = :P WHERE Zia_Id = :Id"),
                    {{s("V"), ZaokruziNaParno(DajBrojPolja(z.value(s("Vrednost"))), 2)},
                     {s("P"), ZaokruziNaParno(DajBrojPolja(z.value(s("Porez"))), 2)},
                     {s("Id"), id}});
        avansi::Aktivnost("Zia_Rac", 2, id);
    }
    t.Potvrdi();
    return broj;
}

// The header and lines are copied, then the revenue rows are worked out anew for the copy.
// FormirajPrihode opens its own transaction within this one, and the copy is confirmed here only
// after it returns. The result is the new advance's id.
int Kopiraj(const int ziaId) {
    Transakcija t;
    const int id = modRs::KopirajDokument({.kljuc = s("Zia_Id"),
                                           .kljucStavke = s("Sia_Id"),
                                           .zaglavlje = s("Zia_Rac"),
                                           .stavke = s("Sia_Rac"),
                                           .rbrZaglavlja = s("Zia_Red_Br"),
                                           .rbrStavke = s("Sia_Red_Br")},
                                          ziaId);
    FormirajPrihode({id});
    t.Potvrdi();
    return id;
}

// ---- Checks

double Broj(const QString& tekst) {
    const QString t = tekst.trimmed();
    // Both blank text and text that is no number give 0, so input has to pass JeBrojIliPrazno
    // first if the two are to be told apart.
    return !t.isEmpty() && JeBroj(t) ? TekstUBroj(t) : 0;
}

// Blank is accepted because Broj reads it as 0: an amount left empty is an amount of zero.
bool JeBrojIliPrazno(const QString& tekst) {
    const QString t = tekst.trimmed();
    return t.isEmpty() || JeBroj(t);
}

// Checks the text typed in the dialog, in a fixed order, and stops at the first message. It is a
// different function from avansi::ProveriZaglavlje, which FormirajPrihode uses on the stored
// header.
QString ProveriZaglavlje(const UnosZaglavlja& u) {
    if (u.rbr.trimmed().isEmpty()) return s("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(u.rbr.trimmed())) return s("Redni broj je neispravno une{en!");
    if (u.brDok.isEmpty()) return s("Broj dokumenta niste uneli !");
    if (!u.imaDatum) return s("Datum niste uneli !");
    if (u.kupac.isEmpty()) return s("Kupac je obavezan za unos!");
    if (u.tekuciTag.trimmed().isEmpty()) return s("Teku}i ra~un niste uneli !");
    // A value that is no number would be stored as 0 without a word.
    if (!JeBrojIliPrazno(u.vrednost)) return s("Vrednost niste dobro uneli !");
    return {};
}

// The number, the goods and the tax rate are required; quantity, price and rebate may stay blank
// and then count as 0.
QString ProveriStavku(const UnosStavke& u) {
    if (u.redBr.trimmed().isEmpty()) return s("Redni broj niste uneli !");
    if (!JeCeoBroj(u.redBr.trimmed())) return s("Redni broj niste dobro uneli !");
    if (u.robaTag.trimmed().isEmpty()) return s("Robu niste uneli !");
    if (u.stopaTag.trimmed().isEmpty()) return s("Porez niste uneli !");
    if (!JeBrojIliPrazno(u.kolicina)) return s("Koli~inu niste dobro uneli !");
    if (!JeBrojIliPrazno(u.cena)) return s("Cenu niste dobro uneli !");
    if (!JeBrojIliPrazno(u.rabat)) return s("Rabat niste dobro uneli !");
    return {};
}

// Gives nothing for text that is no number, so the caller can tell that from a price of zero. At a
// rate of 20 a price of 100 becomes 100 * 1.2 = 120, shown with two decimals.
std::optional<QString> CenaSaPDV(const QString& cena, const double stopa) {
    if (!JeBrojIliPrazno(cena)) return std::nullopt;
    return modRs::Formatiraj(Broj(cena) * (1 + stopa / 100), kFormatRobniAvansi);
}

// Eight decimals keep the net price precise enough to multiply: 10 at a rate of 20 gives
// 8.33333333, so 100 pieces come to 833.33, where a price cut to 8.33 would give 833. A rate of
// -100 is refused because the divisor would be zero.
std::optional<QString> CenaBezPDV(const QString& cenaSaPdv, const double stopa) {
    if (!JeBrojIliPrazno(cenaSaPdv) || stopa == -100) return std::nullopt;
    return modRs::Formatiraj(Broj(cenaSaPdv) / (1 + stopa / 100), s("##,##0.00000000"));
}

// Takes the tax out of a price that includes it, by a whole percentage: 120 at 20 is 12000 / 120 =
// 100, and 100 at 20 is 83.3333 after rounding to four decimals.
double IzbijPorez(const double cena, const int stopa) {
    return ZaokruziNaParno(cena * 100 / (stopa + 100), 4);
}

// ---- Printing

Uplate UplateAvansa(const int ziaId) {
    Uplate u;
    RecordSet rs = avansi::ListaUplata(ziaId);
    // The dates follow the order of the payments' list, one for each payment, so two payments on
    // the same day show that date twice.
    for (; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
        u.iznos += DajBrojPolja(rs.value(s("Upl_Potrazuje")));
        if (!u.datumi.isEmpty()) u.datumi += s(", ");
        u.datumi += okvirStampe::Datum(DajDatumPolja(rs.value(s("Ziz_Datum"))));
    }
    return u;
}

SazetakUplata Sazetak(const double vrednost, const Uplate& u, const bool referentna) {
    SazetakUplata r;
    // Less than half a cent counts as no payment. Then only the caption of the total is filled,
    // and the other two texts stay empty for the printing.
    if (std::abs(u.iznos) < 0.005) {
        r.ukupno = referentna ? s("Upla}eno:") : s("Za uplatu:");
        return r;
    }
    const double ostatak = vrednost - u.iznos;
    r.ukupno = s("Ukupno:");
    r.zaUplatu = s("Za uplatu: ") + report::formatirajBroj(ostatak, kFormatRobniAvansi);
    // The remainder is rounded to whole units before the test: 1000 with 999.70 paid leaves 0.30
    // and reads as paid in full, while 999 paid leaves 1 and reads as a part. zaUplatu still shows
    // the exact 0.30.
    r.datumiUplata = ZaokruziNaParno(ostatak, 0) == 0
                         ? QString(s("Avans upl}en u celosti: ") + u.datumi + s(".g."))
                         : QString(s("Deo avansa u iznosu od ") +
                                   report::formatirajBroj(u.iznos, kFormatRobniAvansi) +
                                   s(" upl}en: ") + u.datumi + s(".g."));
    return r;
}

namespace {

// One row of the print table. The initializer_list only refers to its strings' array, which lives
// as long as the static table, so rows are passed on by reference.
struct Stavka {
    std::initializer_list<const char*> vrednosti;
    Varijanta v;
    const char* rutina;
    const char* izgled;
};
// The setting's values have to be in capitals, since VarijantaStampe raises the setting before
// comparing, and no value may stand in two rows, as the first match wins. Several variants share
// one layout and differ by routine. The layout names have to be among those that registrujIzglede
// registers.
const Stavka kVarijante[] = {
    {{"TIP 1", "KLIV"}, Varijanta::Tip1, "StampajAvansTip1", "rptIR_Dorazo_Avansni"},
    {{"TORNAL"},
     Varijanta::Tip1BezZaglavlja,
     "StampajAvansTip1BezZaglavlja",
     "rptIR_Dorazo_Avansni"},
    {{"TIP 2", "PLEVA", "TAMBERA"}, Varijanta::Tip2, "StampajAvansTip2", "rptIR_Dorazo_Avansni"},
    {{"QZ", "MORIK", "SELVAR", "KAMBOR"},
     Varijanta::Dorazo,
     "StampajAvansDorazo",
     "rptIR_Dorazo_Avansni"},
    {{"ZEMBA"},
     Varijanta::DorazoProstorZaglavlja,
     "StampajAvansDorazoProstorZaglavlja",
     "rptIR_Dorazo_Avansni"},
    {{"DORAZO"},
     Varijanta::DorazoPravnoLice,
     "StampajAvansDorazoPravnoLice",
     "rptIR_Dorazo_Avansni"},
    {{"TIP 3", "BRODAN", "BRAVEN", "TOLV"},
     Varijanta::Tip3,
     "StampajAvansTip3",
     "rpt_IR_Norvo_Avansni"},
    {{"TIP 4", "FISKAL", "PASOR", "ABREL", "DERNA", "BRENVIK", "NORVO TIM"},
     Varijanta::Tip4,
     "StampajAvansTip4",
     "rpt_TIP_4_AIR"},
    {{"KOLMAR"}, Varijanta::Kolmar, "StampajAvansKolmar", "rpt_IR_Avansni_Kolmar"},
    {{"SEVRA"},
     Varijanta::KolmarBezJedinica,
     "StampajAvansKolmarBezJedinica",
     "rpt_IR_Avansni_Kolmar"},
    {{"PELIKA"}, Varijanta::DomaciPDV, "StampajDomaciAvansPDV", "rptIR_PDV_Avansni"},
};

// A variant without a row falls back to the first one, Tip1, so the order of the table matters
// here.
const Stavka& stavka(Varijanta v) {
    for (const Stavka& x : kVarijante)
        if (x.v == v) return x;
    return kVarijante[0];
}

}  // namespace

// Ignores letter case but not spaces: "tip 1" finds Tip1, " TIP 1" finds nothing. An unknown
// setting gives no variant, and the caller has to decide what follows.
std::optional<Varijanta> VarijantaStampe(const QString& tipIR) {
    const QString t = tipIR.toUpper();
    for (const Stavka& x : kVarijante)
        for (const char* v : x.vrednosti)
            if (t == QLatin1String(v)) return x.v;
    return std::nullopt;
}

// Lists the accepted settings straight from the table in its order, so a new row shows up here by
// itself.
QStringList VrednostiStampe() {
    QStringList l;
    for (const Stavka& x : kVarijante)
        for (const char* v : x.vrednosti) l << QLatin1String(v);
    return l;
}

QString ImeRutine(Varijanta v) { return QLatin1String(stavka(v).rutina); }
QString ImeIzgleda(Varijanta v) { return QLatin1String(stavka(v).izgled); }

// Turns the lines made by Stavke into the rows of the printed table; the variant decides the
// description, the rebate and the base. A closed set gives a table without rows, and the clone
// leaves the caller's set where it was.
RecordSet LinijeStampe(const RecordSet& stavke, const Varijanta v) {
    const bool kolmar = v == Varijanta::Kolmar || v == Varijanta::KolmarBezJedinica;
    const bool pdv = v == Varijanta::DomaciPDV;
    stampaIR::TabelaStampe t;
    if (stavke.IsOpen())
        for (RecordSet l = stavke.Clone(); !l.Eof(); l.MoveNext()) {
            stampaIR::Red r;
            const double cena = DajBrojPolja(l.value(s("Sia_Cena")));
            const double rabat = DajBrojPolja(l.value(s("Sia_Rabat")));
            r.redBr = DajBrojPolja(l.value(s("Sia_Red_Br")));
            const QString opis = DajTekstPolja(l.value(s("Sia_Opis")));
            const QString naziv = DajTekstPolja(l.value(s("Rob_NAZIV")));
            // The Kolmar variants print the goods' name, DomaciPDV the description even when it is
            // blank, and the others the description, or the name when there is none.
            r.opis = okvirStampe::UYu(kolmar                             ? naziv
                                      : pdv || !opis.trimmed().isEmpty() ? opis
                                                                         : naziv);
            r.kolicina = DajBrojPolja(l.value(s("Sia_Kolicina")));
            r.jm = okvirStampe::UYu(DajTekstPolja(l.value(s("Jm_Oznaka"))));
            r.cena = cena;
            r.rabat = pdv ? 0.0 : rabat;
            r.stopa = DajBrojPolja(l.value(s("Por_Stopa")));
            r.porez = DajBrojPolja(l.value(s("Sia_Porez")));
            r.vrednost = DajBrojPolja(l.value(s("Sia_Vrednost")));
            // Kolmar takes the tax off the value: 120 with a tax of 20 gives 100. DomaciPDV
            // multiplies price by quantity, 50 * 3 = 150, and leaves the rebate out, in step with
            // the 0 it prints above. The other variants count the rebate in.
            r.osnovica = kolmar ? r.vrednost - r.porez
                         : pdv  ? cena * r.kolicina
                                : stampaIR::Osnovica(cena, r.kolicina, rabat);
            t.Dodaj(r);
        }
    RecordSet rs = t.skup();
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Splits at the first @, which belongs to neither part: "a@b" gives "a" and "b". Without an @ the
// whole text is the first part and the second is empty.
std::pair<QString, QString> PodeliEmail(const QString& email) {
    const int at = email.indexOf(u'@');
    if (at < 0) return {email, QString()};
    return {email.left(at), email.mid(at + 1)};
}

}  // namespace zorel::robniAvansi
