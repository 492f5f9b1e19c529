/*
 * Reads and saves the links between order items and invoice items, which are rows of
 * Poruceno_Primljeno with a quantity each. StavkePorudzbi and StavkeRacuna give the master list of
 * either side. KandidatiStavkeRacuna and VezeStavkePorudzbe give the dependent list of one master
 * item as an in-memory set, whose edited row goes back through SacuvajKandidata or
 * SacuvajVezuRacuna. Lists are limited to the session's firm, and the last two functions build the
 * label rows for printing them.
 */
#include "purchasing/porudzbenice/ZatvaranjePorudzbi.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "ui/report/modStampa.h"

#include <cmath>
#include <exception>

namespace zorel::zatvaranjePorudzbi {
namespace {

using modStandardneFunkcije::DajBrojPolja;

// Sums of doubles seldom match exactly: 0.1 + 0.2 differs from 0.3 by less than this and counts as
// equal, while 2.999 against 3 does not. The two SQL conditions below write the same limit as
// 0.000001, so change all three together.
constexpr double kTacnostZatvaranja = 1e-6;

bool jednako(double a, double b) { return std::abs(a - b) < kTacnostZatvaranja; }

// The open and closed rules in SQL, over the columns of the inner list q.
const char* const kZatvorenaPorudzba =
    "(q.Zupor_Zatvorena <> 0 OR ABS(q.Supor_Kolicina - COALESCE(q.Zatvoreno, 0)) < 0.000001)";
// Invoice items have no closed flag here, so quantity alone decides. COALESCE makes an item
// without links count as 0 filled. An overfilled item is not closed either: 10 on the invoice and
// 12 linked differ by 2.
const char* const kZatvorenRacun = "ABS(q.Sur_Kolicina - COALESCE(q.Zatvoreno, 0)) < 0.000001";

// Open is the plain negation of closed, which is why the order condition with its OR must keep its
// outer parentheses. An unflagged item with a null quantity makes the condition null and so
// appears in neither list, only under Sve.
QString uslovStanja(Stanje st, const char* zatvoreno) {
    if (st == Stanje::Sve) return {};
    return st == Stanje::Zatvoreno ? s(" WHERE ") + QLatin1String(zatvoreno)
                                   : s(" WHERE NOT ") + QLatin1String(zatvoreno);
}

// The end is exclusive, at midnight after the last day. A document dated on the last day at 15:30
// is therefore still inside, which a comparison with the day itself would miss.
Sql::Vezivanja periodZatvaranja(const QDate& od, const QDate& doDana) {
    return {{s("Kom"), sesija().lngKomId},
            {s("Od"), od.startOfDay()},
            {s("Posle"), doDana.addDays(1).startOfDay()}};
}

// A failed query becomes an unopened set instead of an exception, with no message. Code that walks
// the result must test IsOpen first, as the two dependent lists do.
RecordSet citajZatvaranje(const QString& sql, const Sql::Vezivanja& v) {
    try {
        return Sql::upit(modBaza::cnBaza(), sql, v);
    } catch (const std::exception&) {
        return RecordSet();
    }
}

// The in-memory dependent list of one side: its ids, the link, the document and the article.
RecordSet noviZavisni(const char* zaglavlje, const char* stavka, const char* redBr,
                      const char* datum, const char* kolicina) {
    // These names must equal the column names of the query that fills the list, since prepisi
    // looks values up by name.
    const auto ceo = [](const char* i) { return PoljeDefinicija{s(i), AdoTip::adInteger, 4}; };
    const auto broj = [](const char* i) { return PoljeDefinicija{s(i), AdoTip::adDouble, 8}; };
    return RecordSet::napravi({ceo(zaglavlje),
                               ceo(stavka),
                               ceo("Pp_Id"),
                               ceo(redBr),
                               {s(datum), AdoTip::adDate, 8},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Rob_Sifra"), AdoTip::adVarWChar, 20},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                               broj(kolicina),
                               broj("Zatvoreno"),
                               broj("Pp_Kolicina")});
}

// Goes by the target's fields, so the column order of the query does not matter, and extra columns
// in it are ignored.
void prepisi(RecordSet& cilj, const RecordSet& izvor) {
    QVariantList red;
    for (int i = 0; i < cilj.FieldCount(); ++i) red << izvor.value(cilj.definicija(i).ime);
    cilj.dodajRed(red);
}

QString tekstPerioda(const QDate& od, const QDate& doDana) {
    return s("Od: ") + od.toString(s("dd.MM.yyyy")) + s(", do: ") +
           doDana.toString(s("dd.MM.yyyy"));
}

}  // namespace

// The filled quantity is a subquery in the inner list q, because a WHERE cannot use an alias of
// its own SELECT. The left join keeps orders whose supplier is missing, while an item without its
// article row drops out.
RecordSet StavkePorudzbi(const QDate& od, const QDate& doDana, Stanje stanje) {
    return citajZatvaranje(
        s("SELECT q.Zupor_Id, q.Supor_Id, q.Pl_Id, q.Zupor_Red_Br, q.Zupor_Datum, q.Pl_Naziv, "
          "q.Rob_Sifra, q.Rob_Naziv, q.Supor_Kolicina, q.Zatvoreno FROM (SELECT z.Zupor_Id, "
          "s.Supor_Id, z.Pl_Id, z.Zupor_Red_Br, z.Zupor_Datum, z.Zupor_Zatvorena, pl.Pl_Naziv, "
          "r.Rob_Sifra, r.Rob_NAZIV AS Rob_Naziv, s.Supor_Kolicina, (SELECT SUM(pp.Pp_Kolicina) "
          "FROM Poruceno_Primljeno pp WHERE pp.Supor_Id = s.Supor_Id) AS Zatvoreno FROM Zu_Por z "
          "JOIN Su_Por s ON s.Zupor_Id = z.Zupor_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN "
          "Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id WHERE z.Kom_Id = :Kom AND z.Zupor_Datum >= :Od "
          "AND z.Zupor_Datum < :Posle) q") +
            uslovStanja(stanje, kZatvorenaPorudzba) +
            s(" ORDER BY q.Zupor_Datum, q.Zupor_Red_Br, q.Supor_Id"),
        periodZatvaranja(od, doDana));
}

// With zurId above 0 the state is ignored, so open and closed items of that invoice come together.
// The firm and the period still apply to it.
RecordSet StavkeRacuna(const QDate& od, const QDate& doDana, Stanje stanje, int zurId) {
    Sql::Vezivanja v = periodZatvaranja(od, doDana);
    QString jedan;
    if (zurId > 0) {
        jedan = s(" AND z.Zur_Id = :Zur");
        // Bound only when the text contains :Zur, so that the text and its bindings agree.
        v.push_back({s("Zur"), zurId});
    }
    return citajZatvaranje(
        s("SELECT q.* FROM (SELECT z.Zur_Id, s.Sur_Id, z.Pl_Id, z.Zur_Red_Br, z.Zur_Datum, "
          "pl.Pl_Naziv, s.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV AS Rob_Naziv, s.Sur_Kolicina, (SELECT "
          "SUM(pp.Pp_Kolicina) FROM Poruceno_Primljeno pp WHERE pp.Sur_Id = s.Sur_Id) AS "
          "Zatvoreno FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id JOIN Roba r ON r.Rob_Id = "
          "s.Rob_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id WHERE z.Kom_Id = :Kom AND "
          "z.Zur_Datum >= :Od AND z.Zur_Datum < :Posle") +
            jedan + s(") q") + (zurId > 0 ? QString() : uslovStanja(stanje, kZatvorenRacun)) +
            s(" ORDER BY q.Zur_Datum, q.Zur_Red_Br, q.Sur_Id"),
        v);
}

// Order items of the same article that may be linked to one invoice item. Zatvoreno is the sum
// over all invoice items, Pp_Kolicina the link with this one. With 10 ordered, 6 filled elsewhere
// keeps the row, 10 filled elsewhere drops it, and 10 filled with 4 of them from here keeps it so
// the link can be edited. Neither the supplier nor the order's closed flag is tested.
RecordSet KandidatiStavkeRacuna(int surId, int robId) {
    RecordSet lista =
        noviZavisni("Zupor_Id", "Supor_Id", "Zupor_Red_Br", "Zupor_Datum", "Supor_Kolicina");
    // The invoice item is matched in the ON part of the left join. Moved to the WHERE, it would
    // lose the order items that have no link yet, which are the ones a new link starts from.
    const RecordSet rs = citajZatvaranje(
        s("SELECT z.Zupor_Id, s.Supor_Id, pp.Pp_Id, z.Zupor_Red_Br, z.Zupor_Datum, pl.Pl_Naziv, "
          "r.Rob_Sifra, r.Rob_NAZIV AS Rob_Naziv, s.Supor_Kolicina, (SELECT SUM(x.Pp_Kolicina) "
          "FROM Poruceno_Primljeno x WHERE x.Supor_Id = s.Supor_Id) AS Zatvoreno, pp.Pp_Kolicina "
          "FROM Su_Por s JOIN Zu_Por z ON z.Zupor_Id = s.Zupor_Id JOIN Roba r ON r.Rob_Id = "
          "s.Rob_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Poruceno_Primljeno "
          "pp ON pp.Supor_Id = s.Supor_Id AND pp.Sur_Id = :Sur WHERE z.Kom_Id = :Kom AND s.Rob_Id "
          "= :Rob ORDER BY z.Zupor_Datum, z.Zupor_Red_Br, s.Supor_Id"),
        {{s("Sur"), surId}, {s("Kom"), sesija().lngKomId}, {s("Rob"), robId}});
    // The order items this one fills, and those not yet exactly filled.
    for (RecordSet r = rs; r.IsOpen() && !r.Eof(); r.MoveNext())
        if (DajBrojPolja(r.value(s("Pp_Kolicina"))) > 0 ||
            !jednako(DajBrojPolja(r.value(s("Zatvoreno"))),
                     DajBrojPolja(r.value(s("Supor_Kolicina")))))
            prepisi(lista, r);
    lista.zavrsiUcitavanje();
    return lista;
}

// Starts from the links themselves, so only invoice items already tied to this order item appear,
// each with a Pp_Id. Zatvoreno here is what the invoice item fills over all orders, not just this
// one.
RecordSet VezeStavkePorudzbe(int suporId) {
    RecordSet lista = noviZavisni("Zur_Id", "Sur_Id", "Zur_Red_Br", "Zur_Datum", "Sur_Kolicina");
    const RecordSet rs = citajZatvaranje(
        s("SELECT z.Zur_Id, s.Sur_Id, pp.Pp_Id, z.Zur_Red_Br, z.Zur_Datum, pl.Pl_Naziv, "
          "r.Rob_Sifra, r.Rob_NAZIV AS Rob_Naziv, s.Sur_Kolicina, (SELECT SUM(x.Pp_Kolicina) FROM "
          "Poruceno_Primljeno x WHERE x.Sur_Id = s.Sur_Id) AS Zatvoreno, pp.Pp_Kolicina FROM "
          "Poruceno_Primljeno pp JOIN Su_Rac s ON s.Sur_Id = pp.Sur_Id JOIN Zu_Rac z ON z.Zur_Id "
          "= s.Zur_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = "
          "z.Pl_Id WHERE z.Kom_Id = :Kom AND pp.Supor_Id = :Supor ORDER BY z.Zur_Datum, "
          "z.Zur_Red_Br, s.Sur_Id"),
        {{s("Kom"), sesija().lngKomId}, {s("Supor"), suporId}});
    for (RecordSet r = rs; r.IsOpen() && !r.Eof(); r.MoveNext()) prepisi(lista, r);
    lista.zavrsiUcitavanje();
    return lista;
}

// Brings the stored link in line with the typed quantity. Typing 5 in an unlinked row adds a link
// and keeps its id in the row; changing it to 3 updates that link; typing 0 deletes it and empties
// the id, so a later quantity adds a new one.
bool SacuvajKandidata(RecordSet& red, int surId, clsPorudzbenica& p) {
    const int ppId = int(DajBrojPolja(red.value(s("Pp_Id"))));
    const QVariant kolicina = red.value(s("Pp_Kolicina"));
    const int suporId = int(DajBrojPolja(red.value(s("Supor_Id"))));
    bool ok = true;
    if (ppId > 0) {
        if (DajBrojPolja(kolicina) > 0) {
            ok = p.IzmeniZatvaranje(ppId, DajBrojPolja(kolicina));
        } else {
            // Kept on a failed delete: the next change finds the link, not a second one.
            ok = p.BrisiZatvaranje(ppId);
            if (ok) red.setValue(s("Pp_Id"), QVariant());
        }
    } else if (!kolicina.isNull() && surId > 0) {
        const int novi = p.DodajZatvaranje(suporId, surId, DajBrojPolja(kolicina));
        ok = novi > 0;
        if (ok) red.setValue(s("Pp_Id"), novi);
    }
    // Read again whether or not the save went through, so the row shows the total the database
    // holds rather than one computed from the typed value. The return value speaks for the save
    // alone; an item that cannot be read shows 0.
    p.VidiStavku(suporId);
    red.setValue(s("Zatvoreno"), p.rsSJedno.IsOpen() && !p.rsSJedno.Eof()
                                     ? DajBrojPolja(p.rsSJedno.value(s("Primljena_Kolicina")))
                                     : 0.0);
    red.Update();
    return ok;
}

// The order side only changes existing links: a row without one gives false, and nothing is added
// or deleted here. The row itself is left as it is, its Zatvoreno included.
bool SacuvajVezuRacuna(RecordSet& red, clsPorudzbenica& p) {
    const int ppId = int(DajBrojPolja(red.value(s("Pp_Id"))));
    return ppId > 0 && p.IzmeniZatvaranje(ppId, DajBrojPolja(red.value(s("Pp_Kolicina"))));
}

RecordSet OpisListeRacuna(bool poPorudzbama, const QString& dobavljac, const QDate& od,
                          const QDate& doDana) {
    RecordSet l = modStampa::NoviRsLabele();
    // The supplier line belongs to the list that follows the orders; without it the period stays
    // number 2 and is the only row.
    if (poPorudzbama) l.dodajRed({1, s("Poslovni partner:"), dobavljac});
    l.dodajRed({2, s("Razdoblje:"), QVariant(tekstPerioda(od, doDana))});
    l.zavrsiUcitavanje();
    return l;
}

RecordSet OpisListePorudzbi(bool poRacunima, const QVariant& zurRedBr, const QDate& od,
                            const QDate& doDana) {
    RecordSet l = modStampa::NoviRsLabele();
    if (poRacunima)
        l.dodajRed({1, modFont::ZaPrikaz(s("Ra~un:")),
                    QVariant(s("rbr. ") + modStandardneFunkcije::DajTekstPolja(zurRedBr))});
    // Unlike in OpisListeRacuna, the period moves up to number 1 when there is no invoice line
    // before it.
    l.dodajRed({poRacunima ? 2 : 1, s("Razdoblje:"), QVariant(tekstPerioda(od, doDana))});
    l.zavrsiUcitavanje();
    return l;
}

}  // namespace zorel::zatvaranjePorudzbi
