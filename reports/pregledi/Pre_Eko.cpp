/*
 * Lists articles with their quantities for a period and, for the current article, its figures by
 * day. Lista() and Stavke() each run a query of roba_, then copy its result into a record set with
 * a fixed set of fields, adding an ordinal or a day number. Stavke() depends on the row that is
 * current in the upper grid, so it has a meaning after Lista() has been shown. Labele() and
 * NaslovJednog() supply the words for the prints from the same dtOd and dtDo that the queries use.
 */
#include "reports/pregledi/Pre_Eko.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "ui/report/modStampa.h"

#include <QMenu>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// Lista() passes its values by position, so this order and the one in its dodajRed() call have to
// change together.
const QVector<PoljeDefinicija>& poljaEko() {
    static const QVector<PoljeDefinicija> p{
        {s("Rob_ID"), AdoTip::adInteger, 4},      {s("Red_Br"), AdoTip::adInteger, 4},
        {s("Rob_Sifra"), AdoTip::adVarWChar, 10}, {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
        {s("Jm_Oznaka"), AdoTip::adVarWChar, 15}, {s("Rob_Masa"), AdoTip::adDouble, 8},
        {s("Kolicina_Jm"), AdoTip::adDouble, 8},  {s("Kolicina_t"), AdoTip::adDouble, 8}};
    return p;
}

// The order matches dodajRed() in Stavke(), not the grid: the grid puts Datum first and
// Proizvedeno before Uvezeno, and finds its columns by name.
const QVector<PoljeDefinicija>& poljaDana() {
    static const QVector<PoljeDefinicija> p{
        {s("Red_Br"), AdoTip::adInteger, 4},  {s("Datum"), AdoTip::adDate, 8},
        {s("Uvezeno"), AdoTip::adDouble, 8},  {s("Proizvedeno"), AdoTip::adDouble, 8},
        {s("Izvezeno"), AdoTip::adDouble, 8}, {s("Ukupno"), AdoTip::adDouble, 8}};
    return p;
}

Registar::Opis opisEko() {
    namespace Poravnanje = modRs::Poravnanje;
    Registar::Opis o{
        .ime = s("Pre_Eko"),
        .naslov = s("Eko takse"),
        .kolone = {{"Red_Br", "Rbr", 705, true, Poravnanje::Centar},
                   {"Rob_Naziv", "Proizvod", 6195, true, Poravnanje::Levo},
                   {"Jm_Oznaka", "JM", 645, true, Poravnanje::Centar},
                   {"Rob_Masa", "Jedini~na masa (kg)", 945, true, Poravnanje::Desno, "##,##0.00"},
                   {"Kolicina_JM", "Koli~ina (jm)", 1335, true, Poravnanje::Desno, "##,##0.00"},
                   {"Kolicina_t", "Koli~ina (kg)", 1290, true, Poravnanje::Desno, "##,##0.00"}},
        .filteri = {s("Rob_Naziv")},
        .sume = s("Kolicina_JM,Kolicina_t"),
        .naslovStampe = s("Podaci o koli~inama plasti~nih kesa koje su stavljene na tr`i{te "
                          "Republike Srbije"),
        .dugmad = EkranListe::dugmad(true),
        .stavke = true,
        .koloneStavki =
            {{"Datum", "Datum", 1200, true, Poravnanje::Opste, "dd.MM.yyyy"},
             {"Red_Br", "Dan", 600},
             {"Proizvedeno", "Proizvedena koli~ina", 1500, true, Poravnanje::Desno, "##,##0.00"},
             {"Uvezeno", "Uvezena koli~ina", 1500, true, Poravnanje::Desno, "##,##0.00"},
             {"Izvezeno", "Izvezena koli~ina", 1500, true, Poravnanje::Desno, "##,##0.00"},
             {"Ukupno", "Ukupno stavljeno na tr`i{te", 1800, true, Poravnanje::Desno, "##,##0.00"}},
    };
    // Every box empty: the rows with a name; the frame closed: every row.
    o.sviPrazni = modRs::Uslov{.polje = s("Rob_Naziv"), .vrsta = modRs::Uslov::Vrsta::Neprazan};
    o.natpisStavki = s("Stavke (roba)");
    o.sumeStavki = s("Uvezeno,Proizvedeno,Izvezeno");
    o.stavkeBezRedaOstaju = true;
    return o;
}

EkranListe::Porodica porodicaEko() {
    using P = EkranListe::Porodica;
    // The selection is a plain period, which gives the dtOd and dtDo read below. The two print
    // entries stand for the whole list and for the current article with its days.
    return {.selekcija = P::Selekcija::Period,
            .stavkeBezOsvezavanja = true,
            .stampa = {{"Lista", "1. Lista", P::Radnja::Lista},
                       {"Jedan", "2. Pojedinacno", P::Radnja::Jedan}}};
}

}  // namespace

Pre_Eko::Pre_Eko(QWidget* parent) : EkranListe(opisEko(), porodicaEko(), parent) {
    // Only the exits act; "Izmena " and "Brisanje" reach change and delete, which do nothing.
    QMenu* m = meniNaTraci("mnuRacun", "Eko takse..");
    stavkaMenija(m, "mnuNova", "Nova");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisanje", "Brisi");
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku");
    QMenu* st = m->addMenu(s("Stampa"));
    // The name goes on menuAction(), the action that stands for the submenu in its parent menu,
    // and not on the QMenu itself.
    st->menuAction()->setObjectName(s("mnuStampa"));
    postaviPravo(st, PravoKomande::Stampa);
    stavkaMenija(st, "mnuLista", "Liste");
    stavkaMenija(st, "mnuJedan", "Pojedinacno");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* iz = meniNaTraci("mnuIzvestaji", "Izvestaji");
    stavkaMenija(iz, "mnuKarticaRobe", "Kartica robe");
    izlazNaTraci();
}

RecordSet Pre_Eko::Lista() {
    roba_.NapuniEkoZ(dtOd, dtDo);
    // The set has its fields from the start, so a closed query result still gives a list with the
    // right columns and no rows.
    RecordSet z = RecordSet::napravi(poljaEko());
    RecordSet rs = roba_.rsEkoZ;
    if (rs.IsOpen()) {
        // Raised before use, so the ordinals start at 1 and follow the order of the query.
        int rbr = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            z.dodajRed(
                {rs.value(s("Rob_Id")), ++rbr, DajTekstPolja(rs.value(s("Rob_Sifra"))),
                 DajTekstPolja(rs.value(s("Rob_Naziv"))), DajTekstPolja(rs.value(s("Jm_Oznaka"))),
                 DajBrojPolja(rs.value(s("Rob_Masa"))), DajBrojPolja(rs.value(s("Kolicina_Jm"))),
                 DajBrojPolja(rs.value(s("Kolicina_t")))});
    }
    z.zavrsiUcitavanje();
    return z;
}

RecordSet Pre_Eko::Stavke() {
    // The article comes from the current row above and the period is the one of the main list.
    // Rob_ID is carried in those rows for this purpose, though no column shows it.
    roba_.NapuniEkoS(vrednost(s("Rob_ID")).toInt(), dtOd, dtDo);
    RecordSet d = RecordSet::napravi(poljaDana());
    RecordSet rs = roba_.rsEkoS;
    if (rs.IsOpen())
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QDateTime datum = modStandardneFunkcije::DajDatumPolja(rs.value(s("Datum")));
            // The "Dan" column is the day of the month and not a running number: 17.03.2024 gives
            // 17, and days without a row leave gaps. In a period longer than a month the same
            // number can come up again, which is why the full date stands beside it.
            d.dodajRed({datum.date().day(), datum, DajBrojPolja(rs.value(s("Uvezeno"))),
                        DajBrojPolja(rs.value(s("Proizvedeno"))),
                        DajBrojPolja(rs.value(s("Izvezeno"))),
                        DajBrojPolja(rs.value(s("Ukupno")))});
        }
    d.zavrsiUcitavanje();
    return d;
}

RecordSet Pre_Eko::Labele() {
    RecordSet l = modStampa::NoviRsLabele();
    // A date in 1900 or earlier is treated as not set, like an invalid one.
    const bool od = dtOd.isValid() && dtOd.date().year() > 1900;
    const bool do_ = dtDo.isValid() && dtDo.date().year() > 1900;
    // With neither date set the label set stays empty, and no period row is added.
    if (od || do_) {
        QString t;
        if (od) t += s(" Od: ") + dtOd.date().toString(s("dd.MM.yyyy"));
        if (do_) t += s("  Do: ") + dtDo.date().toString(s("dd.MM.yyyy"));
        // Trimming removes the blanks that lead the first part. Both dates give "Od: 01.01.2024
        // Do: 31.01.2024", the end date alone gives "Do: 31.01.2024".
        l.dodajRed({4, s("Za razdoblje:"), t.trimmed()});
    }
    l.zavrsiUcitavanje();
    return l;
}

// The title for one article's print carries the period in words, ending for example in "za period
// od 01.01.2024 do 31.01.2024".
QString Pre_Eko::NaslovJednog() {
    return s("Dnevna evidencija o proizvodnji, uvozu i izvozu plasti~nih kesa za period od ") +
           dtOd.date().toString(s("dd.MM.yyyy")) + s(" do ") +
           dtDo.date().toString(s("dd.MM.yyyy"));
}

}  // namespace zorel
