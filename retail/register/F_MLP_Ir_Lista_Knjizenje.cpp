// The register's posting, printing, export, totals, payment check, advances and cards.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "retail/register/F_MLP_Ir_Lista.h"
#include "retail/register/KomandeMLP.h"
#include "retail/stampa/StampaMLP.h"
#include "sales/avansi/StampaKnjigeAvansa.h"
#include "stock/modLager.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QTableView>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// In these captions "~" is written for č; ExcelLista converts the list's title to real letters
// before it is exported.
const QString kMlpKnjizenjeRacun = QStringLiteral("Maloprodajni ra~un");
const QString kMlpKnjizenjeNaslovListe = QStringLiteral("Lista maloprodajnih ra~una");
// Field names joined by commas without blanks; both the printed list and SumeListe total these two
// columns.
const QString kMlpKnjizenjeSume = QStringLiteral("Nabavna_Vrednost,Zim_Vrednost");

// A form of another folder, made by name; nullptr after "Meni nije definisan".
std::unique_ptr<QObject> formaMlpKnjizenje(const char* ime) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
    if (!f) modMetod::MeniNijeDefinisan();
    return f;
}

}  // namespace

// Puts the list on the receipt with this id. The search starts at the current row because the
// receipt is often still there or below, and then runs again from the top. With row 5 of 8 current
// it tries 5, 6, 7 and then 0 onwards. If no row has the id, the current row stays as it was.
void F_MLP_Ir_Lista::naRacun(int zimId) {
    const int k = rsZ().indeksPolja(s("Zim_ID"));
    // With no current row the index is negative, so max starts the search at row 0.
    for (int r = std::max(tekuciRed(), 0); r < brojRedova(); ++r)
        if (int(DajBrojPolja(lista::Vrednost(grid(), r, k))) == zimId) return PostaviRed(r);
    for (int r = 0; r < brojRedova(); ++r)
        if (int(DajBrojPolja(lista::Vrednost(grid(), r, k))) == zimId) return PostaviRed(r);
}

// ---- Posting

void F_MLP_Ir_Lista::ProknjiziRacun() {
    if (tekuciRed() < 0) return;
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, kMlpKnjizenjeRacun,
                                            s("Maloprodajni ra~un je ve} proknji`en")));
    // The id is read before the question and the posting, so both steps work on the same receipt.
    int id = tekuciId();
    // The question comes up only when the payments do not match the value. A receipt of 1000.00
    // with payments of 999.99 asks, and so does one without payment rows, whose sum is 0, unless
    // its value is 0 too. Answering No leaves the receipt unposted; any other answer goes on.
    if (!MlpKomande::PlacanjaSlazu(DajBrojPolja(vrednost(s("Zim_Vrednost"))),
                                   MlpKomande::ZbirPlacanja(id)) &&
        modOpsti::PrikaziPoruku(3, 4, s("MLP"),
                                s("Na~in pla}anja niste uneli dobro ili ga uop{te niste uneli. "
                                  "@elite li ipak proknji`iti ra~un?")) == modOpsti::IzlazNe)
        return;
    bool svojaTransakcija = true;
    bool promeniDatum = false;
    // Catering receipts too: the register posts them without their work orders.
    if (!zim_.Proknjizi(id, svojaTransakcija, promeniDatum)) return;
    // Posting them all, the list is read again once at the end.
    if (proknjizenihUSeriji_ >= 0)
        ++proknjizenihUSeriji_;
    else
        OsveziTekuciRed();
    // Reached only after a successful posting, both for a single receipt and within ProknjiziSve.
    unosStavki(false);
    grid()->setFocus();
}

// Posts from the current row down to the last one; rows above the current one are not touched.
// Each row goes through ProknjiziRacun, so its messages and the payment question appear per
// receipt, and one that is already posted or declined does not stop the rest.
void F_MLP_Ir_Lista::ProknjiziSve() {
    if (tekuciRed() < 0) return;
    blnDetalji = false;
    // The counter is also the switch for series mode: from 0 upwards ProknjiziRacun counts instead
    // of reading the row again, and -1 means that no series is running.
    proknjizenihUSeriji_ = 0;
    // Without details the items area would only be set again to what it shows, at each row.
    zadrziStavke(true);
    for (int r = tekuciRed(); r < brojRedova(); ++r) {
        // ProknjiziRacun takes its receipt from the current row, so the row has to be set first.
        PostaviRed(r);
        radnja("ProknjiziRacun", [this] { ProknjiziRacun(); });
    }
    zadrziStavke(false);
    // The list is read again only if something was posted, and while details are still off. After
    // that the counter returns to -1, so that the next single posting refreshes its own row.
    if (proknjizenihUSeriji_ > 0) Ucitaj();
    proknjizenihUSeriji_ = -1;
    // Details are switched on before the move to the last row, so that the row the user ends on is
    // handled with them.
    blnDetalji = true;
    Zadnji();
    JavniPozic();
}

// Where the session posts one way only, this leaves without a message; a receipt that is not
// posted gets one.
void F_MLP_Ir_Lista::RasknjiziRacun() {
    if (tekuciRed() < 0 || sesija().blnJednosmernoKnjizenje) return;
    if (!proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, s("Maloprodajni"), s("Ra~un nije proknji`en")));
    int id = tekuciId();
    if (!zim_.Rasknjizi(id)) return;
    OsveziTekuciRed();
    JavniPozic();
    grid()->setFocus();
}

// Works only in the service mode. It hands modLager the table, the posted flag and the key by
// name, bypassing zim_.Proknjizi and the payment question of ProknjiziRacun.
void F_MLP_Ir_Lista::NasilnoKnjizenje() {
    if (tekuciRed() < 0 || !sesija().blnServisniRezim) return;
    modLager::NasilnoProknjizi(kMlpKnjizenjeRacun, s("Zim_Rac"), s("Zim_Proknjizeno"), s("Zim_Id"),
                               tekuciId());
    OsveziTekuciRed();
    JavniPozic();
}

// The counterpart of NasilnoKnjizenje, with the same service mode condition and the same table and
// field names.
void F_MLP_Ir_Lista::NasilnoRasknjizavanje() {
    if (tekuciRed() < 0 || !sesija().blnServisniRezim) return;
    modLager::NasilnoRasknjizi(kMlpKnjizenjeRacun, s("Zim_Rac"), s("Zim_Proknjizeno"), s("Zim_Id"),
                               tekuciId());
    OsveziTekuciRed();
    JavniPozic();
}

// ---- Printing, export, totals

void F_MLP_Ir_Lista::StampajZaKupca() {
    if (tekuciRed() < 0) return;
    // A reference to the form's own items, not a copy, so moving its cursor here moves the form's.
    RecordSet& st = rsStavke();
    if (!st.IsOpen() || st.RecordCount() == 0) return;
    const bool komision = MlpKomande::ImaKomisionuStavku(st);
    st.MoveFirst();
    const QString tip = sesija().strTipIR;
    // Which printout is used depends on the session's receipt type, the consignment check and the
    // kind of business; this method only passes them on.
    const stampaMLP::Racun r =
        stampaMLP::IzborRacuna(tip, komision, sesija().strVrstaDelatnosti, stampaMLP::Ekran::Lista);
    stampaMLP::Stampaj(r, {.zimId = tekuciId(),
                           .ekran = stampaMLP::Ekran::Lista,
                           .imaRedova = brojRedova() > 0,
                           .tipIR = tip,
                           .osveziStavke = [this] {
                               // Runs as a callback of the printing and captures this, so the form
                               // has to exist as long as the callback can be called.
                               raise();
                               JavniPozic();
                           }});
}

void F_MLP_Ir_Lista::StampajZaKnjigovodstvo() {
    const int id = tekuciId();
    // Loads the receipt into zim_ because the note printed below is taken from there and not from
    // the list's row.
    if (id < 1 || !zim_.PostaviSvojstva(id)) return;
    // The title takes the receipt's ordinal; the header lines leave it out.
    const QString naslov = s("Maloprodajni ra~un br. ") + DajTekstPolja(vrednost(s("Zim_Red_Br")));
    // The header is a record set of one row with the list's own fields, filled from the current
    // row.
    RecordSet zaglavlje = RecordSet::napravi(rsZ().definicije());
    zaglavlje.AddNew();
    // Values are matched by field name, so the order of the grid's columns does not matter.
    for (int i = 0; i < zaglavlje.FieldCount(); ++i)
        zaglavlje.setValue(i, vrednost(zaglavlje.definicija(i).ime));
    zaglavlje.setValue(s("Zim_Red_Br"), QVariant());
    zaglavlje.Update();
    zaglavlje.MoveFirst();
    QString napomena = zim_.strNapomena;
    // Line breaks are removed and not replaced, so a note of "a", a break and "b" is printed as
    // "ab".
    napomena.remove(QLatin1Char('\n'));
    const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
    // Only for BREM do the three signature captions carry words; otherwise "x" is passed in their
    // place.
    modStampa::NapuniLabeleFiltera(zaglavlje, rsStavke(), grid(), gridStavki(), naslov,
                                   s("Sim_Porez,Sim_Vrednost"), QString(), true, napomena,
                                   brem ? s("Primio") : s("x"), brem ? s("Predao") : s("x"), false,
                                   brem ? s("Odobrio") : s("x"), brem ? 4 : 2, true, s("x"));
    OsveziTekuciRed();
    JavniPozic();
}

// Prints the rows the grid shows. Details are off while it works and on again before Prvi, so the
// user ends on the first row, not on the one left.
void F_MLP_Ir_Lista::StampajListuRacuna() {
    if (brojRedova() == 0) return;
    blnDetalji = false;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), kMlpKnjizenjeNaslovListe, modStampa::NoviRsLabele(),
                            kMlpKnjizenjeSume);
    blnDetalji = true;
    Prvi();
    JavniPozic();
}

void F_MLP_Ir_Lista::ExcelLista() {
    if (brojRedova() == 0) return;
    blnDetalji = false;
    // The inner conversion has to run first, as the outer one takes its result. The period's
    // labels come from the same dtOd and dtDo that KontrolaPlacanja uses.
    modExcel::IzveziListu(grid(), modFont::WinUUnicode(modFont::YuUWin(kMlpKnjizenjeNaslovListe)),
                          knjigaAvansa::LabeleRazdoblja(dtOd, dtDo));
    blnDetalji = true;
    Prvi();
    JavniPozic();
}

void F_MLP_Ir_Lista::SumeListe() {
    if (brojRedova() == 0) return;
    // The receipt is remembered by id and not by row, so that naRacun can find it again once the
    // totals are closed.
    const int id = tekuciId();
    blnDetalji = false;
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), kMlpKnjizenjeSume, true);
    blnDetalji = true;
    naRacun(id);
    JavniPozic();
}

void F_MLP_Ir_Lista::KontrolaPlacanja() {
    Pre_Sume d(this);
    // The rows have to be set before the dialog is shown. They cover the form's whole period,
    // whichever row is current.
    d.rsZbir = MlpKomande::KontrolaPlacanja(dtOd, dtDo);
    Modalno::PrikaziModalno(&d);
}

// ---- Advances and cards

void F_MLP_Ir_Lista::AvansniRacuni() {
    if (tekuciRed() < 0) return;
    if (!proknjizen())
        return void(modOpsti::PrikaziPoruku(
            2, 2, s("MPR"), s("Pre povezivanja je potrebno ra~un proknji`iti u robno!")));
    auto f = formaMlpKnjizenje("Izb_IR_Avansi");
    if (!f) return;
    // The form is known only as a QObject, so its inputs are set by name. Qt reports no error for
    // a misspelled property name, it just adds a dynamic property; the names must match the form's
    // exactly.
    f->setProperty("lngBrRac", int(DajBrojPolja(vrednost(s("Zim_Red_Br")))));
    f->setProperty("lngZirId", 0);
    f->setProperty("lngZimId", tekuciId());
    f->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_Id")))));
    f->setProperty("lngFlId", int(DajBrojPolja(vrednost(s("Fl_Id")))));
    f->setProperty("dblZirVrednost", DajBrojPolja(vrednost(s("Zim_Vrednost"))));
    // Returns when the dialog closes; only then is the row read again, and f deletes the form at
    // the end of the method.
    Modalno::PrikaziModalno(f.get());
    OsveziTekuciRed();
    JavniPozic();
}

void F_MLP_Ir_Lista::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    // Kept as a plain pointer instead of using formaMlpKnjizenje: a unique_ptr would delete the
    // form as soon as this method returns.
    QObject* f = modMetod::NapraviFormu(s("F_PL_Kartica"));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_Id")))));
    f->setProperty("lngFlId", int(DajBrojPolja(vrednost(s("Fl_Id")))));
    f->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Kupac"))));
    f->setProperty("strTip", s("zbirno"));
    // A form that is not a widget gives a null cast and is not shown.
    if (auto* w = qobject_cast<QWidget*>(f)) modMetod::Prikazi(w);
}

void F_MLP_Ir_Lista::KarticaRobe() {
    int simId = 0;
    // Without a current item there is nothing to show. simId is only needed for the call; the card
    // is opened by location and article.
    if (!tekucaStavka(simId)) return;
    auto f = formaMlpKnjizenje("F_Kartica");
    if (!f) return;
    f->setProperty("lngZlgId", int(DajBrojPolja(StavkeRegistra::vrednost(gridStavki(), "Zlg_Id"))));
    f->setProperty("lngRobId", int(DajBrojPolja(StavkeRegistra::vrednost(gridStavki(), "Rob_ID"))));
    Modalno::PrikaziModalno(f.get());
}

}  // namespace zorel
