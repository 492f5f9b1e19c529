/*
 * Builds the SQL for partner balances over the card views, reads one partner with its totals, and
 * lists and writes opening balances for the active firm. NapuniListu picks a view suffix and joins
 * one or two SELECTs from deo into one query, with Vezani collecting the bound values as the text
 * grows. The list methods replace rsLista, so its columns depend on which of them ran last, and a
 * failure leaves an empty set with that method's columns plus a message. Dodaj_PS writes opening
 * documents with ordinal number 0, which is the mark IzlistajPocetnoStanje looks for.
 */
#include "finance/kartice/clsPLStanje.h"

#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Veze.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/UpitKartice.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"

namespace zorel {
namespace {

using UpitKartice::Vezani;
using Porodica = IzvoriPlKartice::Porodica;

const char* const kNaslovKarticePLStanje = "Pravna lica";
const char* const kGreskaKarticePLStanje = "Gre{ka pri osve`avanju.";

// Makes a set that has the given columns but no rows, so code that reads rsLista by column name
// still finds them after a failure or before the first load.
RecordSet prazanKarticePLStanje(std::initializer_list<const char*> kolone) {
    QVector<PoljeDefinicija> p;
    for (const char* k : kolone) p.append({QLatin1String(k)});
    RecordSet r = RecordSet::napravi(p);
    r.zavrsiUcitavanje();
    return r;
}

RecordSet praznoStanje() {
    // These names repeat the column aliases of deo in the same order; a column added to that
    // SELECT belongs here too, or the empty list and the filled one differ in shape.
    return prazanKarticePLStanje({"Pl_Id", "Fl_Id", "Mes_Id", "Sifra", "Stara_Sifra", "Naziv",
                                  "PIB", "Mes_Naziv", "Adresa", "Val_Oznaka", "Donos_Duguje",
                                  "Donos_Potrazuje", "Duguje", "Potrazuje", "Zadnji_Datum",
                                  "Broj_Faktura"});
}

// The view suffix of the list: the side, "_pred" for legal persons with pre-invoices, and
// "_knj" in front for lines dated by posting, which the customers' side, the natural persons'
// list and the foreign-currency list never use.
QString sufiks(const ArgumentiStanja& a) {
    // The parts are joined in a fixed order: "dobavljaci" by posting date with pre-invoices, for
    // domestic legal persons (bytPLFL 0, bytDomaci 0), gives "_dob", then "_dob_pred", then
    // "_knj_dob_pred". An unknown strTip throws, and NapuniListu turns that into its error
    // message.
    QString r;
    if (a.strTip == QLatin1String("kupci"))
        r = s("_kup");
    else if (a.strTip == QLatin1String("dobavljaci"))
        r = s("_dob");
    else if (a.strTip == QLatin1String("zbirno"))
        r = s("_sve");
    else
        throw Greska(QLatin1String(kNaslovKarticePLStanje),
                     s("Nepoznata vrsta kartice: ") + a.strTip);
    // Only the list of legal persons alone gets this. With bytPLFL 2 the same suffix goes to the
    // views of both legal and natural persons.
    if (a.blnPredracuni && a.bytPLFL == 0) r += s("_pred");
    if (a.strTip != QLatin1String("kupci") && a.blnPoDatKnj && a.bytPLFL != 1 && a.bytDomaci != 1)
        r = s("_knj") + r;
    return r;
}

// The view of the family with that suffix; a suffix the family has no view for is an error,
// never the plain view of both sides.
QString pogledKartice(Porodica p, const QString& suf) {
    // A suffix counts as unknown when it yields the same view name as the empty suffix, whatever
    // the letter case. An empty suffix asks for the plain view on purpose and passes.
    const QString v = IzvoriPlKartice::pogled(p, suf);
    if (!suf.isEmpty() && v.compare(IzvoriPlKartice::pogled(p, {}), Qt::CaseInsensitive) == 0)
        throw Greska(QLatin1String(kNaslovKarticePLStanje), s("Nema pogleda kartice ") + v + suf);
    return v;
}

// Selects one of the four view families: legal or natural persons, dinar or foreign currency. The
// same two flags also decide the amount columns, the grouping and the partner table in deo.
struct Deo {
    bool pravno, devizno;
};

// The conditions on the card lines (alias k) that the period's sums and the carried-forward
// sums share: the extra condition, the linked or unlinked statement lines, the invoice status,
// type and delay. Each begins " AND ".
QString uslovLinija(Vezani& u, const ArgumentiStanja& a, const Deo& d, bool imaPisma) {
    // The two kinds of views mark a statement line differently in Opis, so the literal has to
    // follow the family; with the wrong one the conditions on linked lines would match no
    // statement line.
    const char* izvod = d.devizno ? "IZV" : "Izvod";
    QString r;
    if (a.strUslov.plId) r += s(" AND k.Pl_Id = ") + u.vezi(*a.strUslov.plId);
    if (a.strUslov.flId) r += s(" AND k.Fl_Id = ") + u.vezi(*a.strUslov.flId);
    // The IS NOT NULL matters for the NOT IN below: a single null Siz_Id in the subquery would
    // make NOT IN true for no row and empty the list.
    const QString vezane = s("(SELECT Siz_Id FROM Uplate WHERE Siz_Id IS NOT NULL)");
    // With 0, statement lines must be linked through Uplate while lines of other kinds pass. With
    // 1, only unlinked statement lines remain and other kinds drop out. Any other value adds no
    // condition.
    if (a.bytPovezano == 0)
        r +=
            QStringLiteral(" AND (k.Opis <> '%1' OR k.Id IN %2)").arg(QLatin1String(izvod), vezane);
    else if (a.bytPovezano == 1)
        r += QStringLiteral(" AND k.Opis = '%1' AND k.Id NOT IN %2")
                 .arg(QLatin1String(izvod), vezane);
    // Zero means no limit here, as it does for the invoice type and the delay below. blnStatusIR
    // decides between the lines of that status and the lines not of it.
    if (a.lngSrId != 0)
        r += UpitKartice::uslovRacuna(u, s("k."),
                                      {.kolona = "Sr_Id",
                                       .id = a.lngSrId,
                                       .isti = a.blnStatusIR,
                                       .izvod = izvod,
                                       .imaPisma = imaPisma});
    if (a.lngTirId != 0)
        r += UpitKartice::uslovRacuna(
            u, s("k."),
            {.kolona = "Tir_Id", .id = a.lngTirId, .izvod = izvod, .imaPisma = imaPisma});
    // Limits only the 'IR' lines; other kinds pass. With an end date of 31 March and a delay of 30
    // the reference day is 1 March, so an invoice due on 28 February stays and one due on 1 March
    // does not.
    if (a.lngKasnjenje != 0) {
        // Without an end date the reference day lies before every invoice's due date.
        if (a.dtDo.isValid())
            r += s(" AND (k.Opis <> 'IR' OR k.Id IN (SELECT Zir_Id FROM Zi_Rac WHERE Zir_Valuta "
                   "< ") +
                 u.vezi(a.dtDo.addDays(-a.lngKasnjenje)) + s("))");
        else
            r += s(" AND k.Opis <> 'IR'");
    }
    return r;
}

// One part of the list: the sums per partner (and currency) of the lines up to the end date,
// the carried-forward sums before the start, and the partner's columns.
QString deo(Vezani& u, const ArgumentiStanja& a, const Deo& d, const QString& suf, bool imaPisma) {
    // Every alias and column order below must be the same for both kinds of person, because
    // NapuniListu may join two results of this function with UNION ALL, which matches columns by
    // position.
    const Porodica porodica = d.pravno ? (d.devizno ? Porodica::PlDevizna : Porodica::PlDinarska)
                                       : (d.devizno ? Porodica::FlDevizna : Porodica::FlDinarska);
    const QString v = pogledKartice(porodica, suf);
    const QString partner = d.pravno ? s("Pl_Id") : s("Fl_Id");
    // Matters only for the foreign-currency views, which carry both dinar and currency amounts.
    // Showing dinars changes the summed columns but not the grouping, so the rows stay split by
    // currency.
    const bool din = !d.devizno || a.blnPrikazatiDinare;
    const QString dug = d.devizno ? (din ? s("k.Duguje_Din") : s("k.Duguje_Dev")) : s("k.Duguje");
    const QString pot =
        d.devizno ? (din ? s("k.Potrazuje_Din") : s("k.Potrazuje_Dev")) : s("k.Potrazuje");
    // In the foreign-currency list a partner with lines in two currencies gets two rows, since
    // sums across currencies would have no meaning.
    const QString grupa =
        s("k.") + partner + (d.devizno ? s(", k.Val_Id, k.Val_Oznaka") : QString());
    // Shared start of the period's query and the carried-forward one, left open after "Kom_Id = "
    // so that each appends its own firm placeholder and date limits.
    const QString sume =
        QStringLiteral(
            "SELECT k.%1 AS Partner%2, SUM(%3) AS Duguje, SUM(%4) AS "
            "Potrazuje FROM %5 k WHERE k.Kom_Id = ")
            .arg(partner,
                 d.devizno ? s(", k.Val_Id AS Val_Id, k.Val_Oznaka AS Val_Oznaka") : QString(), dug,
                 pot, v);

    // There is no lower date limit here, so the sums include what is carried forward. With a debit
    // of 100 before dtOd and 40 from then to dtDo, Donos_Duguje is 100 and Duguje is 140. A reader
    // of the list must not add the two.
    QString period = sume + u.vezi(sesija().lngKomId);
    if (a.dtDo.isValid()) period += s(" AND k.Datum <= ") + u.vezi(a.dtDo);
    // The same conditions are built again for the carried-forward query, with their own bound
    // values; if the two sets differed, the carried-forward sum would no longer be a part of the
    // total.
    period += uslovLinija(u, a, d, imaPisma) + s(" GROUP BY ") + grupa;

    QString donos;
    // Strictly before dtOd, so a line dated exactly at the start belongs to the period and not to
    // the carried-forward sums.
    if (a.dtOd.isValid())
        donos = sume + u.vezi(sesija().lngKomId) + s(" AND k.Datum < ") + u.vezi(a.dtOd) +
                uslovLinija(u, a, d, imaPisma) + s(" GROUP BY ") + grupa;

    // One placeholder, used in up to two subselects below. It is bound after those of the period
    // although it stands before them in the final text, so the binding relies on placeholders that
    // identify their value and not on their position.
    const QString kom = u.vezi(sesija().lngKomId);
    // A natural person fills the same columns with substitutes: 0 for Pl_Id, an empty old code and
    // Fl_JMBG under PIB. The COALESCE around surname and first name keeps one missing part from
    // making the whole Naziv null.
    QString r = s("SELECT ");
    if (d.pravno)
        r +=
            s("p.Pl_Id AS Pl_Id, 0 AS Fl_Id, p.Mes_Id AS Mes_Id, p.Pl_Sifra AS Sifra, "
              "p.Pl_Stara_Sifra AS Stara_Sifra, p.Pl_Naziv AS Naziv, p.Pl_PIB AS PIB, ");
    else
        r +=
            s("0 AS Pl_Id, p.Fl_Id AS Fl_Id, p.Mes_Id AS Mes_Id, p.FL_Sifra AS Sifra, '' AS "
              "Stara_Sifra, COALESCE(p.FL_PREZIME, '') || ' ' || COALESCE(p.FL_IME, '') AS "
              "Naziv, p.Fl_JMBG AS PIB, ");
    r += s("m.MES_NAZIV AS Mes_Naziv, p.") + (d.pravno ? s("Pl_Adresa") : s("Fl_Adresa")) +
         s(" AS Adresa, ") +
         (d.devizno  ? s("a.Val_Oznaka")
          : d.pravno ? s("'Rsd'")
                     : s("'rsd'")) +
         s(" AS Val_Oznaka, ");
    // kpk is joined only when there is a start date, hence the plain zeros otherwise. With a start
    // date, a partner without earlier lines has no kpk row, and COALESCE turns its nulls into 0.
    r += a.dtOd.isValid()
             ? s("COALESCE(kpk.Duguje, 0) AS Donos_Duguje, COALESCE(kpk.Potrazuje, 0) AS "
                 "Donos_Potrazuje, ")
             : s("0 AS Donos_Duguje, 0 AS Donos_Potrazuje, ");
    r += s("a.Duguje AS Duguje, a.Potrazuje AS Potrazuje, ");
    // The partner's invoices in the active firm: the latest date, and the count in the period.
    const bool ulazni = a.strTip == QLatin1String("dobavljaci");
    // Only the suppliers' list looks at incoming invoices; the customers' and the "zbirno" list
    // both take the latest date from the outgoing ones.
    const QString tabela = ulazni ? s("Zu_Rac") : s("Zi_Rac");
    const QString datum = ulazni ? s("z.Zur_Datum") : s("z.Zir_Datum");
    // These subselects read the invoice table directly, so the conditions of uslovLinija do not
    // reach them: a status filter changes the sums but neither the latest date nor the count.
    const QString svoje =
        QStringLiteral(" FROM %1 z WHERE z.%2 = p.%2 AND z.Kom_Id = ").arg(tabela, partner) + kom;
    // The latest date ignores the period as well, so it can lie after dtDo. Only the count below
    // is held to dtOd and dtDo, both days' limits inclusive.
    r += s("(SELECT MAX(") + datum + s(")") + svoje + s(") AS Zadnji_Datum, ");
    if (d.pravno && a.strTip != QLatin1String("zbirno")) {
        r += s("(SELECT COUNT(*)") + svoje;
        if (a.dtOd.isValid()) r += s(" AND ") + datum + s(" >= ") + u.vezi(a.dtOd);
        if (a.dtDo.isValid()) r += s(" AND ") + datum + s(" <= ") + u.vezi(a.dtDo);
        r += s(") AS Broj_Faktura");
    } else {
        // The column stays as NULL for natural persons and for "zbirno", so that the parts of a
        // UNION ALL keep the same number of columns.
        r += s("NULL AS Broj_Faktura");
    }
    // The join to the partner table is an inner one, so sums whose partner has no row there drop
    // out. Place and country are left joins, and a partner without a place stays unless the
    // conditions below test the country.
    r += s(" FROM (") + period + s(") a JOIN ") +
         (d.pravno ? s("Pravna_Lica") : s("Fizicka_Lica")) + s(" p ON p.") + partner +
         s(" = a.Partner LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id LEFT JOIN Drzave dr ON "
           "dr.Drz_Id = m.Drz_Id");
    // Matching on the currency too keeps the rows apart: without it a partner with two currencies
    // both now and before would give four rows, each sum paired with each carried-forward one.
    if (a.dtOd.isValid())
        r += s(" LEFT JOIN (") + donos + s(") kpk ON kpk.Partner = a.Partner") +
             (d.devizno ? s(" AND kpk.Val_Id = a.Val_Id") : QString());
    // The legal persons' own conditions, only on a list of legal persons alone.
    QStringList uslovi;
    // With bytPLFL 2 none of these apply, neither the group nor the home-country test, so the
    // combined list holds legal persons from every country.
    if (d.pravno && a.bytPLFL == 0) {
        if (a.lngSplId != 0) uslovi << s("p.Spl_Id = ") + u.vezi(a.lngSplId);
        if (a.bytPartner == 0) uslovi << s("COALESCE(p.Pl_Poslovni_Partner, 0) <> 0");
        if (a.bytPartner == 1) uslovi << s("COALESCE(p.Pl_Poslovni_Partner, 0) = 0");
        // Drz_Maticna is null for a partner without a place or country, and null equals neither 1
        // nor 0, so such a partner appears in neither the domestic nor the foreign list.
        uslovi << (a.bytDomaci == 0 ? s("dr.Drz_Maticna = 1") : s("dr.Drz_Maticna = 0"));
        if (a.lngOdgovorniKorisnik != 0)
            uslovi << s("p.Kor_Id = ") + u.vezi(a.lngOdgovorniKorisnik);
    }
    if (!uslovi.isEmpty()) r += s(" WHERE ") + uslovi.join(s(" AND "));
    return r;
}

// An empty column list is taken to mean that the database has no Pisma_Ir table; the flag tells
// uslovRacuna whether letters can take part in its condition. It is read once per list, since both
// parts use the same database.
bool imaPisma(const QSqlDatabase& db) { return !Sql::kolone(db, s("Pisma_Ir")).isEmpty(); }

}  // namespace

// Starts with the full set of columns, so rsLista can be read by name before NapuniListu has run.
clsPLStanje::clsPLStanje() : rsLista(praznoStanje()) {}

// Reads one legal person with its card totals in a single query. False means either that there is
// no such partner or that the read failed; no message is shown, and in both cases the fields hold
// their cleared values.
bool clsPLStanje::PostaviSvojstva(int plId) {
    // Nothing of an earlier partner may stand when this one cannot be read.
    lngPlId = 0;
    // -1 stands for "no place", the same value a null Mes_Id gets below.
    lngMesId = -1;
    strSifra.clear();
    strNaziv.clear();
    strMesto.clear();
    strAdresa.clear();
    strMaticniBroj.clear();
    strRegistarskiBroj.clear();
    strSifraDelatnosti.clear();
    strNapomena.clear();
    dblDuguje = dblPotrazuje = 0;
    dtPS = {};
    try {
        const QSqlDatabase db = Veze::cnBaza();
        Vezani u(Dijalekt::motor(db));
        // The totals come from the view of both sides, so a partner who is customer and supplier
        // has both in one sum.
        const QString v = pogledKartice(Porodica::PlDinarska, s("_sve"));
        // Each call adds a subselect tied to the row of p and binds the firm again. As a subselect
        // without lines yields null and not a missing row, a partner with no card lines is still
        // found.
        const auto suma = [&](const char* izraz, const char* ime) -> QString {
            return QStringLiteral("(SELECT %1 FROM %2 k WHERE k.Kom_Id = ")
                       .arg(QLatin1String(izraz), v) +
                   u.vezi(sesija().lngKomId) + s(" AND k.Pl_Id = p.Pl_Id) AS ") +
                   QLatin1String(ime);
        };
        const QString sql = s("SELECT p.*, m.MES_NAZIV AS Mes_Naziv, ") +
                            suma("SUM(k.Duguje)", "Duguje_Svega") + s(", ") +
                            suma("SUM(k.Potrazuje)", "Potrazuje_Svega") + s(", ") +
                            suma("MIN(k.Datum)", "Datum_PS") +
                            s(" FROM Pravna_Lica p LEFT JOIN Mesta m ON p.Mes_Id = m.Mes_Id "
                              "WHERE p.Pl_Id = ") +
                            u.vezi(plId);
        const RecordSet rs = Sql::upit(db, sql, u.vezivanja());
        if (rs.Eof()) return false;
        using modStandardneFunkcije::DajBrojPolja;
        using modStandardneFunkcije::DajTekstPolja;
        const auto t = [&](const char* k) { return DajTekstPolja(rs.value(QLatin1String(k))); };
        const QVariant mes = rs.value(s("Mes_Id"));
        // Everything is converted into locals first and assigned to the fields only afterwards, so
        // an exception midway cannot leave a mix of new and cleared fields.
        const int id = rs.value(s("Pl_Id")).toInt();
        const int mesId = mes.isNull() ? -1 : mes.toInt();
        const QString sifra = t("Pl_Sifra"), naziv = t("Pl_Naziv"), mesto = t("Mes_Naziv"),
                      adresa = t("Pl_Adresa"), mb = t("Pl_Maticni_Broj"),
                      rb = t("Pl_Registarski_Broj"), sd = t("Pl_Sifra_Delatnosti"),
                      napomena = t("Pl_Napomena");
        const double d = DajBrojPolja(rs.value(s("Duguje_Svega")));
        const double p = DajBrojPolja(rs.value(s("Potrazuje_Svega")));
        const QVariant prvi = rs.value(s("Datum_PS"));
        // Datum_PS is the earliest card date; a partner without card lines keeps an invalid date.
        const QDateTime ps =
            prvi.isNull() ? QDateTime() : modStandardneFunkcije::DatumBezVremena(prvi);
        lngPlId = id;
        lngMesId = mesId;
        strSifra = sifra;
        strNaziv = naziv;
        strMesto = mesto;
        strAdresa = adresa;
        strMaticniBroj = mb;
        strRegistarskiBroj = rb;
        strSifraDelatnosti = sd;
        strNapomena = napomena;
        dblDuguje = d;
        dblPotrazuje = p;
        dtPS = ps;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsPLStanje::NapuniListu(const ArgumentiStanja& a) {
    try {
        if (a.lngGodina != 0) {
            rsLista = praznoStanje();
            return;
        }
        const QSqlDatabase db = Veze::cnBaza();
        const QString suf = sufiks(a);
        const bool pisma = imaPisma(db);
        // One collector serves both parts, so the values bound by the second follow those of the
        // first and vezivanja() covers the joined query.
        Vezani u(Dijalekt::motor(db));
        QStringList delovi;
        const bool devizno = a.bytDomaci == 1;
        // 0 lists legal persons, 1 natural persons and 2 both, legal persons first in the query
        // text. Any other value leaves delovi empty and gives the empty list without running a
        // query.
        if (a.bytPLFL == 0 || a.bytPLFL == 2) delovi << deo(u, a, {true, devizno}, suf, pisma);
        if (a.bytPLFL == 1 || a.bytPLFL == 2) delovi << deo(u, a, {false, devizno}, suf, pisma);
        rsLista = delovi.isEmpty() ? praznoStanje()
                                   : Sql::upit(db, delovi.join(s(" UNION ALL ")), u.vezivanja());
    } catch (const std::exception&) {
        // The list is replaced before the message appears, so rows of an earlier selection cannot
        // be taken for the result of this one.
        rsLista = praznoStanje();
        Poruke::PrikaziGresku(QLatin1String(kNaslovKarticePLStanje),
                              QLatin1String(kGreskaKarticePLStanje));
    }
}

// Sums the dinar card per legal person between two dates, an invalid date being an open end.
// Unlike NapuniListu it limits the lines from below too, so the sums are the period's turnover.
// The query has no ORDER BY, so the order of rows is not fixed here.
void clsPLStanje::NajboljiPartneri(const QString& tip, const QDateTime& od, const QDateTime& doDana,
                                   bool predracuni, const UslovStanja& uslov) {
    try {
        // The suffix is chosen here and not by sufiks, since no ArgumentiStanja is at hand. For
        // "kupci" the predracuni flag has no effect.
        QString suf;
        if (tip == QLatin1String("kupci"))
            suf = s("_kup");
        else if (tip == QLatin1String("dobavljaci"))
            suf = predracuni ? s("_dob_pred") : s("_dob");
        else if (tip == QLatin1String("zbirno"))
            suf = predracuni ? s("_sve_pred") : s("_sve");
        else
            throw Greska(QLatin1String(kNaslovKarticePLStanje),
                         s("Nepoznata vrsta kartice: ") + tip);
        const QSqlDatabase db = Veze::cnBaza();
        Vezani u(Dijalekt::motor(db));
        // Left without GROUP BY so that the optional conditions can be appended; the grouping is
        // added when this text is wrapped as subquery a below.
        QString sql = s("SELECT k.Pl_Id AS Partner, SUM(k.Duguje) AS Duguje, SUM(k.Potrazuje) AS "
                        "Potrazuje FROM ") +
                      pogledKartice(Porodica::PlDinarska, suf) + s(" k WHERE k.Kom_Id = ") +
                      u.vezi(sesija().lngKomId);
        if (uslov.plId) sql += s(" AND k.Pl_Id = ") + u.vezi(*uslov.plId);
        if (od.isValid()) sql += s(" AND k.Datum >= ") + u.vezi(od);
        if (doDana.isValid()) sql += s(" AND k.Datum <= ") + u.vezi(doDana);
        // Names and address are joined after summing, so the inner query groups by Pl_Id alone.
        // The final WHERE keeps only partners whose Pl_Poslovni_Partner is set; null counts as not
        // set.
        sql = s("SELECT p.Pl_Id AS Pl_Id, p.Mes_Id AS Mes_Id, p.Pl_Sifra AS Pl_Sifra, p.Pl_Naziv "
                "AS Pl_Naziv, m.MES_NAZIV AS Mes_Naziv, p.Pl_Adresa AS Pl_Adresa, a.Duguje AS "
                "Duguje, a.Potrazuje AS Potrazuje FROM (") +
              sql +
              s(" GROUP BY k.Pl_Id) a JOIN Pravna_Lica p ON p.Pl_Id = a.Partner LEFT JOIN Mesta m "
                "ON m.Mes_Id = p.Mes_Id WHERE COALESCE(p.Pl_Poslovni_Partner, 0) <> 0");
        rsLista = Sql::upit(db, sql, u.vezivanja());
    } catch (const std::exception&) {
        rsLista = prazanKarticePLStanje({"Pl_Id", "Mes_Id", "Pl_Sifra", "Pl_Naziv", "Mes_Naziv",
                                         "Pl_Adresa", "Duguje", "Potrazuje"});
        Poruke::PrikaziGresku(QLatin1String(kNaslovKarticePLStanje),
                              QLatin1String(kGreskaKarticePLStanje));
    }
}

void clsPLStanje::IzlistajPocetnoStanje(bool dobavljaci, bool kupci) {
    try {
        const QSqlDatabase db = Veze::cnBaza();
        Vezani u(Dijalekt::motor(db));
        // The customers' side wins when both flags are set and also when neither is; suppliers are
        // listed only for dobavljaci true with kupci false.
        const bool kupac = kupci || !dobavljaci;
        const QString partner =
            s("p.Mes_Id AS Mes_Id, p.Pl_Sifra AS Sifra, p.Pl_Naziv AS Naziv, m.MES_NAZIV AS "
              "Mes_Naziv, p.Pl_Adresa AS Adresa, ");
        // Appended after either document table, which therefore must have the alias d and a Pl_Id
        // column.
        const QString mesta =
            s(" JOIN Pravna_Lica p ON p.Pl_Id = d.Pl_Id LEFT JOIN Mesta m ON "
              "m.Mes_Id = p.Mes_Id");
        // One row per document and not per partner: a partner with an opening invoice and an
        // opening statement line appears twice. Of Zur_Id, Zir_Id and Siz_Id only the key of the
        // row's own document is filled, the others being 0.
        const QString racuni =
            kupac ? s("SELECT p.Pl_Id AS Pl_Id, 0 AS Fl_Id, 0 AS Zur_Id, d.Zir_Id AS Zir_Id, 0 AS "
                      "Siz_Id, ") +
                        partner + s("d.Zir_Vrednost AS Duguje, 0 AS Potrazuje FROM Zi_Rac d") +
                        mesta + s(" WHERE d.Zir_Red_Br = 0 AND d.Kom_Id = ")
                  : s("SELECT p.Pl_Id AS Pl_Id, 0 AS Fl_Id, d.Zur_Id AS Zur_Id, 0 AS Zir_Id, 0 AS "
                      "Siz_Id, ") +
                        partner + s("0 AS Duguje, d.Zur_Vrednost AS Potrazuje FROM Zu_Rac d") +
                        mesta + s(" WHERE d.Zur_Red_Br = 0 AND d.Kom_Id = ");
        // The opening statement's lines of this side only: the other side's lines belong to
        // the other list.
        const QString iznos = kupac ? s("d.Siz_Potrazuje") : s("d.Siz_Duguje");
        // Column names come from the first SELECT, so here only the order counts: the three zeros
        // stand for Fl_Id, Zur_Id and Zir_Id. The firm is taken from the statement header z, where
        // Kom_Id is kept.
        const QString stavke = s("SELECT p.Pl_Id, 0, 0, 0, d.Siz_Id, ") + partner +
                               (kupac ? s("0, d.Siz_Potrazuje") : s("d.Siz_Duguje, 0")) +
                               s(" FROM Stv_Izv d JOIN Zag_Izv z ON z.Ziz_Id = d.Ziz_Id") + mesta +
                               s(" WHERE z.Ziz_Red_Br = 0 AND COALESCE(") + iznos +
                               s(", 0) <> 0 AND z.Kom_Id = ");
        // Both texts end in "Kom_Id = ", which is why a placeholder must follow each of them.
        rsLista = Sql::upit(db,
                            racuni + u.vezi(sesija().lngKomId) + s(" UNION ALL ") + stavke +
                                u.vezi(sesija().lngKomId),
                            u.vezivanja());
    } catch (const std::exception&) {
        rsLista =
            prazanKarticePLStanje({"Pl_Id", "Fl_Id", "Zur_Id", "Zir_Id", "Siz_Id", "Mes_Id",
                                   "Sifra", "Naziv", "Mes_Naziv", "Adresa", "Duguje", "Potrazuje"});
        Poruke::PrikaziGresku(QLatin1String(kNaslovKarticePLStanje),
                              QLatin1String(kGreskaKarticePLStanje));
    }
}

// The opening balance is dated at midnight of the day before Kom_Datum_Pocetka: a start on 1
// January gives 31 December. The result is invalid when the shared firm record is not open, is
// empty or has no date, and callers must check for that.
QDateTime clsPLStanje::NadjiDatumPocetnogStanja() {
    const RecordSet& k = clsKomitent::deljeni().rsJedno;
    if (!k.IsOpen() || k.Eof()) return {};
    const QDateTime d = k.value(s("Kom_Datum_Pocetka")).toDateTime();
    return d.isValid() ? QDateTime(d.date().addDays(-1), QTime(0, 0)) : QDateTime();
}

namespace {

// A new row of the table through its updatable set; the new key.
int dodajRedKarticePLStanje(const QSqlDatabase& db, const char* tabela, const char* kljuc,
                            std::initializer_list<std::pair<const char*, QVariant>> kolone) {
    // The key condition is meant to match no row: it opens the table's columns for adding without
    // loading existing data.
    RecordSet rs = Sql::otvoriZaIzmenu(db,
                                       QStringLiteral("SELECT * FROM %1 WHERE %2 = 0")
                                           .arg(QLatin1String(tabela), QLatin1String(kljuc)),
                                       {}, QLatin1String(tabela), QLatin1String(kljuc));
    rs.AddNew();
    for (const auto& [k, v] : kolone) rs.setValue(QLatin1String(k), v);
    rs.Update();
    // The key is read from the same set, still on the added row, so this has to come after Update
    // and before any move.
    return rs.value(QLatin1String(kljuc)).toInt();
}

}  // namespace

// Splits one opening balance into documents. A supplier's credit becomes an incoming invoice, a
// customer's debit an outgoing one, and a supplier's debit or customer's credit a statement line.
// A supplier with debit 200 and credit 1000 gets a line of 200 and an invoice of 1000. If both
// amounts are 0 nothing is written, yet the result is true with all three keys 0.
bool clsPLStanje::Dodaj_PS(int plId, double duguje, double potrazuje, bool dobavljac, bool kupac,
                           int& zurId, int& zirId, int& sizId) {
    // Cleared first, so that every early return and every failure leaves the caller with 0 in all
    // three keys.
    zurId = zirId = sizId = 0;
    const QString naslov = s("PS");
    const bool ulazni = dobavljac && potrazuje != 0;
    const bool stavka = (dobavljac && duguje != 0) || (kupac && potrazuje != 0);
    const bool izlazni = kupac && duguje != 0;
    try {
        const QDateTime D = NadjiDatumPocetnogStanja();
        if (!D.isValid()) throw Greska(naslov, s("Firma nema datum po~etka kori{}enja programa."));
        int trId = 0;
        // A bank account is needed only for the statement header, so a balance made of invoices
        // alone does not require one. The check runs before the transaction starts, so none is
        // open while the message is shown. The first account listed for the firm's own Pl_Id is
        // taken.
        if (stavka) {
            const RecordSet& k = clsKomitent::deljeni().rsJedno;
            clsTekuciRacun tr;
            tr.Izlistaj(k.IsOpen() && !k.Eof() ? k.value(s("Pl_Id")).toInt() : 0, 0);
            if (tr.rsLista.IsOpen() && !tr.rsLista.Eof())
                trId = tr.rsLista.value(s("Tr_Id")).toInt();
            if (trId <= 0) {
                Poruke::PrikaziPoruku(4, 4, naslov, s("Morate uneti teku}i ra~un firme!"));
                return false;
            }
        }
        const QSqlDatabase db = Veze::cnBaza();
        const int kom = sesija().lngKomId;
        int zur = 0, zir = 0, siz = 0;
        // The rows written from here on belong together and count only once Potvrdi is reached; an
        // exception on the way skips it.
        Transakcija t(db);
        int turId = 0;
        if (ulazni) {
            // A failed search is not a missing type: it must not add a second one.
            clsTipUlaznogRacuna tipovi;
            turId = tipovi.NadjiTurIdPoOznaci(s("PS"), false);
            // Only a negative result means that the type does not exist and may be added. A result
            // of 0 skips the adding and falls into the check below, which also catches a failed
            // Dodaj.
            if (turId < 0) turId = tipovi.Dodaj(0, s("Pocetno stanje"), s("PS"), false, 0);
            if (turId < 1) throw Greska(naslov, s("Tip ulaznog ra~una PS nije prona|en."));
        }
        if (ulazni)
            zur = dodajRedKarticePLStanje(db, "Zu_Rac", "Zur_Id",
                                          {{"Pl_Id", plId},
                                           {"Kom_Id", kom},
                                           {"Tur_Id", turId},
                                           {"Zur_Red_Br", 0},
                                           {"Zur_Br_Dok", s("PS")},
                                           {"Zur_Delovodni_Broj", QString()},
                                           {"Zur_Datum", D},
                                           {"Zur_Valuta", D},
                                           {"Zur_Datum_Knjizenja", D},
                                           {"Zur_Datum_Prijema", D},
                                           {"Zur_Datum_PDV", D},
                                           {"Zur_Br_Izj", QString()},
                                           {"Zur_Vrednost", potrazuje},
                                           {"Zur_Porez", 0.0},
                                           {"Zur_Rabat", 0.0},
                                           {"Zur_Zav_Tr", 0.0},
                                           {"Zur_Kurs", 1.0},
                                           {"Zur_Napomena", s("PS")},
                                           {"Zur_Proknjizeno", 0},
                                           {"Zur_PDV", 0},
                                           {"Zur_Ino", 0},
                                           {"Zur_Rbr_Kalk", 0}});
        if (stavka) {
            // One opening statement per firm holds the lines of all partners. MIN gives null when
            // there is none, which toInt turns into 0, and a header is then created; trId is used
            // only in that case.
            int zizId = Sql::skalar(db,
                                    s("SELECT MIN(Ziz_Id) FROM Zag_Izv WHERE Kom_Id = :k AND "
                                      "Ziz_Red_Br = 0"),
                                    {{s("k"), kom}})
                            .toInt();
            if (zizId <= 0)
                zizId = dodajRedKarticePLStanje(db, "Zag_Izv", "Ziz_Id",
                                                {{"Kom_Id", kom},
                                                 {"Tr_Id", trId},
                                                 {"Ziz_Red_Br", 0},
                                                 {"Ziz_Br_Dok", s("PS")},
                                                 {"Ziz_Datum", D},
                                                 {"Ziz_Napomena", s("PS")},
                                                 {"Ziz_Devizni", 0},
                                                 {"Ziz_Gradjevinski", 0},
                                                 {"Ziz_Kurs", 1.0}});
            // Only the amounts that belong on a statement go in: for a customer with debit 500 and
            // credit 50 the line carries Siz_Potrazuje 50 and Siz_Duguje 0, while the 500 goes to
            // Zi_Rac below.
            siz = dodajRedKarticePLStanje(db, "Stv_Izv", "Siz_Id",
                                          {{"Ziz_Id", zizId},
                                           {"Pl_Id", plId},
                                           {"Siz_Duguje", dobavljac ? duguje : 0.0},
                                           {"Siz_Potrazuje", kupac ? potrazuje : 0.0},
                                           {"Siz_Napomena", s("PS")}});
        }
        if (izlazni)
            zir = dodajRedKarticePLStanje(db, "Zi_Rac", "Zir_Id",
                                          {{"Kom_Id", kom},
                                           {"Pl_Id", plId},
                                           {"Npl_Id", 1},
                                           {"Zir_Red_Br", 0},
                                           {"Zir_Br_Dok", s("PS")},
                                           {"Zir_Datum", D},
                                           {"Zir_Valuta", D},
                                           {"Zir_Vrednost", duguje},
                                           {"Zir_Ima_Porez", 0},
                                           {"Zir_Porez", 0.0},
                                           {"Zir_Kurs", 1.0},
                                           {"Zir_Napomena", QString()},
                                           {"Zir_Storno", 0},
                                           {"Zir_Ino", 0},
                                           {"Zir_Poklon", 0}});
        // The keys are handed out only after this succeeds, so the caller never receives the key
        // of a row that was not confirmed.
        t.Potvrdi();
        zurId = zur;
        zirId = zir;
        sizId = siz;
        return true;
    } catch (const Greska& g) {
        // Handled apart from other exceptions so that the message carries the error's own
        // description, such as the missing start date or invoice type.
        Poruke::PrikaziGresku(naslov, s("Po~etno stanje nije upisano."), g.opis());
        return false;
    } catch (const std::exception& e) {
        Poruke::PrikaziGresku(naslov, s("Po~etno stanje nije upisano."),
                              QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace zorel
