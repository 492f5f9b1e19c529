/*
 * Serves the invoice register in windows of rows, so that the whole list need not be loaded. The
 * selection becomes named parameters, which the registered procedures turn back into one SQL
 * condition shared by the count, the row window and the totals. Prozor wraps the first two as
 * callbacks for ProzorRedova, while Zbirovi runs the third and ZbirZaPrikaz reshapes its result
 * into name and value rows. registrujProcedure must have run before any of these queries is made.
 */
#include "sales/register/ProzorRacuna.h"

#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "sales/izlazne/clsZir.h"

#include "data/Tekst.h"

namespace zorel::IrLista {
namespace {

Parametar ceoParametar(const char* ime, int v) {
    return {QLatin1String(ime), AdoTip::adInteger, 4, v};
}
Parametar dan(const char* ime, const QDateTime& d) {
    // An invalid date travels as null, which the condition reads as no bound.
    return {QLatin1String(ime), AdoTip::adDate, 8, d.isValid() ? QVariant(d) : QVariant()};
}

// The names are a contract with the procedures below, which look the values up by name; a new
// criterion needs an entry here and a condition in uslov.
ListaParametara parametri(const UpitRegistra& u) {
    const SelekcijaRacuna& s = u.sel;
    return {ceoParametar("@KomId", sesija().lngKomId),
            ceoParametar("@ZirId", u.lngZirId),
            ceoParametar("@ZiporId", u.lngZiporId),
            dan("@Od", s.dtOd),
            dan("@Do", s.dtDo),
            ceoParametar("@PlId", s.lngPlId),
            ceoParametar("@AkvId", s.lngFlIdAkv),
            ceoParametar("@ZlgId", s.lngZlgId),
            ceoParametar("@NplId", s.lngNplId),
            ceoParametar("@UgoId", s.lngUgoId),
            ceoParametar("@PjId", s.lngPjKomitentaId),
            ceoParametar("@Porez", s.bytPorez),
            ceoParametar("@Proknjizeno", s.bytProknjizeno),
            ceoParametar("@Komision", s.bytKomisionaRoba),
            ceoParametar("@Pokloni", s.bytPokloni),
            ceoParametar("@Ino", s.blnInostrani ? 1 : 0),
            ceoParametar("@RbrOd", s.lngRbrOd),
            ceoParametar("@RbrDo", s.lngRbrDo),
            ceoParametar("@Devize", u.devize ? 1 : 0)};
}

// The selection's condition over Zi_Rac z (with Zag_Lag l joined when `lager` comes back
// true): what RacunUSelekciji keeps of the rows the list's query reads.
struct Uslov {
    // Begins with the firm's condition, so whatever follows can be appended with AND.
    QString gde;
    Sql::Vezivanja v;
    bool lager = false;
};

Uslov uslov(const PozivProcedure& p) {
    const Dijalekt::Motor m = Dijalekt::motor(p.db());
    const QString godina = Dijalekt::godina(m, s("z.Zir_Datum"));
    Uslov u{s("z.Kom_Id = :KomId"), {{s("KomId"), p.pInt(s("@KomId"))}}};
    // Appends a condition together with its value; a null name means that the condition binds
    // nothing.
    const auto i = [&](const QString& izraz, const char* ime, const QVariant& x) {
        u.gde += s(" AND ") + izraz;
        if (ime) u.v.push_back({QLatin1String(ime), x});
    };
    const int zirId = p.pInt(s("@ZirId")), ziporId = p.pInt(s("@ZiporId"));
    // An opening invoice needs only the firm and its id, so the dates and all the other criteria
    // are skipped.
    if (zirId > 0) {
        i(s("z.Zir_Id = :ZirId"), "ZirId", zirId);
        return u;
    }
    // The year bounds follow from the dates; they let the list's index serve.
    const QDateTime od = p.pDatum(s("@Od")), doDatuma = p.pDatum(s("@Do"));
    if (od.isValid()) {
        i(s("z.Zir_Datum >= :Od"), "Od", QDateTime(od.date(), QTime(0, 0)));
        u.gde += s(" AND ") + godina + s(" >= :GodOd");
        u.v.push_back({s("GodOd"), od.date().year()});
    }
    // The upper bound is the midnight after the chosen day, which keeps that whole day: 31 January
    // at 15:30 becomes earlier than 1 February 00:00.
    if (doDatuma.isValid()) {
        i(s("z.Zir_Datum < :Do"), "Do", QDateTime(doDatuma.date().addDays(1), QTime(0, 0)));
        u.gde += s(" AND ") + godina + s(" <= :GodDo");
        u.v.push_back({s("GodDo"), doDatuma.date().year()});
    }
    // A customer order is narrowed by the period added above, but by none of the criteria below.
    if (ziporId > 0) {
        i(s("z.Zipor_Id = :ZiporId"), "ZiporId", ziporId);
        return u;
    }
    // An id of 0 adds no condition. The -1 of the issuing unit also passes by here and gets its
    // own test below, where null and 0 both count as no unit.
    const auto jednak = [&](const char* kolona, const char* ime) {
        const int x = p.pInt(QLatin1String(ime));
        if (x > 0) i(QLatin1String(kolona) + s(" = :") + QLatin1String(ime), ime, x);
    };
    jednak("z.Pl_Id", "PlId");
    jednak("z.Fl_Id_Akviziter", "AkvId");
    jednak("z.Zlg_Id", "ZlgId");
    jednak("z.Npl_Id", "NplId");
    jednak("z.Ugo_Id", "UgoId");
    jednak("z.Pj_Id_Komitenta", "PjId");
    if (p.pInt(s("@PjId")) == -1) i(s("COALESCE(z.Pj_Id_Komitenta, 0) = 0"), nullptr, {});
    // A flag option: `da` keeps the set rows, `ne` the clear ones.
    const auto zastava = [&](const char* kolona, const char* ime, int da, int ne) {
        // A value equal to neither `da` nor `ne` adds nothing, as 3 does for the tax and 2 for the
        // gifts.
        const int o = p.pInt(QLatin1String(ime));
        if (o == da) u.gde += s(" AND ") + QLatin1String(kolona) + s(" <> 0");
        if (o == ne) u.gde += s(" AND ") + QLatin1String(kolona) + s(" = 0");
    };
    zastava("z.Zir_Ima_Porez", "Porez", 1, 2);
    zastava("z.Zir_Proknjizeno", "Proknjizeno", 1, 2);
    zastava("z.Zir_Poklon", "Pokloni", 1, 0);
    // The commission option keeps the invoices of ordinary locations (1) or of the others (0).
    const int komision = p.pInt(s("@Komision"));
    // The two location flags are added up as 0 or 1 each. Flags 1 and 0 give 1, which option 0
    // keeps and option 1 drops. An invoice without a location row gives 0 and counts as ordinary,
    // since the join is a left one.
    if (komision == 0 || komision == 1) {
        u.lager = true;
        u.gde += s(" AND (CASE WHEN l.Zlg_Nas_Lager <> 0 THEN 1 ELSE 0 END + CASE WHEN "
                   "l.Zlg_Tudja_Roba <> 0 THEN 1 ELSE 0 END) ") +
                 (komision == 1 ? s("= 0") : s("<> 0"));
    }
    // Unlike the options above this one always narrows: the list holds either foreign invoices or
    // domestic ones, not both.
    u.gde += p.pInt(s("@Ino")) ? s(" AND z.Zir_Ino <> 0") : s(" AND z.Zir_Ino = 0");
    // An invoice without an ordinal passes both ordinal bounds.
    if (const int rb = p.pInt(s("@RbrOd")); rb > 0)
        i(s("(z.Zir_Red_Br IS NULL OR z.Zir_Red_Br >= :RbrOd)"), "RbrOd", rb);
    if (const int rb = p.pInt(s("@RbrDo")); rb > 0)
        i(s("(z.Zir_Red_Br IS NULL OR z.Zir_Red_Br <= :RbrDo)"), "RbrDo", rb);
    return u;
}

// Builds the joins and the condition in one place, so the count and the window range over the same
// rows. Anyone who uses `gde` elsewhere must add the Zag_Lag join when `lager` is set.
QString izvorListe(const Uslov& u) {
    return s("FROM Zi_Rac z ") +
           (u.lager ? s("LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id ") : QString()) + s("WHERE ") +
           u.gde;
}

// The invoice's rate as the list divides by it (0 or none counts as 1).
const char* kKurs = "(CASE WHEN COALESCE(z.Zir_Kurs, 0) = 0 THEN 1.0 ELSE z.Zir_Kurs END)";

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(s("s_Zi_Rac_Lista_Broj"), [](PozivProcedure& p) {
        const Uslov u = uslov(p);
        p.vratiSkup(p.upit(s("SELECT COUNT(*) AS Broj ") + izvorListe(u), u.v));
    });
    // The rows @Pocetak.. (0-based, @Koliko of them) in the list's order: their ids first (the
    // skipped rows walked once, on the index), then those rows whole.
    KatalogProcedura::registruj(s("s_Zi_Rac_Lista_Prozor"), [](PozivProcedure& p) {
        Uslov u = uslov(p);
        const Dijalekt::Motor m = Dijalekt::motor(p.db());
        Sql::Vezivanja v = u.v;
        v.push_back({s("Koliko"), std::max(0, p.pInt(s("@Koliko")))});
        v.push_back({s("Pocetak"), std::max(0, p.pInt(s("@Pocetak")))});
        QString ids;
        Sql::Vezivanja vi;
        // The closing Zir_Id makes the order total, so rows with equal year and ordinal cannot
        // repeat or vanish between two windows.
        for (RecordSet rs = p.upit(s("SELECT z.Zir_Id ") + izvorListe(u) + s(" ORDER BY ") +
                                       Dijalekt::godina(m, s("z.Zir_Datum")) +
                                       s(", z.Zir_Red_Br, z.Zir_Id LIMIT :Koliko OFFSET :Pocetak"),
                                   v);
             !rs.Eof(); rs.MoveNext()) {
            // Each id gets its own bound name, giving ":Id0, :Id1" for two rows.
            const QString ime = s("Id%1").arg(vi.size());
            ids += (ids.isEmpty() ? s(":") : s(", :")) + ime;
            vi.push_back({ime, rs.value(0)});
        }
        // IN (NULL) matches no row, so an empty window still yields valid SQL and a set with its
        // columns.
        if (ids.isEmpty()) ids = s("NULL");
        const QString izabrani =
            s("SELECT z.Zir_Id FROM Zi_Rac z WHERE z.Zir_Id IN (") + ids + s(")");
        p.vratiSkup(
            p.upit(clsZir::UpitListe(int(m), izabrani, s("z.Zir_Id IN (") + ids + s(")")), vi));
    });
    KatalogProcedura::registruj(s("s_Zi_Rac_Lista_Zbir"), [](PozivProcedure& p) {
        const Uslov u = uslov(p);
        const bool devize = p.pInt(s("@Devize")) != 0;
        // Totals are split by currency only for foreign invoices shown in currency; otherwise one
        // row with an empty currency covers them all.
        const bool poValuti = devize && p.pInt(s("@Ino")) != 0;
        // With `devize` a value of 1170 at rate 117 adds 10 to the total; without it the divisor
        // is 1.0.
        const QString k = devize ? QLatin1String(kKurs) : s("1.0");
        const QString valuta = poValuti ? s("COALESCE(va.Val_Oznaka, '')") : s("''");
        // The lines are summed per invoice before the join; joined singly they would count the
        // invoice's own amounts once per line. Two pieces at 100 with 10 percent discount and cost
        // 60 give Nabavna_Vrednost 120 and RuC 2 * (90 - 60) = 60. The condition stands both
        // inside and outside the subquery, with the same named values serving both.
        const QString sql =
            s("SELECT ") + valuta +
            s(" AS Val_Oznaka, COUNT(*) AS Broj, SUM(st.Nabavna_Vrednost / ") + k +
            s(") AS Nabavna_Vrednost, SUM(COALESCE(z.Zir_Vrednost, 0) / ") + k +
            s(" - COALESCE(z.Zir_Porez, 0) / ") + k +
            s(") AS Vrednost_Bez_Poreza, SUM(z.Zir_Vrednost / ") + k +
            s(") AS Zir_Vrednost, SUM(z.Zir_Porez / ") + k +
            s(") AS Zir_Porez, SUM(st.RuC) AS RuC FROM Zi_Rac z ") +
            (u.lager ? s("LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id ") : QString()) +
            s("LEFT JOIN Valute va ON va.Val_Id = z.Val_Id LEFT JOIN (SELECT s.Zir_Id, "
              "SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS Nabavna_Vrednost, SUM(s.Sir_Kolicina * "
              "(s.Sir_Cena * (100 - s.Sir_Rabat) / 100 - s.Sir_Pros_Cen)) AS RuC FROM Si_Rac s "
              "WHERE s.Zir_Id IN (SELECT z.Zir_Id ") +
            izvorListe(u) + s(") GROUP BY s.Zir_Id) st ON st.Zir_Id = z.Zir_Id WHERE ") + u.gde +
            (poValuti ? s(" GROUP BY ") + valuta + s(" ORDER BY ") + valuta : QString());
        p.vratiSkup(p.upit(sql, u.v));
    });
}

ProzorRedova Prozor(const UpitRegistra& u, int velicina) {
    // Built once and copied into both callbacks, so the firm and the selection stay those of this
    // call even if the register's selection changes later.
    const ListaParametara l = parametri(u);
    ProzorRedova::Izvor izvor;
    izvor.broj = [l] {
        RecordSet rs = DBAccess().RunSPReturnRS(s("s_Zi_Rac_Lista_Broj"), l);
        return rs.IsOpen() && rs.RecordCount() > 0 ? rs.value(0).toInt() : 0;
    };
    // The callbacks outlive this function, hence the copies instead of references.
    izvor.redovi = [l, u](int od, int koliko) {
        ListaParametara p = l;
        p << ceoParametar("@Pocetak", od) << ceoParametar("@Koliko", koliko);
        RecordSet upit = DBAccess().RunSPReturnRS(s("s_Zi_Rac_Lista_Prozor"), p);
        if (upit.IsOpen()) upit.MoveFirst();
        // NapuniListu tests each row against the selection again. The SQL condition must therefore
        // agree with that test, or a window would hold fewer rows than the count promises.
        RecordSet lista = NapuniListu(upit, u.sel, u.lngZirId, u.lngZiporId, u.devize);
        // Filling leaves the cursor on the last row; the window is handed over from its first.
        if (lista.RecordCount() > 0) lista.MoveFirst();
        return lista;
    };
    return ProzorRedova(std::move(izvor), velicina);
}

RecordSet Zbirovi(const UpitRegistra& u) {
    return DBAccess().RunSPReturnRS(s("s_Zi_Rac_Lista_Zbir"), parametri(u));
}

// `polja` sets the order of the output and `lista`, a comma-separated text, says which of the
// fields are wanted, compared without regard to case or surrounding spaces. With currency EUR the
// field Zir_Porez is named "Zir_Porez EUR".
RecordSet ZbirZaPrikaz(const RecordSet& zbirovi, const QStringList& polja, const QString& lista) {
    RecordSet zbir = RecordSet::napravi(
        {{s("Naziv"), AdoTip::adVarWChar, 70}, {s("Vrednost"), AdoTip::adDouble, 8}});
    QStringList stavke;
    for (const QString& x : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        stavke << x.trimmed();
    // Starts at the current row of the given set; a closed set gives an empty result.
    for (RecordSet z = zbirovi; z.IsOpen() && !z.Eof(); z.MoveNext()) {
        const QString valuta = z.value(s("Val_Oznaka")).toString();
        for (const QString& polje : polja) {
            if (polje.isEmpty() || !stavke.contains(polje, Qt::CaseInsensitive)) continue;
            // A wanted field that the totals do not have is shown as 0, and so is a null sum, as
            // when no invoice matched.
            const int i = z.indeksPolja(polje);
            zbir.dodajRed({valuta.isEmpty() ? polje : polje + QLatin1Char(' ') + valuta,
                           i < 0 ? 0.0 : z.value(i).toDouble()});
        }
    }
    zbir.zavrsiUcitavanje();
    return zbir;
}

}  // namespace zorel::IrLista
