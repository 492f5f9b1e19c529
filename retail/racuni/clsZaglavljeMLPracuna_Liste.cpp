// The lists of clsZaglavljeMLPracuna: the register's, the cash register's open invoices, the
// book of bank-transfer invoices and its one-invoice load, the statuses, the turnover and the
// day's printed value. Criteria are bound values, never query text.
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "retail/racuni/MaloprodajniRacun.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"

namespace zorel {
namespace {

const QString kIzvorListaZim = QStringLiteral("BUS.Zim_Rac");

// Builds an SQL expression, not a value: the alias is pasted into the text, so it must be a
// literal from the code. A LEFT JOIN that found no person gives NULL, while a person with both
// names missing gives a single space, because the separator is added regardless.
QString imeOsobeZim(const char* alias) {
    const QString a = QLatin1String(alias);
    return s("CASE WHEN ") + a + s(".Fl_Id IS NULL THEN NULL ELSE COALESCE(") + a +
           s(".FL_PREZIME, '') || ' ' || COALESCE(") + a + s(".Fl_Ime, '') END");
}

// The register's columns beside Zim_Rac.*.
QString koloneListeZim() {
    // The text opens with a comma and ends after the joins, so it fits only between "SELECT z.*"
    // and a WHERE. The joins are LEFT, so an invoice without a buyer, driver or table still shows.
    // Kupac strings both kinds of buyer together: a company Alfa alone gives "PL:Alfa;", with a
    // person added "PL:Alfa;FL:surname name;", and neither gives an empty text. The cost is a
    // subquery, so the lines do not multiply the header's row.
    return s(", z.Zim_Red_Br AS Temp_Id, CASE WHEN pl.Pl_Id IS NULL THEN '' ELSE 'PL:' || "
             "COALESCE(pl.Pl_Naziv, '') || ';' END || CASE WHEN fl.Fl_Id IS NULL THEN '' ELSE "
             "'FL:' || ") +
           imeOsobeZim("fl") + s(" || ';' END AS Kupac, ") + imeOsobeZim("fl") +
           s(" AS Fl_Naziv, ") + imeOsobeZim("fp") + s(" AS Prodavac, ") + imeOsobeZim("fv") +
           s(" AS Vozac, pl.Pl_Naziv, v.Vpk_Naziv, v.Vpk_Procenat, (SELECT SUM(s.Sim_Kolicina * "
             "s.Sim_Pros_Cen) FROM Sim_Rac s WHERE s.Zim_Id = z.Zim_Id) AS Nabavna_Vrednost, "
             "k.Kas_NAZIV, ko.Kor_Korisnicko_Ime, st.Stol_Naziv, st.Stol_Oznaka, pju.Pj_Red_Br, "
             "pju.Pj_Naziv, pjk.Pj_Red_Br AS Pj_Kom_Red_Br, pjk.Pj_Naziv AS Pj_Kom_Naziv, "
             "sm.Smr_Naziv, sm.Smr_Oznaka FROM Zim_Rac z "
             "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
             "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
             "LEFT JOIN Fizicka_Lica fp ON fp.Fl_Id = z.Fl_Id_Prodavac "
             "LEFT JOIN Fizicka_Lica fv ON fv.Fl_Id = z.Fl_Id_Vozac "
             "LEFT JOIN Vrste_Platnih_Kartica v ON v.Vpk_Id = z.Vpk_Id "
             "LEFT JOIN Kase k ON k.Kas_Id = z.Kas_Id "
             "LEFT JOIN Korisnici ko ON ko.Kor_Id = z.Kor_Id "
             "LEFT JOIN Stolovi st ON st.Stol_Id = z.Stol_Id "
             "LEFT JOIN Poslovne_Jedinice pju ON pju.Pj_Id = z.Pj_Id_Kupca "
             "LEFT JOIN Poslovne_Jedinice pjk ON pjk.Pj_Id = z.Pj_Id_Komitenta "
             "LEFT JOIN Statusi_MLP_Racuna sm ON sm.Smr_Id = z.Smr_Id");
}

// The header's own columns but its value: the book puts the transfer's amount in its place.
const char* kKoloneZimBezVrednosti =
    "z.Zim_Id, z.Kom_Id, z.Kas_Id, z.Kor_Id, z.Paz_Id, z.Pl_Id, z.Pj_Id_Komitenta, "
    "z.Pj_Id_Kupca, z.Fl_Id, z.Fl_Id_Prodavac, z.Fl_Id_Vozac, z.Zuo_Id, z.Zipor_Id, z.Zipr_Id, "
    "z.Stol_Id, z.Vpk_Id, z.Smr_Id, z.Zim_Red_Br, z.Zim_Red_Br_KIF, z.Zim_Br_Dok, "
    "z.Zim_Br_Fisk_Isecka, z.Zim_Datum, z.Zim_Vreme, z.Zim_Valuta, z.Zim_Napomena, "
    "z.Zim_Odstampan, z.Zim_Proknjizeno, z.Zim_Oznaka_Vozila, z.Zim_Preneto";

// The inner join to the payments decides what is in the book: an invoice without a nonzero row of
// Npl_Id 1 is left out, and one with two such rows comes twice. Zim_Vrednost carries that row's
// amount, so an invoice of 1000 with 400 paid this way shows 400. Placeno is NULL, not 0, when
// Uplate has no row for the invoice. saNabavnom adds the cost subquery over the lines.
QString knjigaZim(bool saNabavnom) {
    return s("SELECT ") + QLatin1String(kKoloneZimBezVrednosti) +
           s(", p.Zrp_Iznos AS Zim_Vrednost, ") + imeOsobeZim("fl") + s(" AS Fl_Naziv, ") +
           imeOsobeZim("fl") +
           s(" AS Kupac_Fl, pl.Pl_Naziv, (SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE "
             "u.Zim_Id = z.Zim_Id) AS Placeno, ") +
           (saNabavnom ? s("(SELECT SUM(s.Sim_Kolicina * s.Sim_Pros_Cen) FROM Sim_Rac s WHERE "
                           "s.Zim_Id = z.Zim_Id) AS Nabavna_Vrednost, ")
                       : QString()) +
           s("k.Kas_NAZIV, ko.Kor_Korisnicko_Ime, pju.Pj_Red_Br, pju.Pj_Naziv, pju.Pj_Naziv AS "
             "Pj_Naziv_Kupca FROM Zim_Rac z JOIN Zim_Rac_Placanja p ON p.Zim_Id = z.Zim_Id AND "
             "p.Npl_Id = 1 AND p.Zrp_Iznos <> 0 "
             "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
             "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
             "LEFT JOIN Kase k ON k.Kas_Id = z.Kas_Id "
             "LEFT JOIN Korisnici ko ON ko.Kor_Id = z.Kor_Id "
             "LEFT JOIN Poslovne_Jedinice pju ON pju.Pj_Id = z.Pj_Id_Kupca");
}

// " WHERE" the firm and the criteria, each bound.
QString uslovListeZim(const UslovZim& u, Sql::Vezivanja& v) {
    // The firm's condition comes first and is unconditional, so a WHERE is there even with no
    // criteria set and callers may go on with " AND ...". Columns are named through z, which each
    // select must use as the alias of Zim_Rac.
    QString w = s(" WHERE z.Kom_Id = :KomId");
    v.push_back({s("KomId"), sesija().lngKomId});
    // An unset criterion adds nothing, but a set 0 is a real condition: it finds rows holding 0
    // and not those holding NULL. The column and placeholder names are pasted into the text and
    // must be literals; only the value is bound.
    const auto jednako = [&](const std::optional<int>& x, const char* kolona, const char* ime) {
        if (!x) return;
        w += s(" AND ") + QLatin1String(kolona) + s(" = :") + QLatin1String(ime);
        v.push_back({QLatin1String(ime), *x});
    };
    // Flags are compared with 0 and not with 1, since posting writes -1 for true. A NULL flag
    // meets neither form and drops out as soon as the criterion is set.
    const auto zastavica = [&](const std::optional<bool>& x, const char* kolona) {
        if (x) w += s(" AND z.") + QLatin1String(kolona) + (*x ? s(" <> 0") : s(" = 0"));
    };
    if (u.od) {
        w += s(" AND z.Zim_Datum >= :UslOd");
        v.push_back({s("UslOd"), *u.od});
    }
    // The upper bound is inclusive and used with its time of day as passed. Midnight of 10 March
    // still takes that day's invoices dated at midnight, the form in which posting writes a moved
    // date.
    if (u.doDatuma) {
        w += s(" AND z.Zim_Datum <= :UslDo");
        v.push_back({s("UslDo"), *u.doDatuma});
    }
    jednako(u.zimId, "z.Zim_Id", "UslZimId");
    jednako(u.plId, "z.Pl_Id", "UslPlId");
    jednako(u.flId, "z.Fl_Id", "UslFlId");
    jednako(u.flIdProdavac, "z.Fl_Id_Prodavac", "UslFlIdProdavac");
    // EXISTS keeps the invoice to one row however many payments match. Only positive amounts
    // count, so a refund by this means of payment is not found.
    if (u.nplId) {
        w +=
            s(" AND EXISTS (SELECT 1 FROM Zim_Rac_Placanja up WHERE up.Zim_Id = z.Zim_Id AND "
              "up.Npl_Id = :UslNplId AND up.Zrp_Iznos > 0)");
        v.push_back({s("UslNplId"), *u.nplId});
    }
    // An article standing on three lines of an invoice still lists that invoice once.
    if (u.robId) {
        w +=
            s(" AND EXISTS (SELECT 1 FROM Sim_Rac us WHERE us.Zim_Id = z.Zim_Id AND us.Rob_Id = "
              ":UslRobId)");
        v.push_back({s("UslRobId"), *u.robId});
    }
    jednako(u.kasId, "z.Kas_Id", "UslKasId");
    jednako(u.korId, "z.Kor_Id", "UslKorId");
    // COALESCE makes a criterion of 0 find the invoices with no unit entered as well, which a
    // plain comparison would lose on NULL.
    jednako(u.pjIdKomitenta, "COALESCE(z.Pj_Id_Komitenta, 0)", "UslPjId");
    zastavica(u.proknjizeno, "Zim_Proknjizeno");
    zastavica(u.odstampan, "Zim_Odstampan");
    return w;
}

// The year goes before the ordinal, so number 5 of one year precedes number 1 of the next. The
// year is extracted in the form the connected database engine understands.
QString redosledZim() {
    return s(" ORDER BY ") +
           Dijalekt::godina(Dijalekt::motor(modBaza::cnBaza()), s("z.Zim_Datum")) +
           s(", z.Zim_Red_Br");
}

// `dodatak` lands after the criteria and before the ordering, so it must begin with " AND". Its
// bindings come in `v`, and their names must differ from KomId and the Usl names that
// uslovListeZim adds.
RecordSet listaZim(const QString& select, const UslovZim& u, const QString& dodatak = {},
                   Sql::Vezivanja v = {}) {
    // The text has to be built before the query call, because uslovListeZim fills `v` while it
    // writes the conditions.
    const QString sql = select + uslovListeZim(u, v) + dodatak + redosledZim();
    return Sql::upit(modBaza::cnBaza(), sql, v);
}

RecordSet prazanPromet() { return RecordSet::napravi({}); }

ListaParametara parametriPrometa(int zlgId, const QDateTime& od, const QDateTime& do_,
                                 const QDateTime& vremeOd, const QDateTime& vremeDo, int korId,
                                 int smrId, bool usluge) {
    using namespace parametri;
    // Shared by both turnover procedures, so a parameter changed here changes for both; the one by
    // means of payment appends @Mod after these.
    return {firma(),
            ceo("@ZlgId", zlgId),
            datum(s("@Od"), od),
            datum(s("@Do"), do_),
            datum(s("@VremeOd"), vremeOd),
            datum(s("@VremeDo"), vremeDo),
            ceo("@KorId", korId),
            ceo("@SmrId", smrId),
            logicki("@Usluge", usluge)};
}

}  // namespace

void clsZaglavljeMLPracuna::NapuniListu(const UslovZim& uslov) {
    rsLista = listaZim(s("SELECT z.*") + koloneListeZim(), uslov);
}

void clsZaglavljeMLPracuna::NapuniListuZaIzborNaKasi(const UslovZim& uslov) {
    // The list is held to the current year by a half-open range, from 1 January up to but without
    // the next 1 January, so any hour of 31 December is inside. The fixed conditions are added to
    // the caller's criteria: asking for posted invoices here gives an empty list, and returns and
    // zero-value invoices do not appear.
    const int godina = Sat::sada().date().year();
    rsLista = listaZim(
        s("SELECT z.*, CASE WHEN z.Fl_Id IS NULL OR z.Fl_Id = 0 THEN pl.Pl_Naziv ELSE ") +
            imeOsobeZim("fl") +
            s(" END AS Kupac FROM Zim_Rac z LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
              "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id"),
        uslov,
        s(" AND z.Zim_Proknjizeno = 0 AND z.Zim_Odstampan = 0 AND z.Zim_Vrednost > 0 AND "
          "z.Zim_Datum >= :GodOd AND z.Zim_Datum < :GodDo"),
        {{s("GodOd"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
         {s("GodDo"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}});
}

void clsZaglavljeMLPracuna::NapuniListuZaKnjigu(const UslovZim& uslov) {
    rsLista = listaZim(knjigaZim(false), uslov);
}

// Loads one invoice with the book's meaning of value, the transferred amount, so dblVrednost
// afterwards is not the header's total.
bool clsZaglavljeMLPracuna::PostaviSvojstvaZaKnjigu(int zimId) {
    Sql::Vezivanja v;
    // Empty criteria still bind the firm, so the id of another firm's invoice gives no row and
    // false.
    const QString sql = knjigaZim(true) + uslovListeZim({}, v) + s(" AND z.Zim_Id = :Id");
    v.push_back({s("Id"), zimId});
    return modOpsti::Tiho(kIzvorListaZim, "PostaviSvojstvaZaKnjigu", false, [&] {
        const RecordSet rs = Sql::upit(modBaza::cnBaza(), sql, v);
        // Leaves before anything is written, so the properties keep their earlier values when the
        // invoice is not in the book.
        if (rs.Eof()) return false;
        zapis::uZapis(*this, rs, kZim);
        dblVrednost = ZaokruziNaParno(dblVrednost, 2);
        dblPlaceno = ZaokruziNaParno(dblPlaceno, 2);
        dblNabVred = ZaokruziNaParno(dblNabVred, 2);
        // A name put together from two missing parts is a lone space; it is kept as an empty text
        // so that a test for emptiness works.
        if (strFl.trimmed().isEmpty()) strFl.clear();
        return true;
    });
}

void clsZaglavljeMLPracuna::NapuniListuStatusa() {
    rsStatusi =
        Sql::upit(modBaza::cnBaza(), s("SELECT * FROM Statusi_MLP_Racuna ORDER BY Smr_Id"), {});
}

bool clsZaglavljeMLPracuna::NapuniListuZaPromet(int zlgId, const QDateTime& od,
                                                const QDateTime& do_, const QDateTime& vremeOd,
                                                const QDateTime& vremeDo, int korId, int smrId,
                                                bool usluge) {
    modOpsti::CitajTiho(kIzvorListaZim, "NapuniListuZaPromet", rsLista, prazanPromet, [&] {
        return DBAccess().RunSPReturnRS(
            s("s_MLP_Promet"),
            parametriPrometa(zlgId, od, do_, vremeOd, vremeDo, korId, smrId, usluge));
    });
    return false;
}

bool clsZaglavljeMLPracuna::NapuniListuZaPrometPoNacinimaPlacanja(
    int zlgId, const QDateTime& od, const QDateTime& do_, const QDateTime& vremeOd,
    const QDateTime& vremeDo, int korId, int smrId, bool usluge, int mod) {
    // The result goes to rsNpl, so the turnover list already read into rsLista stays as it is.
    modOpsti::CitajTiho(
        kIzvorListaZim, "NapuniListuZaPrometPoNacinimaPlacanja", rsNpl, prazanPromet, [&] {
            ListaParametara l =
                parametriPrometa(zlgId, od, do_, vremeOd, vremeDo, korId, smrId, usluge);
            l.push_back(parametri::ceo("@Mod", mod));
            return DBAccess().RunSPReturnRS(s("s_MLP_Promet_Po_Nacinima_Placanja"), l);
        });
    return false;
}

double clsZaglavljeMLPracuna::DajVrednostDnevnogPrometa(const QDateTime& datum) {
    return modOpsti::Tiho(kIzvorListaZim, "DajVrednostDnevnogPrometa", 0.0, [&] {
        // The day runs from its midnight up to the next one, whatever time `datum` carries.
        // Printing decides, not posting, and returns lower the sum: 1200 and -200 give 1000. A day
        // without printed invoices gives 0 through COALESCE.
        const QDateTime dan(datum.date(), QTime(0, 0));
        const QVariant v = Sql::skalar(
            modBaza::cnBaza(),
            s("SELECT COALESCE(SUM(Zim_Vrednost), 0) FROM Zim_Rac WHERE Kom_Id = :KomId AND "
              "Zim_Odstampan <> 0 AND Zim_Datum >= :Od AND Zim_Datum < :Do"),
            {{s("KomId"), sesija().lngKomId}, {s("Od"), dan}, {s("Do"), dan.addDays(1)}});
        return ZaokruziNaParno(v.toDouble(), 2);
    });
}

// Statuses 3 to 5 exempt a posted, unprinted invoice: status 2 or 6 gives true, 4 gives false.
// DajNefiskalizovane repeats this rule in SQL, so the two must change together.
bool clsZaglavljeMLPracuna::NijeFiskalizovan(bool blnProknjizeno, bool blnOdstampan, int lngSmrId) {
    return blnProknjizeno && !blnOdstampan && (lngSmrId < 3 || lngSmrId > 5);
}

QList<int> clsZaglavljeMLPracuna::DajNefiskalizovane(const QDate& dan) {
    return modOpsti::Tiho(kIzvorListaZim, "DajNefiskalizovane", QList<int>{}, [&] {
        const QDateTime od(dan, QTime(0, 0));
        Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}, {s("Od"), od}, {s("Do"), od.addDays(1)}};
        // The COALESCE on Smr_Id is needed: NULL NOT IN (3, 4, 5) is not true in SQL, and invoices
        // without a status would vanish from the list. As 0 they count as not fiscalised, just as
        // in NijeFiskalizovan.
        QString sql =
            s("SELECT Zim_Red_Br FROM Zim_Rac WHERE Kom_Id = :KomId AND Zim_Proknjizeno <> 0 AND "
              "COALESCE(Zim_Odstampan, 0) = 0 AND COALESCE(Smr_Id, 0) NOT IN (3, 4, 5) AND "
              "Zim_Datum >= :Od "
              "AND Zim_Datum < :Do");
        // A session tied to a cash register sees only that register's invoices; without one, the
        // whole firm's are listed.
        if (sesija().lngKasId > 0) {
            sql += s(" AND Kas_Id = :KasId");
            v.push_back({s("KasId"), sesija().lngKasId});
        }
        QList<int> redBr;
        for (RecordSet rs = Sql::upit(modBaza::cnBaza(), sql + s(" ORDER BY Zim_Red_Br"), v);
             !rs.Eof(); rs.MoveNext())
            redBr << rs.value(0).toInt();
        return redBr;
    });
}

}  // namespace zorel
