/*
 * Runs the register of offers: a grid of headers, a grid with the current offer's lines, and the
 * commands on both. Lista and Stavke copy what cls_ reads into in-memory sets for the two grids,
 * and the offer and line dialogs hand back only keys. After a change the header row is read again
 * through procitaj and the lines through ucitajStavke, so the whole list need not be loaded;
 * Selekcija does reload it, since it changes the fields Lista filters by. Printing and exporting
 * the list use the rows the grid shows.
 */
#include "sales/ponude/F_Ponuda_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/ponude/F_Ponuda_Det.h"
#include "sales/ponude/F_Ponuda_Sel.h"
#include "sales/ponude/F_Ponuda_Stavka_Det.h"
#include "sales/ponude/Ponuda.h"
#include "sales/ponude/StampaPonude.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPonudaLista = QStringLiteral("Ponuda");

// The columns of a header row as the grid holds it. Lista and procitaj both fill it through
// dodajZaglavljePonude, so a single row read again fits into the loaded list; the order here must
// match the order of the values there.
RecordSet noviSkupPonuda() {
    return RecordSet::napravi({{s("Zipn_ID"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Zipn_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zipn_Br_Dok"), AdoTip::adVarWChar, 20},
                               {s("Zipn_Datum"), AdoTip::adDate, 8},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Pl_Adresa"), AdoTip::adVarWChar, 150},
                               {s("Akviziter"), AdoTip::adVarWChar, 150},
                               {s("Zipn_Vrednost"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Vrednost_Sa_PDV"), AdoTip::adDouble, 8},
                               {s("Zipn_Odobrena"), AdoTip::adBoolean, 1},
                               {s("Zipn_Odbijena"), AdoTip::adBoolean, 1}});
}

// Copies one header read by clsPonuda into the grid's columns, by position. The source field
// Vrednost lands in Zipn_Vrednost, the name the totals use, and the two flags become -1 or 0.
void dodajZaglavljePonude(const RecordSet& iz, RecordSet& u) {
    const auto logicko = [&](const char* p) {
        return DajLogickoPolja(iz.value(QLatin1String(p))) ? -1 : 0;
    };
    u.dodajRed({iz.value(s("Zipn_Id")), iz.value(s("Pl_Id")), iz.value(s("Zipn_Red_Br")),
                DajTekstPolja(iz.value(s("Zipn_Br_Dok"))), iz.value(s("Zipn_Datum")),
                DajTekstPolja(iz.value(s("Pl_Naziv"))), DajTekstPolja(iz.value(s("Pl_Adresa"))),
                DajTekstPolja(iz.value(s("Akviziter"))), DajBrojPolja(iz.value(s("Vrednost"))),
                DajBrojPolja(iz.value(s("Porez"))), DajBrojPolja(iz.value(s("Vrednost_Sa_PDV"))),
                logicko("Zipn_Odobrena"), logicko("Zipn_Odbijena")});
}

// The price with five decimals under "PELIKA".
modRs::KoloneGrida koloneStavkiPonude() {
    modRs::KoloneGrida k = forma::koloneDokumenta(dokument::opisi(kStavkaPonude));
    if (sesija().strTipIR == QLatin1String("PELIKA"))
        for (modRs::KolonaGrida& c : k)
            if (c.polje.compare(QLatin1String("Sipn_Cena"), Qt::CaseInsensitive) == 0)
                c.format = s("##,##0.00000");
    return k;
}

}  // namespace

// The base gets this description, and the body then adds what is particular to offers: the year's
// selection, the line buttons and the menus. The names in .sume are columns of noviSkupPonuda, so
// a rename there has to be repeated here.
F_Ponuda_Lista::F_Ponuda_Lista(QWidget* parent)
    : Registar({.ime = s("F_Ponuda_Lista"),
                .naslov = kNaslovPonudaLista,
                .kolone = forma::koloneDokumenta(dokument::opisi(kPonuda)),
                .filteri = {s("Zipn_BR_DOK"), s("PL_NAZIV"), s("Akviziter")},
                .bezPraznog = s("Pl_Naziv"),
                .bezPraznogPosleSkrivanja = true,
                .sume = s("Zipn_Vrednost,Porez,Vrednost_Sa_PDV"),
                .naslovExcela = s("Lista Ponuda"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneStavkiPonude(),
                .udeoZaglavlja = 2.1},
               parent) {
    // The register opens on the whole current year, both end days included: in 2026 that is
    // 01.01.2026 to 31.12.2026. Lista treats an invalid date as no bound.
    const QDate danas = Sat::danas();
    datOd = QDate(danas.year(), 1, 1);
    datDo = QDate(danas.year(), 12, 31);
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    cmdDodajStavku = StavkeRegistra::dugme(frm, "cmdDodajStavku", "Dodaj");
    cmdIzmeniStavku = StavkeRegistra::dugme(frm, "cmdIzmeniStavku", "Izmeni");
    cmdBrisiStavku = StavkeRegistra::dugme(frm, "cmdBrisiStavku", "Bri{i");
    postaviKomandeStavki({[this] { Selekcija(); },
                          [this] { DodajStavku(); },
                          {cmdDodajStavku, cmdIzmeniStavku, cmdBrisiStavku}});
    connect(cmdDodajStavku, &QPushButton::clicked, this,
            [this] { RadnjaKorisnika(opis().ime, s("DodajStavku"), [this] { DodajStavku(); }); });
    connect(cmdIzmeniStavku, &QPushButton::clicked, this,
            [this] { RadnjaKorisnika(opis().ime, s("IzmeniStavku"), [this] { IzmeniStavku(); }); });
    connect(cmdBrisiStavku, &QPushButton::clicked, this,
            [this] { RadnjaKorisnika(opis().ime, s("BrisiStavku"), [this] { BrisiStavku(); }); });
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, &F_Ponuda_Lista::PrikaziStavke);
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_Ponuda_Lista::Selekcija);
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    if (auto* u = qobject_cast<UrednikCelija*>(gridStavki()->itemDelegate()))
        connect(u, &UrednikCelija::odbijeno, this,
                [] { modOpsti::PrikaziGresku(kNaslovPonudaLista, s("Greska")); });
    napraviMenije();
}

F_Ponuda_Lista::~F_Ponuda_Lista() = default;

void F_Ponuda_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna ponuda", [this] { StampajJednu(); });

    QMenu* m = meniNaTraci("mnuPonuda", "Ponuda..");
    // These four entries give the name of a command from the constructor's .dugmad list, while
    // those with a lambda call the method directly.
    stavkaMenija(m, "mnuNova", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku", [this] { DodajStavku(); });
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku", [this] { BrisiStavku(); });
    stavkaMenija(m, "mnuKopiranje", "Kopiranje ponude", [this] { Kopiraj(); });
    krajMenijaDokumenta(
        m, {"mnuExcelLista", "Lista ", "mnuExcelJedno", "Pojedinacno", "mnuLista", "mnuPojedinacno",
            [this] { IzveziListu(); }, [this] { IzveziJednu(); }, [this] { StampajJednu(); }});

    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuRealizacija", "Realizacija", [this] { Realizacija(); });
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

int F_Ponuda_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(s("Zipn_ID")).toInt();
}

// A reference into the line grid's own model, so a change through it changes what the grid holds.
// The grid must have a model by then.
RecordSet& F_Ponuda_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// Builds the article name shown in a line: "Vijak" with staraSifra "A12" and sifraDob "77" becomes
// "Vijak(A12)[77]", and an empty code adds no brackets. Under KRESIN, in any letter case, the name
// stays plain.
QString F_Ponuda_Lista::NazivRobe(const QString& naziv, const QString& staraSifra,
                                  const QString& sifraDob) {
    if (sesija().strTipIR.compare(QLatin1String("KRESIN"), Qt::CaseInsensitive) == 0) return naziv;
    QString n = naziv;
    if (!staraSifra.isEmpty()) n += s("(") + staraSifra + s(")");
    if (!sifraDob.isEmpty()) n += s("[") + sifraDob + s("]");
    return n;
}

// The firm's offers (of the article, when chosen) that pass the selection.
RecordSet F_Ponuda_Lista::Lista() {
    cls_.Izlistaj(lngRobId);
    RecordSet rs = noviSkupPonuda();
    if (cls_.rsZlista.IsOpen())
        for (RecordSet z = cls_.rsZlista.Clone(); !z.Eof(); z.MoveNext()) {
            if (lngPlId > 0 && z.value(s("Pl_Id")).toInt() != lngPlId) continue;
            // Only the day counts, so an offer dated 31.12.2026 at 15:00 still passes an upper
            // bound of 31.12.2026.
            const QDate d = DajDatumPolja(z.value(s("Zipn_Datum"))).date();
            if (datOd.isValid() && d < datOd) continue;
            if (datDo.isValid() && d > datDo) continue;
            // A flag left off sets no condition. With both on, an offer must carry both marks to
            // stay in the list.
            if (blnOdobrena && !DajLogickoPolja(z.value(s("Zipn_Odobrena")))) continue;
            if (blnOdbijena && !DajLogickoPolja(z.value(s("Zipn_Odbijena")))) continue;
            dodajZaglavljePonude(z, rs);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// The current offer's lines; the rows are as high as the description with the most lines
// needs (255 twips a line).
RecordSet F_Ponuda_Lista::Stavke() {
    // The order of the columns is the order of the values passed to dodajRed below. Sipn_ID is the
    // key by which the other methods find a line, so it must stay in the set.
    RecordSet rs = RecordSet::napravi({{s("Sipn_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_NAZIV"), AdoTip::adVarWChar, 314},
                                       {s("Sipn_Opis"), AdoTip::adVarWChar, 300},
                                       {s("Sipn_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Sipn_Cena"), AdoTip::adDouble, 8},
                                       {s("Sipn_Rabat"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Porez"), AdoTip::adDouble, 8},
                                       {s("Sipn_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Sipn_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4}});
    // Emptied first, so that a read that doesn't fill it leaves no lines of the previous offer to
    // be copied.
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(tekuciId());
    int redova = 0;
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            const QString opis = DajTekstPolja(l.value(s("Sipn_Opis")));
            // The largest count serves the whole grid: descriptions that break into 1, 3 and 2
            // lines give 3, so rows of 3 * 255 = 765 twips.
            redova = std::max(redova, StavkeRegistra::prelomi(opis));
            rs.dodajRed(
                {l.value(s("Sipn_Red_Br")), DajTekstPolja(l.value(s("Rob_Sifra"))),
                 NazivRobe(DajTekstPolja(l.value(s("Rob_NAZIV"))),
                           DajTekstPolja(l.value(s("Rob_Stara_Sifra"))),
                           DajTekstPolja(l.value(s("Rob_Sifra_Dob")))),
                 opis, DajBrojPolja(l.value(s("Sipn_Kolicina"))),
                 DajTekstPolja(l.value(s("Jm_Oznaka"))), DajBrojPolja(l.value(s("Sipn_Cena"))),
                 DajBrojPolja(l.value(s("Sipn_Rabat"))), DajBrojPolja(l.value(s("Por_Stopa"))),
                 DajBrojPolja(l.value(s("Porez"))), DajBrojPolja(l.value(s("Sipn_Vrednost"))),
                 l.value(s("Sipn_Id")), l.value(s("Rob_Id"))});
        }
    rs.zavrsiUcitavanje();
    StavkeRegistra::visinaRedova(gridStavki(), redova);
    return rs;
}

// Puts the current offer's lines into the grid, with sipnId as the line to return to. Without a
// current offer the grid gets an empty set, so the lines of a removed offer don't stay behind.
void F_Ponuda_Lista::ucitajStavke(int sipnId) {
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? RecordSet() : Stavke(),
                            opis().koloneStavki, "Sipn_ID", sipnId);
}

// Reads one header into a set of one row with the grid's columns. An offer that can't be found
// gives a set that is not open, which IzveziJednu tests for.
RecordSet F_Ponuda_Lista::procitaj(int zipnId) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(zipnId);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return RecordSet();
    cls_.rsZJedno.MoveFirst();
    RecordSet red = noviSkupPonuda();
    dodajZaglavljePonude(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

void F_Ponuda_Lista::osveziRed() {
    if (tekuciRed() < 0) return;
    // The line's key is taken before the reload replaces the rows, so that the same line can be
    // found again afterwards.
    const int sipn = StavkeRegistra::vrednost(gridStavki(), "Sipn_ID").toInt();
    OsveziRed(procitaj(tekuciId()));
    ucitajStavke(sipn);
}

// Shown whether or not it passes the selection; a text filter that hides it gives way.
void F_Ponuda_Lista::dodajNovu(int zipnId) {
    if (zipnId <= 0) return;
    DodajRed(procitaj(zipnId));
    // No rows right after an add, with the filter shown, means the filter hides the new offer too.
    // A filter that still leaves some rows is kept.
    if (brojRedova() == 0 && filterPrikazan()) {
        PrikaziFilter(false);
        Zadnji();
    }
    ucitajStavke();
}

// The dialog stays open after the first save, so the key comes back even if the user then cancels
// it on the pictures tab.
void F_Ponuda_Lista::Dodaj() { dodajNovu(F_Ponuda_Det::Prikazi(2, 0, this)); }

void F_Ponuda_Lista::Izmeni() {
    if (tekuciId() <= 0) return;
    F_Ponuda_Det::Prikazi(1, tekuciId(), this);
    osveziRed();
}

void F_Ponuda_Lista::Vidi() {
    if (tekuciId() > 0) F_Ponuda_Det::Prikazi(0, tekuciId(), this);
}

void F_Ponuda_Lista::Brisi() {
    if (tekuciId() <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPonudaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The stored offer goes first and the grid row only once that succeeded, so a failed delete
    // leaves the grid as it was. ucitajStavke then shows the lines of whichever offer has become
    // current.
    if (!cls_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovPonudaLista, s("Neuspe{no brisanje"));
    UkloniRed();
    ucitajStavke();
}

void F_Ponuda_Lista::Selekcija() {
    // The dialog works on copies of the selection, taken back only when blnSelektovati is set;
    // closing it otherwise leaves both the list and the selection untouched.
    F_Ponuda_Sel f(this);
    // The dialog uses QDateTime while the register keeps days: a day goes over as its midnight,
    // and an invalid date stays invalid, meaning no bound.
    f.dtOd = datOd.isValid() ? QDateTime(datOd, QTime(0, 0)) : QDateTime();
    f.dtDo = datDo.isValid() ? QDateTime(datDo, QTime(0, 0)) : QDateTime();
    f.lngPlId = lngPlId;
    f.strPL = strPL;
    f.lngRobId = lngRobId;
    f.strRoba = strRoba;
    f.blnOdobrena = blnOdobrena;
    f.blnOdbijena = blnOdbijena;
    Modalno::PrikaziModalno(&f);
    if (!f.blnSelektovati) return;
    datOd = f.dtOd.isValid() ? f.dtOd.date() : QDate();
    datDo = f.dtDo.isValid() ? f.dtDo.date() : QDate();
    lngPlId = f.lngPlId;
    strPL = f.strPL;
    lngRobId = f.lngRobId;
    strRoba = f.strRoba;
    blnOdobrena = f.blnOdobrena;
    blnOdbijena = f.blnOdbijena;
    Ucitaj();
    ucitajStavke();
}

void F_Ponuda_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    const int sipn = F_Ponuda_Stavka_Det::Prikazi(2, id, 0, this);
    if (sipn <= 0) return;
    // The header row is read again as well, since its value, tax and total may have changed with
    // the new line.
    OsveziRed(procitaj(id));
    ucitajStavke(sipn);
}

void F_Ponuda_Lista::IzmeniStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0 || tekuciRed() < 0) return;
    const int sipn = StavkeRegistra::vrednost(gridStavki(), "Sipn_ID").toInt();
    F_Ponuda_Stavka_Det::Prikazi(1, tekuciId(), sipn, this);
    osveziRed();
}

void F_Ponuda_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0 || tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPonudaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(StavkeRegistra::vrednost(gridStavki(), "Sipn_ID").toInt()))
        return modOpsti::PrikaziGresku(kNaslovPonudaLista, s("Neuspe{no brisanje"));
    OsveziRed(procitaj(tekuciId()));
    ucitajStavke();
}

// Every column as it stands (date, buyer, both flags) but the key, the ordinal and the number,
// the next free ones.
void F_Ponuda_Lista::Kopiraj() {
    if (tekuciId() <= 0) return;
    // An exception from clsPonuda::Kopiraj is reported under the form's name and ends the command
    // before the list is touched.
    int novi = 0;
    try {
        novi = clsPonuda::Kopiraj(tekuciId());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("Kopiraj"));
        return;
    }
    dodajNovu(novi);
    if (tekuciRed() >= 0) Izmeni();
}

void F_Ponuda_Lista::Realizacija() { modMetod::OtvoriFormu(s("Pre_Ponude"), false); }

// The stock card of the line's article at the firm's own location.
void F_Ponuda_Lista::KarticaRobe() {
    if (tekuciRed() >= 0)
        StavkeRegistra::KarticaRobe(gridStavki(), "Rob_ID", sesija().lngZlgIdNasLager);
}

void F_Ponuda_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    ucitajStavke();
}

RecordSet F_Ponuda_Lista::linijeFiltera() const {
    // strPL is passed only with a chosen partner, so a name left from an earlier selection isn't
    // printed. These lines tell of the partner and the dates, not of the article or the flags.
    return modStampa::LinijeSelekcije(s("Kupac:"), lngPlId > 0 ? strPL : QString(), datOd, datDo);
}

void F_Ponuda_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows come from the grid as shown, so a text filter narrows the printout too; opis().sume
    // names the columns to total.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Lista Ponuda"), linijeFiltera(), opis().sume);
    Prvi();
}

void F_Ponuda_Lista::IzveziListu() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          opis().naslovExcela, linijeFiltera());
    Prvi();
}

// The ordinal goes into the title and stays out of the description lines.
void F_Ponuda_Lista::IzveziJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    const QString naslov = s("Ponuda br. ") + DajTekstPolja(vrednost(s("Zipn_Red_Br")));
    // A fresh one-row set, not the grid's own, so that blanking the ordinal below touches neither
    // the register nor the stored offer.
    RecordSet z = procitaj(id);
    if (!z.IsOpen()) return;
    z.setValue(s("Zipn_Red_Br"), QVariant());
    z.Update();
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    osveziRed();
}

// The offer in the firm's layout over its lines as the grid shows them; then the register
// comes to the front with the first line current.
void F_Ponuda_Lista::StampajJednu() {
    if (tekuciId() <= 0) return;
    // The offer is named by its key, while its lines are passed as the grid shows them, including
    // the article names composed by NazivRobe.
    stampaPonude::Stampaj(tekuciId(), modRs::PrikazaniRedovi(gridStavki()));
    raise();
    activateWindow();
    // The grid may have no model or no rows, and then there is no first line to select.
    if (gridStavki()->model() && gridStavki()->model()->rowCount() > 0) gridStavki()->selectRow(0);
}

}  // namespace zorel
