/*
 * Runs a second register of outgoing invoices by taking the description and commands of F_Ir_Lista
 * and replacing the columns, menus, line handling, storno and prints. Lines are changed through a
 * dialog: the commands pass the current header row to otvoriStavku, which then reloads the header,
 * the lines and the current position. Adding and deleting lines first ask MozeSeMenjati, which
 * refuses an invoice posted to stock. The two prints look up a routine by the session's invoice
 * type and start it through pokreniUslugu. The selection sel_ belongs to this register and is
 * reset by pocetnaSelekcija.
 */
#include "sales/register/F_Ir_Stampa_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/izlazne/F_IR_Stavka_Det.h"
#include "sales/izlazne/F_Nalozi_Po_IR_Izbor.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/admin/jezici/F_Jezici_Izbor.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// kNaslovUsluga serves as the register's title and as the heading of the posted-document error;
// kRacunUsluga heads the messages about deleting a line.
const QString kNaslovUsluga = QStringLiteral("Izlazni racun");
const QString kRacunUsluga = QStringLiteral("Izlazni ra~un");

}  // namespace

// Starts from the description of F_Ir_Lista, so whatever is not assigned here keeps the value of
// the base register. A field added to the base description therefore reaches this register too.
Registar::Opis F_Ir_Stampa_Lista::OpisRegistra() {
    Opis o = F_Ir_Lista::OpisRegistra();
    o.ime = s("F_Ir_Stampa_Lista");
    o.naslov = kNaslovUsluga;
    // The new columns are chosen from those of the base by field name. The base list is both the
    // argument and the target, so it must still be complete when this line runs.
    o.kolone = forma::izabraneKolone(o.kolone, {{"Zir_Red_Br", "Rbr"},
                                                {"Zir_Br_Dok", "Broj- oznaka"},
                                                {"Zlg_Naziv", "Izlazni lager"},
                                                {"Zir_Datum", "Datum", "dd.mm.yyyy"},
                                                {"Zir_Valuta", "Valuta", "dd.mm.yyyy"},
                                                {"Kupac", "Kupac"},
                                                {"Zir_Vrednost", "Vrednost", "##,##0.00"},
                                                {"Zir_Ima_Porez", "Por ez"},
                                                {"Zir_Proknjizeno", "Knj.  rob. "},
                                                {"Zir_Proknjizeno_Fin", "Knj.  fin. "},
                                                {"Otp", "Otp"},
                                                {"Zipr_Red_Br", "Pr ed"}});
    o.filteri = {s("Zir_Br_Dok"), s("Zlg_Naziv"), s("Kupac")};
    // A hidden filter frame shows only invoices with a buyer.
    o.bezPraznog = s("Kupac");
    o.bezPraznogPosleSkrivanja = true;
    // Field names in one comma-separated string; Nabavna_Vrednost and Zir_Porez are totalled
    // although they are not among the columns chosen above.
    o.sume = s("Nabavna_Vrednost,Zir_Vrednost,Zir_Porez");
    o.naslovExcela = modFont::ZaPrikaz(s("Lista izlaznih ra~una"));
    o.koloneStavki =
        forma::izabraneKolone(o.koloneStavki, {{"Sir_Red_Br", "Rbr"},
                                               {"Rob_Naziv", "Proizvod / usluga"},
                                               {"Sir_Opis", "Opis"},
                                               {"Jm_Oznaka", "Jm"},
                                               {"Sir_Kolicina", "Koli~ina", "##,##0.00"},
                                               {"Sir_Cena", "Cena", "##,##0.0000"},
                                               {"Sir_Rabat", "Rab   % "},
                                               {"Por_Stopa", "Stopa   %"},
                                               {"Sir_Porez", "Porez", "##,##0.00"},
                                               {"Sir_Vrednost", "Vrednost", "##,##0.00"},
                                               {"Rasporedjeno", "Nalozi"}});
    // Nothing is typed into the lines; the "Nalozi" cell opens the spreading.
    o.celijeStavki = {{s("Rasporedjeno"), false, true}};
    return o;
}

// OpisRegistra is static, so it can be called here before the base part of the object exists. The
// base builds the toolbar and the lines' frame, which the body then looks up by object name; hence
// the additions come after it.
F_Ir_Stampa_Lista::F_Ir_Stampa_Lista(QWidget* parent) : F_Ir_Lista(OpisRegistra(), false, parent) {
    const std::pair<const char*, const char*> savetnici[] = {{"Dodaj", "Dodaj (F1)"}};
    // An action that is not found is skipped, so the tooltip is optional and its absence does not
    // stop the opening.
    for (const auto& [kljuc, savet] : savetnici)
        if (QAction* a = findChild<QAction*>(s(kljuc))) a->setToolTip(s(savet));
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    // The button must exist before postaviKomandeStavki, which receives the pointer together with
    // the base's add and delete buttons.
    cmdIzmeniStavku = StavkeRegistra::dugme(frm, "cmdIzmeniStavku", "Izmeni");
    postaviKomandeStavki(
        {{}, [this] { DodajNovuStavku(); }, {cmdDodajStavku, cmdIzmeniStavku, cmdBrisiStavku}});
    // The click goes through radnja under a name of its own, like the print entry in the menu, and
    // not directly to IzmeniStavku.
    connect(cmdIzmeniStavku, &QPushButton::clicked, this,
            [this] { radnja("cmdIzmeniStavku_Click", [this] { IzmeniStavku(); }); });
    napraviMenije();
}

F_Ir_Stampa_Lista::~F_Ir_Stampa_Lista() = default;

// Builds the toolbar menus in the order in which they are to appear. An entry is given a handler
// through komanda or a lambda, is given the name of a command, or has just its own key. The keys
// are object names, so renaming one can break a lookup by name.
void F_Ir_Stampa_Lista::napraviMenije() {
    using F = F_Ir_Stampa_Lista;
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista izlaznih racuna",
                 komanda("StampajListuRacuna", &F::StampajListuRacuna));
    // StampajRacun takes a parameter, so a lambda supplies it: this entry always asks for the
    // preview.
    stavkaMenija(stampa, "tlbPDV", "2. Pojedinacna Stampa",
                 [this] { radnja("StampajRacun", [this] { StampajRacun(true); }); });
    stavkaMenija(stampa, "tlbDevizni", "3. Devizni racun",
                 komanda("StampajRacunIno", &F::StampajRacunIno));

    QMenu* racun = meniNaTraci("mnuRacun", "Racun..");
    stavkaMenija(racun, "mnuNova", "Dodaj", "Dodaj");
    stavkaMenija(racun, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(racun, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(racun, "mnuVidi", "Vidi");
    stavkaMenija(racun, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(racun, "mnuBrisiStavku", "Brisi stavku");
    stavkaMenija(racun, "mnuKopiranje", "Kopiranje", komanda("Kopiranje", &F::Kopiranje));
    QMenu* izvoz = racun->addMenu(s("Izvoz podataka"));
    // A submenu made with addMenu does not pass through meniNaTraci, so its right and the object
    // name of its action are set by hand. The same is done for the Excel and print submenus below.
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista", komanda("ExcelLista", &F::ExcelLista));
    stavkaMenija(excel, "mnuExcelJedan", "Pojedinacno", komanda("ExcelJedan", &F::ExcelJedan));
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = racun->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuLista", "Lista izlaznih racuna",
                 komanda("StampajListuRacuna", &F::StampajListuRacuna));
    stavkaMenija(st, "mnuJedan", "Pojedinacna stampa");
    stavkaMenija(st, "mnuStampaSvih", "Stampa svih racuna",
                 komanda("StampaSvihRacuna", &F::StampaSvihRacuna));
    stavkaMenija(racun, "mnuIzlaz1", "Izlaz");

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje", komanda("ProknjiziRacun", &F::ProknjiziRacun));
    // Kept in a member because the entry is needed after the menu has been built; the other
    // entries here are not kept.
    mnuRasknjizi = stavkaMenija(knj, "mnuRasknjizi", "Rasknjizavanje",
                                komanda("RasknjiziRacun", &F::RasknjiziRacun));
    // The entries for financial posting are added by the base to the same menu, so they come after
    // the two for stock.
    meniFinansijskog(knj);

    QMenu* veza = meniNaTraci("mnuVeza", "..Povezani dokumenti..");
    stavkaMenija(veza, "mnuOtpremnice", "Otpremnice po racunu",
                 komanda("Otpremnice", &F::Otpremnice));
    stavkaMenija(veza, "mnuAvansniRacuni", "Avansni racuni",
                 komanda("AvansniRacuni", &F::AvansniRacuni));

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuKopiranjeOdjave", "Kopiranje stavki sa odjave");
    stavkaMenija(alati, "mnuFormIntPri", "Formiranje interne prijemnice");
    stavkaMenija(alati, "mnuFormiranjePrihoda", "Pravljenje prihoda",
                 komanda("FormiranjePrihoda", &F::FormiranjePrihoda));
    stavkaMenija(alati, "mnuPredajnica", "Pravljenje predajnice",
                 komanda("Predajnica", &F::Predajnica));
    stavkaMenija(alati, "mnuFakturisanjeMesecnimDuznicima", "Fakturisanje mesecnim duznicima",
                 komanda("FakturisanjeMesecnimDuznicima", &F::FakturisanjeMesecnimDuznicima));
    stavkaMenija(alati, "mnuKopiranjeZaDrugogKomitenta", "Kopiranje za drugog komitenta",
                 komanda("KopiranjeZaDrugogKomitenta", &F::KopiranjeZaDrugogKomitenta));

    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera",
                 komanda("KarticaPartnera", &F::KarticaPartnera));
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", komanda("KarticaRobe", &F::KarticaRobe));
    stavkaMenija(izv, "mnuKupacDetaljno", "Detaljni podaci o kupcu",
                 komanda("KupacDetaljno", &F::KupacDetaljno));
    stavkaMenija(izv, "mnuStrukturaPrihoda", "Struktura prihoda",
                 komanda("StrukturaPrihoda", &F::StrukturaPrihoda));
    stavkaMenija(izv, "mnuKalkulacija", "Kalkulacija", komanda("Kalkulacija", &F::Kalkulacija));
    izlazNaTraci();
}

// Every opening starts from the starting values: the domestic series from 1 January of this
// year, nothing else chosen.
void F_Ir_Stampa_Lista::pocetnaSelekcija() {
    // The order matters: the old selection is dropped whole, the common defaults are filled in,
    // and only then is bytProknjizeno set. Set earlier, the 3 could be overwritten by the
    // defaults.
    sel_ = SelekcijaRacuna();
    IrLista::PostaviPodrazumevanuSelekciju(sel_);
    sel_.bytProknjizeno = 3;
}

bool F_Ir_Stampa_Lista::MozeSeMenjati() const {
    // The row tests stand first, so the posted flag is read only when there is a current invoice.
    // An empty list gives false.
    return brojRedova() > 0 && tekuciRed() >= 0 && !DajLogickoPolja(vrednost(s("Zir_Proknjizeno")));
}

// The rows as high as the deepest description needs.
RecordSet F_Ir_Stampa_Lista::Stavke() {
    // The base supplies the lines; this override only measures their descriptions and sets the row
    // height on the way. Before blnListaSpremna is set the grid is left alone and the lines are
    // returned as they came.
    RecordSet rs = F_Ir_Lista::Stavke();
    int prelomi = 0;
    if (rs.IsOpen() && blnListaSpremna) {
        const int k = rs.indeksPolja(s("Sir_Opis"));
        // One height serves all rows, so the largest count wins: descriptions giving 0, 2 and 1
        // leave prelomi at 2. Without the Sir_Opis field k is negative, the loop is skipped and
        // the count stays 0.
        for (rs.MoveFirst(); k >= 0 && !rs.Eof(); rs.MoveNext())
            prelomi = std::max(prelomi, StavkeRegistra::prelomi(DajTekstPolja(rs.value(k))));
        // The loop leaves the cursor past the end; it is put back on the first line for the
        // caller, except when there are no lines.
        if (rs.RecordCount() > 0) rs.MoveFirst();
        StavkeRegistra::visinaRedova(gridStavki(), prelomi);
    }
    return rs;
}

// ---- Lines through the line dialog

void F_Ir_Stampa_Lista::otvoriStavku(int editMod, int sirId) {
    // Common path for a new line (editMod 2, sirId 0) and for changing one (editMod 1, its own
    // id). The dialog gets the store, the buyer, the currency mode and the rate from the header
    // row, so that row must be current when this is called.
    F_IR_Stavka_Det d(this);
    d.EditMod = editMod;
    d.Zir_Id = tekuciId();
    d.Sir_Id = sirId;
    d.lngZlgId = int(DajBrojPolja(vrednost(s("Zlg_ID"))));
    d.lngMagId = int(DajBrojPolja(vrednost(s("Mag_ID"))));
    d.lngPlId = int(DajBrojPolja(vrednost(s("Pl_ID"))));
    d.blnUnosUDevizama = devize();
    d.dblKurs = DajBrojPolja(vrednost(s("Zir_Kurs")));
    Modalno::PrikaziModalno(&d);
    // A new line that was not saved leaves Sir_Id below 1 and there is nothing to reload. After a
    // change the reload is done even if the dialog was cancelled, since sirId was valid from the
    // start.
    if (editMod == 2 && d.Sir_Id < 1) return;
    // The header row as stored, the lines again, the line current.
    OsveziTekuciRed(tekuciId());
    PrikaziStavke();
    // The id of a new line is known only to the dialog; sirId is still 0 in that case.
    idiNaStavku(editMod == 2 ? d.Sir_Id : sirId);
}

// Looks for the line by id, because a reload can change the row numbers. If the id is not there,
// or the lines have no Sir_ID field, the current position stays as it was.
void F_Ir_Stampa_Lista::idiNaStavku(int sirId) {
    QAbstractItemModel* m = gridStavki()->model();
    const int k = modRs::ModelGrida(gridStavki())->recordSet().indeksPolja(s("Sir_ID"));
    for (int r = 0; k >= 0 && r < m->rowCount(); ++r)
        if (int(DajBrojPolja(m->index(r, k).data(Qt::EditRole))) == sirId)
            return gridStavki()->setCurrentIndex(m->index(r, 0));
}

void F_Ir_Stampa_Lista::DodajNovuStavku() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // The rows were tested above, so a false answer here can only mean a posted invoice, and the
    // message may say so.
    if (!MozeSeMenjati())
        return modOpsti::PrikaziGresku(kNaslovUsluga, s("Dokument je proknji`en"));
    otvoriStavku(2, 0);
}

void F_Ir_Stampa_Lista::IzmeniStavku() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    const QVariant sir = StavkeRegistra::vrednost(gridStavki(), "Sir_ID");
    // A null id means there is no line to open, and the command ends without a message.
    if (sir.isNull()) return;
    otvoriStavku(1, int(DajBrojPolja(sir)));
}

// Checks go from the quiet ones to the visible ones: no invoice or no lines ends without a word, a
// posted invoice gives an error, and only then is the user asked.
void F_Ir_Stampa_Lista::BrisiStavku() {
    RecordSet& rs = rsStavke();
    if (brojRedova() == 0 || tekuciRed() < 0 || !rs.IsOpen() || rs.RecordCount() == 0) return;
    if (!MozeSeMenjati())
        return modOpsti::PrikaziGresku(kNaslovUsluga, s("Dokument je proknji`en"));
    const QVariant sir = StavkeRegistra::vrednost(gridStavki(), "Sir_ID");
    if (sir.isNull()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kRacunUsluga, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // The invoice id is taken before the deletion and the header row is refreshed by it in both
    // outcomes, because its amounts depend on the lines.
    const int zirId = tekuciId();
    if (sir_.Brisi(int(DajBrojPolja(sir))))
        PrikaziStavke();
    else
        modOpsti::PrikaziGresku(kRacunUsluga, s("Neuspe{no brisanje"));
    OsveziTekuciRed(zirId);
}

// The "Nalozi" cell: the line spread over the buyer's work orders.
void F_Ir_Stampa_Lista::DugmeCelije(int) {
    const QVariant sir = StavkeRegistra::vrednost(gridStavki(), "Sir_ID");
    if (brojRedova() == 0 || tekuciRed() < 0 || sir.isNull()) return;
    F_Nalozi_Po_IR_Izbor d(this);
    d.lngPlId = int(DajBrojPolja(vrednost(s("Pl_ID"))));
    d.lngSirId = int(DajBrojPolja(sir));
    d.dblKolicina = DajBrojPolja(StavkeRegistra::vrednost(gridStavki(), "Sir_Kolicina"));
    Modalno::PrikaziModalno(&d);
    // Only the one line is refreshed, and only if the dialog reports a change, so the position in
    // the grid is not disturbed by a full reload.
    if (d.blnBiloIzmena) OsveziStavku(d.lngSirId);
}

// ---- Storno

// Only of an invoice posted to stock that is not a storno; the storno (quantities, tax and
// value negated) then opens in the change dialog for its own number.
void F_Ir_Stampa_Lista::Storniranje() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // Both flags are tested before the question. An invoice that is not posted, or one that is
    // itself a storno, ends the command without a message.
    if (!DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))) ||
        DajLogickoPolja(vrednost(s("Zir_Storno"))))
        return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Storniranje"),
                                s("Jeste li sigurni da `elite stornirati dokument?")) !=
        modOpsti::IzlazDa)
        return;
    const int izvor = tekuciId();
    // The second argument asks for the storno copy. A result below 1 means no new invoice, and the
    // register is then left as it was.
    const int novi = IrStavke::Kopiraj(izvor, true);
    if (novi < 1) return;
    OsveziTekuciRed(izvor);
    DodajRed(novi);
    PrikaziStavke();
    // IzmeniRacun works on the current row and takes no id. Without this test, a storno that did
    // not become current would leave the change dialog opening on another invoice.
    if (tekuciId() == novi) IzmeniRacun();
}

// ---- Tools

void F_Ir_Stampa_Lista::Predajnica() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // Makes the first line current before the handover starts; the row 0 is addressed only when
    // the lines are open and not empty.
    if (rsStavke().IsOpen() && rsStavke().RecordCount() > 0)
        gridStavki()->setCurrentIndex(gridStavki()->model()->index(0, 0));
    // Uses the same invoice data and line ids as the base handover, but with options of its own:
    // the work order goes by the invoice number, is not asked for, and the price is zero.
    PredajnicaRacuna::Napravi(
        racunPredajnice(), stavkePredajnice(),
        {.nalogPoBrojuRacuna = true, .bezIzboraNaloga = true, .ojId = 28, .cenaNula = true});
    PrikaziStavke();
}

void F_Ir_Stampa_Lista::OpisFiltera(RecordSet& labele) {
    IrLista::OpisFilteraUsluga(selekcija(), labele);
}

void F_Ir_Stampa_Lista::StampajListuRacuna() { stampajZaglavlja(StampaListe::Vrsta::ListaUsluga); }

void F_Ir_Stampa_Lista::ExcelJedan() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // Only the fixed part of the title goes through ZaPrikaz; the invoice number is appended as
    // read from the row.
    izveziJedan(
        modFont::ZaPrikaz(s("Izlazni ra~un br. ")) + DajTekstPolja(vrednost(s("Zir_Red_Br"))),
        {s("Zir_Red_Br"), s("Zir_Proknjizeno"), s("Zir_Proknjizeno_Fin"), s("Zir_Storno")});
}

void F_Ir_Stampa_Lista::pokreniUslugu(const QString& rutina, bool pregled, int jzId) {
    // The routine is looked up first, so a name with no routine behind it ends in the menu message
    // and never reaches pokreniStampu.
    if (!stampaIR::nadjiRutinu(rutina)) return modMetod::MeniNijeDefinisan();
    pokreniStampu(rutina, pregled, jzId);
}

void F_Ir_Stampa_Lista::StampajRacun(bool blnPregled) {
    // The order matters: an invoice without lines stops first, so the question about unpaid
    // invoices is not asked when there is nothing to print.
    if (!imaStavki() || !NeplaceniPotvrdjeni()) return;
    // The caller's wish for a preview counts only when the table sets zastavicaKomande. With
    // blnPregled false, a routine with the flag is started with false, one without it still with
    // true. No entry for the invoice type means no print.
    if (const auto izbor = stampaIR::RutinaUsluga(sesija().strTipIR))
        pokreniUslugu(izbor->rutina, izbor->zastavicaKomande ? blnPregled : true);
}

void F_Ir_Stampa_Lista::StampajRacunIno() {
    // Language 1 applies when multilingual work is off; otherwise the dialog's Jz_Id property
    // replaces it.
    int jzId = 1;
    if (sesija().blnVisejezicnost) {
        IzborOkvir izbor(F_Jezici_Izbor(), this);
        Modalno::PrikaziModalno(&izbor);
        jzId = izbor.property("Jz_Id").toInt();
    }
    const auto izbor = stampaIR::RutinaUslugaIno(sesija().strTipIR);
    // The foreign prints stop without a word on an empty list.
    if (!izbor || brojRedova() == 0 || tekuciRed() < 0) return;
    // The language reaches only a routine marked Izabrani. With multilingual work off such a
    // routine gets 1, and any other gets 0. The preview is always on here.
    pokreniUslugu(izbor->rutina, true, izbor->jezik == stampaIR::JezikRutine::Izabrani ? jzId : 0);
}

}  // namespace zorel
