/*
 * Lists sellers with their sales, returns, earnings and payment figures for a chosen period, and
 * below them the invoices of the current seller. The user first picks the period and domestic or
 * foreign invoices; these choices are kept in the window and go into each query, so list, invoices
 * and group report cover the same data. One clsPrihodi object runs the queries, and their results
 * are copied into sets with fixed fields before the generic list screen shows them. The remaining
 * methods adapt that screen's status text, labels, totals, export and printing.
 */
#include "reports/pregledi/Pre_Prodavci.h"

#include "core/Izbori.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "reports/pregledi/rptProdavciPoKupcima.h"
#include "sales/knjiga/clsPrihodi.h"
#include "ui/forma/GridKolone.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QMenu>

namespace zorel {
namespace {

using forma::PoljeKopije;
using namespace AdoTip;

// Fields of the seller list with type and size. The names must match both the query's result and
// the grid columns in opisProdavaca.
const PoljeKopije kPoljaProdavaca[] = {
    {"Fl_Id", adInteger, 4},
    {"Prodavac", adVarWChar, 150},
    {"Nabavna_Vrednost", adDouble, 8},
    {"Promet", adDouble, 8},
    {"Povrat", adDouble, 8},
    {"Zarada", adDouble, 8},
    {"Placeno_Po_Racunima", adDouble, 8},
    {"Ukupno_Placeno", adDouble, 8},
    {"Broj_Racuna", adInteger, 4},
    {"Broj_Neplacenih_Racuna", adInteger, 4},
    {"Broj_Kupaca", adInteger, 4},
    {"Prosecna_Brzina_Naplate", adInteger, 4},
    {"Rabat", adDouble, 8},
};
const PoljeKopije kPoljaRacuna[] = {
    {"Kupac", adVarWChar, 250},        {"Zir_Datum", adDate, 8}, {"Zir_Br_Dok", adVarWChar, 15},
    {"Nabavna_Vrednost", adDouble, 8}, {"RuC", adDouble, 8},     {"Zir_Vrednost", adDouble, 8},
};

// Shared layout for numeric columns: visible, right aligned, two decimals and thousands grouped,
// so 1234.5 is meant to show as 1,234.50.
modRs::KolonaGrida iznos(const char* polje, const char* naslov, int sirina) {
    return {s(polje), QLatin1String(naslov),    sirina,
            true,     modRs::Poravnanje::Desno, s("##,##0.00")};
}

Registar::Opis opisProdavaca() {
    // Fl_Id is a hidden column of zero width, but it can't be dropped: Stavke reads it from the
    // current row to find the seller's invoices.
    Registar::Opis o{
        .ime = s("Pre_Prodavci"),
        .naslov = s("Prodavci"),
        .kolone = {{s("Fl_Id"), s("Fl_Id"), 0, false},
                   {s("Prodavac"), s("Prodavac"), 1725, true, modRs::Poravnanje::Levo},
                   iznos("Nabavna_Vrednost", "Nabavna vrednost", 1035),
                   iznos("Promet", "Promet (bez poreza)", 1050),
                   iznos("Povrat", "Povrat (prod vred bez PDV)", 945),
                   iznos("Zarada", "Zarada", 945),
                   iznos("Placeno_Po_Racunima", "Pla}eno po ra~unima", 1050),
                   iznos("Ukupno_Placeno", "Ukupno pla}eno", 1080),
                   iznos("Broj_Racuna", "Broj  ra~una", 645),
                   iznos("Broj_Neplacenih_Racuna", "Broj nepla}enih ra~una", 975),
                   iznos("Broj_Kupaca", "Broj kupaca", 690),
                   iznos("Prosecna_Brzina_Naplate", "Prose~na brzina naplate (d)", 825),
                   iznos("Rabat", "Rabat", 1035)},
        .filteri = {s("Prodavac")},
        // "Sum" totals the list print's fields.
        .sume = s("Promet,Placeno_Po_Racunima,Ukupno_Placeno,Broj_Racuna"),
        .naslovExcela = s("Prodavci"),
        .naslovStampe = s("Prodavci"),
        .dugmad = EkranListe::dugmad(true),
        .stavke = true,
        .koloneStavki = {{s("Zir_Br_Dok"), s("Broj ra~una"), 1245, true, modRs::Poravnanje::Centar},
                         {s("Zir_Datum"), s("Datum"), 1320, true, modRs::Poravnanje::Centar,
                          s("dd.MM.yyyy")},
                         {s("Kupac"), s("Kupac"), 4365, true, modRs::Poravnanje::Levo},
                         iznos("Nabavna_Vrednost", "Nabavna vrednost", 1710),
                         iznos("RuC", "RuC", 1710),
                         iznos("Zir_Vrednost", "Prodajna vrednost bez PDV", 1710)},
    };
    o.sortZaglavlja = false;
    o.sortStavki = false;
    o.tasteriKomandi = false;
    o.osnovaZaglavlja = 650;
    o.osnovaStavki = 600;
    o.marginaStavki = 450;
    return o;
}

EkranListe::Porodica porodicaProdavaca() {
    using P = EkranListe::Porodica;
    // Declares that the screen has its own selection, supplied by IzaberiSopstveno, and the three
    // print choices: the list, a single seller and the group report.
    return {.selekcija = P::Selekcija::Sopstvena,
            .stampa = {{"tlbLista", "1. Lista", P::Radnja::Lista},
                       {"tlbPojedinacno", "2. Pojedinacno", P::Radnja::Jedan},
                       {"tlbGrupno", "3. Grupno", P::Radnja::Grupno}}};
}

QString danProdavaca(const QDateTime& d) {
    return d.isValid() ? d.toString(s("dd.MM.yyyy")) : QString();
}

}  // namespace

Pre_Prodavci::Pre_Prodavci(QWidget* parent)
    : EkranListe(opisProdavaca(), porodicaProdavaca(), parent) {
    setWindowTitle(s("Prodavci"));
    QMenu* m = meniNaTraci("mnuProdavci", "Prodavci..");
    stavkaMenija(
        m, "mnuDodaj", "Dodaj", [] {}, PravoKomande::Dodaj);
    stavkaMenija(
        m, "mnuIzmena", "Izmena ", [] {}, PravoKomande::Izmeni);
    stavkaMenija(
        m, "mnuBrisi", "Brisanje", [] {}, PravoKomande::Brisi);
    m->addSeparator();
    QMenu* izvoz = m->addMenu(s("Izvoz"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    // The submenu is added directly to the menu, not through stavkaMenija, so its right has to be
    // set separately.
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    m->addSeparator();
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { StampajListu(); }, PravoKomande::Stampa);
    m->addSeparator();
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

// Defined here, where clsPrihodi is a complete type, as destroying the object held by prihodi_
// requires.
Pre_Prodavci::~Pre_Prodavci() = default;

// Created on first use and then kept. Lista and Grupno both read their result from its rsLista, so
// each must take a copy right after its own query.
clsPrihodi& Pre_Prodavci::prihodi() {
    if (!prihodi_) prihodi_ = std::make_unique<clsPrihodi>();
    return *prihodi_;
}

// Asks for the period, then for the kind of invoices. Cancelling the first dialog returns false
// with the old period and kind untouched; closing the second doesn't cancel, it only leaves the
// default.
bool Pre_Prodavci::IzaberiSopstveno() {
    izbori::Dana d;
    d.dtOd = dtOd;
    d.dtDo = dtDo;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return false;
    dtOd = d.dtOd;
    dtDo = d.dtDo;
    blnIno = false;
    // The options object is reached by reference and outlives this call, so each field used by the
    // dialog is set again, including the unused names, which would otherwise keep texts from an
    // earlier caller.
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 2;
    o.strNaziv1 = s("Doma}i ra~uni");
    o.strNaziv2 = s("Inostrani ra~uni");
    o.strNaziv3 = o.strNaziv4 = o.strNaziv5 = QString();
    // Reset before the dialog so that closing it leaves 0. Then 0 and 1 both mean domestic and
    // only 2 means foreign.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    blnIno = o.lngOpcija == 2;  // closed without a choice: domestic
    return true;
}

RecordSet Pre_Prodavci::Lista() {
    prihodi().IzlistajStanjeProdavaca(dtOd, dtDo, blnIno);
    return forma::prepisi(prihodi().rsLista, kPoljaProdavaca);
}

RecordSet Pre_Prodavci::Stavke() {
    // An empty list has no current row to read, so 0 is passed as the seller and the query still
    // runs, giving a set with the usual fields.
    const int flId = brojRedova() > 0 ? vrednost(s("Fl_Id")).toInt() : 0;
    prihodi().IzlistajRacunePoProdavacu(flId, dtOd, dtDo, blnIno);
    return forma::prepisi(prihodi().rsRacuni, kPoljaRacuna);
}

void Pre_Prodavci::PosleUcitavanja() {
    // Must be set before the refresh below, which is to show the period once in place of the row
    // position.
    periodUStatusu_ = true;
    OsveziPoziciju();
}

QString Pre_Prodavci::TekstPozicije() const {
    if (periodUStatusu_) {
        // Cleared by the very call that reads it, although the method is const, so the period text
        // is returned once for each load.
        periodUStatusu_ = false;  // the next move shows the position
        return s("Od: ") + danProdavaca(dtOd) + s(", do: ") + danProdavaca(dtDo);
    }
    return EkranListe::TekstPozicije();
}

// Adds the period line only while Stampaj is running; at other times the set is finished empty.
// Each bound is tested by itself, so a period with only a start gives just the "Od:" part.
RecordSet Pre_Prodavci::Labele() {
    RecordSet l = modStampa::NoviRsLabele();
    if (uStampi_ && (dtOd.isValid() || dtDo.isValid())) {
        QString t;
        if (dtOd.isValid()) t += s("Od: ") + danProdavaca(dtOd);
        if (dtDo.isValid()) t += s("  Do: ") + danProdavaca(dtDo);
        l.dodajRed({4, s("Za razdoblje:"), t});
    }
    l.zavrsiUcitavanje();
    return l;
}

void Pre_Prodavci::Stampaj() {
    // The flag is raised only around the base call, which lets Labele tell this printing from
    // other uses of the labels.
    uStampi_ = true;
    EkranListe::Stampaj();
    uStampi_ = false;
}

QString Pre_Prodavci::NaslovJednog() {
    return s("Ra~uni po prodavcu ") + vrednost(s("Prodavac")).toString();
}

void Pre_Prodavci::Sume() {
    // With no rows there is nothing to total, and the position is left alone; otherwise Prvi
    // follows the totals, as it does after the export and the group report.
    if (brojRedova() == 0) return;
    EkranListe::Sume();
    Prvi();
}

void Pre_Prodavci::UExcel() {
    if (brojRedova() == 0) return;
    EkranListe::UExcel();
    Prvi();
}

// Prints all sellers of the period by their buyers. It uses the period and kind chosen at the last
// selection and doesn't ask again; an unopened or empty list ends it without a message.
void Pre_Prodavci::Grupno() {
    if (!rsZ().IsOpen() || brojRedova() == 0) return;
    prihodi().IzlistajProdavaceZaGrupniIzvestaj(dtOd, dtDo, blnIno);
    // Copied so that the report owns its rows and doesn't depend on what a later query puts in
    // rsLista.
    const RecordSet redovi = modRs::KopirajRsUYu(prihodi().rsLista);
    const Sesija& ses = sesija();
    // Serbian in Latin script is passed as -1 and any other language by its session id;
    // upper-casing makes the comparison ignore case.
    const int jzId = ses.strJezik.toUpper() == QLatin1String("SRPSKI_LATINICA") ? -1 : ses.lngJzId;
    const auto model = rptProdavciPoKupcima::Slozi(
        redovi, dtOd.toString(s("dd.MM.yyyy")) + s(" - ") + dtDo.toString(s("dd.MM.yyyy")), jzId);
    // The report is already built, so both answers output the same pages: yes opens the preview,
    // anything else prints at once on the current printer.
    if (modOpsti::PrikaziPoruku(3, 3, s("Prodavci"), s("@elite li da vidite izgled pre {tampe")) ==
        modOpsti::IzlazDa)
        Izv_Opsti::PrikaziIzvestaj(model, modStampa::TrenutniStampac());
    else
        modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac());
    Prvi();
}

}  // namespace zorel
