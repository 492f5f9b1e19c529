// The commands of the incoming invoice book on its current row (ledger posting with the
// dependent costs, unposting, the same down the list, change, delete), its lower panel and its
// tools.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "purchasing/avansi/clsZurAvansi.h"
#include "purchasing/knjiga/AlatiKnjigeUR.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Det.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/KomandeUR.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/izlazne/PaneliUplata.h"
#include "sales/knjiga/PanelKnjige.h"
#include "sales/knjiga/RenumeracijaKnjige.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "ui/Aplikacija.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"

#include <QAction>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kRacunKnjigeUR = s("Ulazni ra~un");
const QString kIznosPanelaUR = s("##,##0.00");
const QString kDatumPanelaUR = s("dd.mm.yy");

// Returns nothing, so a void command can refuse and leave in one statement, as in "return
// upozorenjeKnjigeUR(...)".
void upozorenjeKnjigeUR(const char* tekst) {
    modOpsti::PrikaziPoruku(2, 2, kRacunKnjigeUR, QString::fromUtf8(tekst));
}

modRs::KolonaGrida kolonaPanelaUR(const char* polje, const char* naslov, int sirina,
                                  const QString& format = {}) {
    return F_Ur_Knjiga::kolonaKnjige(polje, naslov, sirina, format);
}

// The result has these eight columns whatever is found, so the panel can lay out its grid even
// when there is no current invoice: an id of 0 gives the same recordset without rows. Otherwise
// the advances linked to the invoice are copied into it.
RecordSet avansiKnjigeUR(int zurId) {
    RecordSet rs = RecordSet::napravi({{s("Zura_ID"), AdoTip::adInteger, 4},
                                       {s("Zua_ID"), AdoTip::adInteger, 4},
                                       {s("Zua_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Zua_Datum"), AdoTip::adDate, 8},
                                       {s("Zua_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Zua_Placeno"), AdoTip::adDouble, 8},
                                       {s("Zura_Iznos"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8}});
    if (zurId <= 0) return rs;
    clsZurAvansi a;
    a.NapuniListuPoRedovnomRacunu(zurId);
    sales::izlazne::prepisiRedove(rs, a.rsLista);
    return rs;
}

// Describes the purchase side to the panel it shares with the sales book: columns, key names and
// the callbacks that do the work. kljucZatvaranja, kljucAvansa and poljeZatvoreno must name
// columns that avansiKnjigeUR builds, so a rename there has to be repeated here.
sales::knjiga::StranaKnjige stranaKnjigeUR() {
    const QString& f = kIznosPanelaUR;
    const QString& d = kDatumPanelaUR;
    return {
        .imeRegistra = s("F_Ur_Knjiga"),
        .kljucVeze = s("Zur_Id"),
        .koloneUplata = {kolonaPanelaUR("Br_Dok", "Br.dok.", 1000),
                         kolonaPanelaUR("Datum", "Datum", 800, d),
                         kolonaPanelaUR("Upl_Duguje", "Iznos", 1100, f),
                         kolonaPanelaUR("Upl_Potrazuje", "Potra`uje", 1100, f)},
        .kolonePisama = {kolonaPanelaUR("Pis_Br_Dok", "Br.dok.", 1000),
                         kolonaPanelaUR("Pis_Datum", "Datum", 800, d),
                         kolonaPanelaUR("Pis_Potrazuje", "Potra`uje", 1100, f)},
        .koloneAvansa = {kolonaPanelaUR("Zua_Red_Br", "Br.dok.", 700),
                         kolonaPanelaUR("Zua_Datum", "Datum", 800, d),
                         kolonaPanelaUR("Zua_Vrednost", "Vrednost", 1100, f),
                         kolonaPanelaUR("Zua_Placeno", "Pla}eno", 1100, f),
                         kolonaPanelaUR("Zura_Iznos", "Zatvoreno", 1100, f),
                         kolonaPanelaUR("Por_Stopa", "Stopa", 700, f)},
        .pisma = [](int zurId) { return sales::knjiga::PanelKnjige::NapuniPisma(zurId, 0); },
        .avansi = avansiKnjigeUR,
        .kljucZatvaranja = s("Zura_ID"),
        .kljucAvansa = s("Zua_ID"),
        .poljeZatvoreno = s("Zura_Iznos"),
        .izborAvansa = s("F_UR_Avansi_Izbor"),
        .idIzbora = s("Zua_Id"),
        .vrednostIzbora = s("Zua_Vrednost"),
        .povezi =
            [](int zuaId, int zurId, double iznos) {
                // The advance comes first and the invoice second. The closing callback below takes
                // neither of them but the key of the link between the two, Zura_ID.
                return clsZurAvansi().PoveziSaRedovnimRacunom(zuaId, zurId, iznos);
            },
        .razvezi =
            [](const RecordSet& red, int zurId) {
                return clsZurAvansi().RazveziSaRedovnimRacunom(red.value(s("Zua_ID")).toInt(),
                                                               zurId);
            },
        .zatvori = [](int zuraId,
                      double iznos) { return clsZurAvansi().ZatvoriAvans(zuraId, iznos); },
    };
}

}  // namespace

void F_Ur_Knjiga::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, QLatin1String(ime), f);
}

// Gives 0 when no row is current, which avansiKnjigeUR answers with an empty list.
int F_Ur_Knjiga::tekuciId() const {
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zur_ID"))));
}

// The first callback reads the current invoice again into the list, the second reads the panel's
// contents again. The second also tests blnSpreman, so a command that has lowered the flag keeps
// the panel still.
void F_Ur_Knjiga::napraviPanel() {
    panel_ = sales::knjiga::PanelKnjige::UgradiURegistar(
        this, stranaKnjigeUR(), s("Zur_ID"), s("Zur_Vrednost"),
        [this] { OsveziRacunUListi(tekuciId()); },
        [this] {
            if (blnSpreman) OsveziStavke();
        });
}

// Does nothing while blnSpreman is false or before the panel exists. Commands that walk or rebuild
// the list lower the flag first, to spare a panel refresh on each row passed, and must raise it
// again before they call this, or the panel keeps showing the former invoice.
void F_Ur_Knjiga::OsveziStavke() {
    if (blnSpreman && panel_) panel_->Osvezi();
}

// ---- Posting

void F_Ur_Knjiga::ProknjiziRacun(bool blnPitajZaNalog) {
    if (tekuciRed() < 0) return;
    if (DajBrojPolja(vrednost(s("Zur_Proknjizeno_Fin"))) != 0)
        return upozorenjeKnjigeUR("Dokument je ve} proknji`en");
    const int id = tekuciId();
    clsZur z;
    if (!z.PostaviSvojstva(id)) return;
    // Two separate signs of a goods invoice not yet in stock: a linked lngPri that lngPriKnj does
    // not match, or items without blnKnj. With lngPri 15 and lngPriKnj 0 the posting is refused;
    // with lngPri 0 and no items both tests pass and it goes on.
    if ((z.lngPri > 0 && z.lngPriKnj != z.lngPri) || (z.lngBrojStavki >= 1 && !z.blnKnj))
        return upozorenjeKnjigeUR("Ovo je robni ra~un, a nije proknji`en u robno");
    // The question comes up only for an invoice that is itself a dependent cost, and only the
    // answer No stops the posting.
    if (clsZurKnjiga().DaLiJeRacunZavisniTrosak(id) &&
        modOpsti::PrikaziPoruku(
            3, 3, s("UR"),
            s("Ovaj ra~un je zavisan tro{ak!! Jeste li sigurni da ho}ete da ga proknji`ite?")) ==
            modOpsti::IzlazNe)
        return;
    // The invoice and its dependent costs not yet posted, in one voucher, or nothing.
    const int zknId = KomandeUR::ProknjiziUFinansijsko(id);
    // Without a voucher id nothing was posted, so neither the row nor the voucher question
    // follows.
    if (zknId <= 0) return;
    OsveziRacunUListi(id);
    // ProknjiziSve passes false, so that a run down the list is not held up by a voucher question
    // after each invoice.
    if (blnPitajZaNalog)
        FinansijskoKnjizenje::Odluci({.naslov = s("UR"), .zknId = zknId, .zatvoriOtvoreni = true});
}

void F_Ur_Knjiga::RasknjiziRacun() {
    if (tekuciRed() < 0) return;
    if (DajBrojPolja(vrednost(s("Zur_Proknjizeno_Fin"))) == 0)
        return upozorenjeKnjigeUR("Dokument nije proknji`en");
    const int id = tekuciId();
    // The outcome is not tested here; the row is read again in either case, so the list shows the
    // state actually stored.
    KomandeUR::RasknjiziIzFinansijskog(id);
    OsveziRacunUListi(id);
}

// Walks from the current row to the last, asking at each one: Yes runs the action, No passes on to
// the next row, Cancel ends the walk. From row 3 of 10 (counted from 0) it offers rows 3 to 9.
// Rows above the starting one are not visited.
void F_Ur_Knjiga::redomOdTekuceg(const QString& pitanje, const std::function<void()>& radnja) {
    if (tekuciRed() < 0) return;
    blnSpreman = false;
    for (int red = tekuciRed(); red >= 0 && red < brojRedova(); ++red) {
        // Must come before the question and the action, since both take the invoice from the
        // current row.
        PostaviRed(red);
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, s("Knji`enje ra~una"), pitanje + DajTekstPolja(vrednost(s("Zur_Red_Br"))));
        if (odgovor == modOpsti::IzlazOdustajem) break;
        if (odgovor == modOpsti::IzlazDa) radnja();
    }
    // Cancel leaves by break and not by return, so that this line is still reached and the panel
    // comes alive again for the row where the walk ended.
    blnSpreman = true;
    OsveziStavke();
}

void F_Ur_Knjiga::ProknjiziSve() {
    redomOdTekuceg(s("@elite li proknji`iti ra~un br. "), [this] { ProknjiziRacun(false); });
}

void F_Ur_Knjiga::RasknjiziSve() {
    redomOdTekuceg(s("@elite li rasknji`iti ra~un br. "), [this] { RasknjiziRacun(); });
}

// ---- Change and delete

void F_Ur_Knjiga::IzmeniRacun() {
    if (tekuciRed() < 0) return;
    // Under full locking a posted invoice does not open at all. Without it the dialog opens and
    // receives the two posting flags.
    if (sesija().blnPotpunoZakljucavanje && DajBrojPolja(vrednost(s("Zur_Proknjizeno_Fin"))) != 0)
        return upozorenjeKnjigeUR("Ra~un je proknji`en!");
    clsZurKnjiga k;
    if (!k.PostaviSvojstva(tekuciId())) return;
    F_Ur_Knjiga_Det d(this);
    // The flags, the mode, the id and the series are set before the dialog is shown. The flags
    // come from the invoice just read through clsZurKnjiga, not from the row in the list, which
    // may be older.
    d.blnKnjRob = k.blnProknjizenoRob;
    d.blnKnjFin = k.blnProknjizenoFin;
    d.EditMod = 1;
    d.Zur_Id = tekuciId();
    d.blnInostrani = sel.blnInostrani;
    Modalno::PrikaziModalno(&d);
    // Done however the dialog was closed, since cost rows can be changed there apart from the
    // closing save.
    OsveziRacunUListi(d.Zur_Id);
    OsveziStavke();
}

void F_Ur_Knjiga::BrisiRacun() {
    if (tekuciRed() < 0) return;
    const int id = tekuciId();
    clsZurKnjiga k;
    // Posted to stock or to the ledger: the command ends without a message.
    if (!k.PostaviSvojstva(id) || k.blnProknjizenoRob || k.blnProknjizenoFin) return;
    // A second object is read for the item count and the stock flag. An unposted invoice with 3
    // items can still be deleted, unless serial numbers are in use or the activity is "FARM".
    clsZur z;
    if (!z.PostaviSvojstva(id)) return;
    // Serial numbers and the pharmacy kind guard the goods invoices; a cost invoice goes.
    if (z.lngBrojStavki >= 1 && (z.blnKnj || sesija().blnSerijskiBrojevi ||
                                 sesija().strVrstaDelatnosti == QLatin1String("FARM")))
        return upozorenjeKnjigeUR("Ovo je robni ra~un.");
    if (modOpsti::PrikaziPoruku(3, 3, kRacunKnjigeUR, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!k.Brisi(id)) {
        modOpsti::PrikaziPoruku(4, 4, kRacunKnjigeUR, s("Neuspe{no brisanje"));
        return;
    }
    // Removing the row changes the current one, so the panel is held still meanwhile and then read
    // once for the row that becomes current.
    blnSpreman = false;
    UkloniRed();
    blnSpreman = true;
    OsveziStavke();
}

// ---- Tools

void F_Ur_Knjiga::Renumeracija() {
    if (!sales::knjiga::PitajZaRenumeraciju(s("Renumeracija UR"))) return;
    blnSpreman = false;
    QList<int> ids;
    // The ids are gathered in the order of the rows shown, so the user's sort and filter decide
    // which invoices are passed on and in what sequence. A clone is walked rather than the
    // recordset itself.
    const RecordSet prikazani = modRs::PrikazaniRedovi(grid());
    for (RecordSet r = prikazani.Clone(); !r.Eof(); r.MoveNext())
        ids << int(DajBrojPolja(r.value(s("Zur_ID"))));
    sales::knjiga::Renumerisi(sales::knjiga::KnjigaRenumeracije::Ulazna, ids);
    blnSpreman = true;
    OsveziListu();
}

void F_Ur_Knjiga::Virmanisanje() {
    if (tekuciRed() < 0) return;
    // The amount passed on is the row's Razlika, not the invoice total.
    const alatiKnjigeUR::Virman v = alatiKnjigeUR::PopuniVirman(
        int(DajBrojPolja(vrednost(s("Pl_Id")))), DajTekstPolja(vrednost(s("Zur_Br_Dok"))),
        int(DajBrojPolja(vrednost(s("Zur_Red_Br")))), DajBrojPolja(vrednost(s("Razlika"))));
    // The message only informs; the command goes on to the printing afterwards.
    if (!v.imaRacunPrimaoca)
        modOpsti::PrikaziGresku(s("Virman"), s("Dobavlja~ nema teku}i ra~un!"));
    sales::izlazne::StampajDvaVirmana(v.nalog);
}

void F_Ur_Knjiga::Kontrola() {
    if (tekuciRed() < 0) return;
    blnSpreman = false;
    const RecordSet rez = alatiKnjigeUR::KontrolaUnosa(modRs::PrikazaniRedovi(grid()));
    // Raised before the move to the first row, so that the panel can follow it.
    blnSpreman = true;
    Prvi();
    Pre_Sume::Prikazi(rez, false, RecordSet());
}

void F_Ur_Knjiga::KontaPoTroskovima() {
    if (tekuciRed() < 0) return;
    Pre_Sume::Prikazi(alatiKnjigeUR::KontaPoTroskovima(tekuciId()), false, RecordSet());
}

void F_Ur_Knjiga::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    // The card form is created by its name and filled through properties, so this code needs no
    // header of it. A property name mistyped here would still compile. The foreign series opens
    // the foreign currency card.
    QObject* k =
        modMetod::NapraviFormu(sel.blnInostrani ? s("F_PL_Devizna_Kartica") : s("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    const QString naziv = DajTekstPolja(vrednost(s("Pl_Naziv")));
    k->setProperty("lngFlId", int(DajBrojPolja(vrednost(s("Fl_Id")))));
    k->setProperty("strFlNaziv", naziv);
    k->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_Id")))));
    k->setProperty("strPlNaziv", naziv);
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

void F_Ur_Knjiga::SabiranjeTroskova() {
    if (tekuciRed() < 0) return;
    const int id = tekuciId();
    // When the summing reports false, neither the row nor the panel is read again.
    if (!clsZurKnjiga().SabiranjeTroskova(id)) return;
    OsveziRacunUListi(id);
    OsveziStavke();
}

void F_Ur_Knjiga::UExcel() {
    blnSpreman = false;
    Registar::UExcel();
    blnSpreman = true;
    OsveziStavke();
}

void F_Ur_Knjiga::Sume() {
    if (tekuciRed() < 0) return;
    // Remembered because the base command may leave another row current. If the id is not found
    // afterwards, the loop ends with the last row current.
    const int id = tekuciId();
    blnSpreman = false;
    Registar::Sume();
    blnSpreman = true;
    // Back on the same invoice.
    for (int red = 0; red < brojRedova(); ++red) {
        PostaviRed(red);
        if (tekuciId() == id) break;
    }
}

}  // namespace zorel
