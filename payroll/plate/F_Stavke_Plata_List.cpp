/*
 * Shows one salary's elements in a grid, recalculates them after a value is entered and saves them
 * together. Lista loads the rows into a local record set and the related salary, run and
 * employment into `stavke_`, the same object that later does the recalculation. A typed value goes
 * through RedIzmenjen and obradi, changing only the local rows until Snimi writes them and
 * reloads. lngPltId and blnProknjizeno come from the caller; a posted salary refuses forming,
 * changing and deleting elements, but its credit instalments can still be opened.
 */
#include "payroll/plate/F_Stavke_Plata_List.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "payroll/clsStampa.h"
#include "payroll/krediti/F_Krediti_Rate_Izbor.h"
#include "payroll/plate/Plata.h"
#include "payroll/plate/clsStavkePlata_DAL.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

namespace zorel {
namespace {

using namespace klasifikacija;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovElemenata = QStringLiteral("Elementi plate");
const QString kNaslovPlateElementa = QStringLiteral("Plata");
// The value columns by the matrix's kind, 3 to 6.
const char* const kVrednosti[] = {"Splt_Procenat", "Splt_Casova", "Splt_Bodova", "Splt_Dinara"};
// Their places in the local list (noviSkupElemenata), the grid's model columns.
constexpr int kIzmenljive[] = {4, 5, 7};

// Gives the kind number that ObradiIzmenuStavke is called with: Splt_Procenat is 3, Splt_Casova 4,
// Splt_Bodova 5 and Splt_Dinara 6. 0 means that the field is not a value column and needs no
// recalculation. prikaziNaRedu subtracts the same 3 to get back to the name.
int vrstaPolja(const QString& polje) {
    for (int v = 0; v < 4; ++v)
        if (polje == QLatin1String(kVrednosti[v])) return v + 3;
    return 0;
}

// Shows a zero as an empty cell, so that only the values an element really has stand out in the
// grid.
QVariant praznaNula(const QVariant& v) {
    const double x = DajBrojPolja(v);
    return x == 0 ? QVariant() : QVariant(x);
}

// The lines' declared columns in the grid's order, "Bodova" kept but not shown.
modRs::KoloneGrida koloneElemenata() {
    // The outer loop over the names sets the column order, whatever the order in the document's
    // description. A name missing from that description simply gives no column.
    const modRs::KoloneGrida sve = forma::koloneDokumenta(opisPlate().poljaStavki);
    modRs::KoloneGrida k;
    for (const char* polje : {"Sop_Red_Br", "Sop_Pod_Red_Br", "Sop_Naziv", "Splt_Procenat",
                              "Splt_Casova", "Splt_Bodova", "Splt_Dinara"})
        for (modRs::KolonaGrida c : sve)
            if (c.polje == QLatin1String(polje)) {
                c.vidljiva = c.polje != QLatin1String("Splt_Bodova");
                k << c;
            }
    return k;
}

// The order matters twice: Lista fills the rows by position, and kIzmenljive counts from Splt_Id
// at 0, which puts Splt_Procenat at 4, Splt_Casova at 5 and Splt_Dinara at 7. Splt_Bodova, at 6,
// is not among the columns opened for typing.
RecordSet noviSkupElemenata() {
    const auto d = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adDouble, 8};
    };
    const auto c = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adInteger, 4};
    };
    return RecordSet::napravi({c("Splt_Id"),
                               c("Sop_Red_Br"),
                               c("Sop_Pod_Red_Br"),
                               {QStringLiteral("Sop_Naziv"), AdoTip::adVarChar, 70},
                               d("Splt_Procenat"),
                               d("Splt_Casova"),
                               d("Splt_Bodova"),
                               d("Splt_Dinara"),
                               {QStringLiteral("Sop_Unosi_Se"), AdoTip::adBoolean, 1},
                               c("Sort")});
}

}  // namespace

F_Stavke_Plata_List::F_Stavke_Plata_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Stavke_Plata_List"),
           .naslov = kNaslovElemenata,
           .kolone = koloneElemenata(),
           .filteri = {QStringLiteral("Sop_Naziv")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Filter"), QStringLiteral("Stampa"), QStringLiteral("Prvi"),
                      QStringLiteral("Prethodni"), QStringLiteral("Sledeci"),
                      QStringLiteral("Zadnji")},
           .izborKolona = false,
           .izmenljiva = {QStringLiteral("Splt_Procenat"), QStringLiteral("Splt_Casova"),
                          QStringLiteral("Splt_Dinara")}},
          parent) {
    auto* traka = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    snimi_ = traka->addAction(QStringLiteral("Snimi"));
    snimi_->setObjectName(QStringLiteral("Snimi"));
    postaviPravo(snimi_, PravoKomande::Izmeni);
    connect(snimi_, &QAction::triggered, this,
            [this] { izvrsi(PravoKomande::Izmeni, QStringLiteral("Snimi"), [this] { Snimi(); }); });
    QAction* krediti = traka->addAction(QStringLiteral("Uplate rata kredita po obracunu"));
    krediti->setObjectName(QStringLiteral("Krediti"));
    postaviPravo(krediti, PravoKomande::Vidi);
    connect(krediti, &QAction::triggered, this, [this] {
        izvrsi(PravoKomande::Vidi, QStringLiteral("Krediti"), [this] { Krediti(); });
    });
    QMenu* meni = meniNaTraci("mnuElementi", "Elementi..");
    stavkaMenija(meni, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(meni, "mnuIzmeni", "Izmeni", "Izmeni");
    stavkaMenija(meni, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(
        meni, "mnuSnimi", "Snimi", [this] { Snimi(); }, PravoKomande::Izmeni);
    stavkaMenija(meni, "mnuStampa", "Stampa", "Stampa");
    QMenu* kred = meniNaTraci("mnuKrediti", "..Krediti..", PravoKomande::Vidi);
    stavkaMenija(
        kred, "mnuUplateRata", "Uplate rata kredita po obracunu", [this] { Krediti(); },
        PravoKomande::Vidi);
    izlazNaTraci();
    postaviSavete(
        {{QStringLiteral("Dodaj"), QStringLiteral("Formiranje elemenata plate <F1> ili <INSERT>")},
         {QStringLiteral("Izmeni"), QStringLiteral("Izmeni <F2>")},
         {QStringLiteral("Brisi"), QStringLiteral("Brisi <F3>")},
         {QStringLiteral("Stampa"), QStringLiteral("Stampa <F9>")}});
    panel2_ = findChild<QLabel*>(QStringLiteral("Panel2"));
    // Comes last because postaviIzmenu uses `snimi_`, which has to exist by then. The form thus
    // opens with its value columns locked.
    postaviIzmenu(false);
}

int F_Stavke_Plata_List::kolonaPolja(const QString& polje) const {
    for (int k = 0; k < model()->columnCount(); ++k)
        if (model()->imePolja(k) == polje) return k;
    return -1;
}

// Switches between viewing and changing: the value columns are unlocked exactly while "Snimi" is
// enabled and the "Izmeni" action is disabled. Go through this method rather than setting one of
// them alone, or they fall out of step.
void F_Stavke_Plata_List::postaviIzmenu(bool izmena) {
    izmena_ = izmena;
    for (const int k : kIzmenljive) modOpsti::ZakljucajKolonu(grid(), k, !izmena);
    snimi_->setEnabled(izmena);
    if (QAction* a = findChild<QAction*>(QStringLiteral("Izmeni"))) a->setEnabled(!izmena);
}

// The list from the class; the salary, its run and its employment loaded with it.
RecordSet F_Stavke_Plata_List::Lista() {
    RecordSet rs = noviSkupElemenata();
    if (lngPltId != 0) {
        stavke_.Izlistaj(lngPltId);
        RecordSet& l = stavke_.rsLista;
        if (imaRedova(l)) {
            l.MoveFirst();
            // The salary is read first because its row supplies both Op_Id for the run and Rad_Id
            // for the employment.
            stavke_.objPlata.Vidi(ceoPolja(l, "Plt_Id"));
            if (modStandardneFunkcije::ImaTekuciSlog(stavke_.objPlata.rsJedno))
                stavke_.objObracun.Vidi(ceoPolja(stavke_.objPlata.rsJedno, "Op_Id"));
        } else {
            // A salary whose elements are not formed yet has no row to take Plt_Id from, so the
            // caller's id is used, and the name can still be shown above the empty list.
            stavke_.objPlata.Vidi(lngPltId);
        }
        const RecordSet& p = stavke_.objPlata.rsJedno;
        if (modStandardneFunkcije::ImaTekuciSlog(p)) {
            stavke_.objRadnik.Vidi(ceoPolja(p, "Rad_Id"));
            panel2_->setText(modFont::UnicodeUWin(
                DajTekstPolja(p.value(QStringLiteral("FL_PREZIME"))) + QLatin1Char(' ') +
                DajTekstPolja(p.value(QStringLiteral("FL_IME")))));
        }
        if (imaRedova(l))
            for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
                const auto v = [&l](const char* ime) { return l.value(QLatin1String(ime)); };
                rs.dodajRed({v("Splt_Id"), praznaNula(v("Sop_Red_Br")),
                             praznaNula(v("Sop_Pod_Red_Br")),
                             modFont::UnicodeUWin(DajTekstPolja(v("Sop_Naziv")).trimmed()),
                             praznaNula(v("Splt_Procenat")), praznaNula(v("Splt_Casova")),
                             praznaNula(v("Splt_Bodova")), praznaNula(v("Splt_Dinara")),
                             modStandardneFunkcije::DajLogickoPolja(v("Sop_Unosi_Se")), v("Sort")});
            }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Not a plain getter: it also tells the user that the salary is posted. Izmeni and Brisi therefore
// test for an empty list first, so that no message appears when there is nothing to change.
bool F_Stavke_Plata_List::proknjizena() {
    if (blnProknjizeno)
        modOpsti::PrikaziPoruku(4, 4, kNaslovPlateElementa, QStringLiteral("Plata je proknji`ena"));
    return blnProknjizeno;
}

void F_Stavke_Plata_List::Dodaj() {
    if (proknjizena()) return;
    // -1 is the result after which the new elements are loaded and given their initial values.
    // With any other result those steps are skipped, but the rows already in the list are still
    // recalculated and saved below.
    if (stavke_.Formiraj(lngPltId) == -1) {
        Ucitaj();
        RecordSet rs = rsZ();
        if (imaRedova(rs)) {
            rs.MoveFirst();
            stavke_.PostaviInicijalneVrednosti(rs, false);
        }
        // The change state normally lasts only until Snimi succeeds. If saving fails, the columns
        // stay open with the values still in the list.
        postaviIzmenu(true);
    }
    obradiISnimi();
}

void F_Stavke_Plata_List::obradiISnimi() {
    RecordSet rs = rsZ();
    if (!imaRedova(rs)) return;
    rs.MoveFirst();
    // The recalculation starts from the second row, or from the only one when there is no second,
    // and is run as if its hours had been typed, 4 being Splt_Casova. With five rows it is row 2,
    // with one row it is row 1.
    if (rs.RecordCount() > 1) rs.MoveNext();
    obradi(rs, 4);
    Snimi();
}

void F_Stavke_Plata_List::Izmeni() {
    if (brojRedova() == 0 || proknjizena()) return;
    postaviIzmenu(true);
}

void F_Stavke_Plata_List::Brisi() {
    if (brojRedova() == 0 || proknjizena()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovElemenata, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // A nonzero result means deleted. Only then is the row taken out of the list, without
    // reloading or recalculating the others.
    if (stavke_.Brisi(vrednost(QStringLiteral("Splt_Id")).toInt()) != 0)
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovElemenata, QStringLiteral("Neuspe{no brisanje"));
}

// Every row together: a failure keeps the list as edited, in the change state.
void F_Stavke_Plata_List::Snimi() {
    RecordSet rs = rsZ();
    if (!imaRedova(rs)) return;
    // Takes all the rows, not just the edited one, because a change in one element can alter
    // others through the recalculation. The hidden Splt_Bodova is sent as well.
    std::vector<clsStavkePlata_DAL::Vrednosti> redovi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        redovi.push_back({ceoPolja(rs, "Splt_Id"), brojPolja(rs, "Splt_Procenat"),
                          brojPolja(rs, "Splt_Casova"), brojPolja(rs, "Splt_Bodova"),
                          brojPolja(rs, "Splt_Dinara")});
    if (!clsStavkePlata_DAL().IzmeniZajedno(redovi)) return;
    // Only after a successful save are the columns locked and the rows read again, so that the
    // list shows what is stored.
    postaviIzmenu(false);
    Ucitaj();
}

void F_Stavke_Plata_List::Stampaj() {
    if (brojRedova() == 0) return;
    bool doprinosi =
        modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Listi}"),
                                QStringLiteral("@elite li da se prika`u i doprinosi na teret "
                                               "poslodavca?")) == modOpsti::IzlazDa;
    int plt = lngPltId;
    bool pregled = true, html = false;
    clsStampa().StampaListica(plt, pregled, doprinosi, html);
}

void F_Stavke_Plata_List::Krediti() {
    F_Krediti_Rate_Izbor f(this);
    f.blnKnj = blnProknjizeno;
    f.lngPltId = lngPltId;
    Modalno::PrikaziModalno(&f);
    // The list is read again whatever was done in the dialog, and before the recalculation, which
    // works on the loaded rows. For a posted salary it stops there, with nothing recalculated or
    // saved.
    Ucitaj();
    if (!blnProknjizeno) obradiISnimi();
}

// Handles a value typed into the grid. A field that is not a value column is ignored, an element
// not meant for entry gets its stored values back, and any other starts the recalculation for the
// kind of column typed in.
void F_Stavke_Plata_List::RedIzmenjen(RecordSet& red, const QString& polje) {
    const int kolona = vrstaPolja(polje);
    if (kolona == 0) return;
    if (!modStandardneFunkcije::DajLogickoPolja(red.value(QStringLiteral("Sop_Unosi_Se")))) {
        const int spltId = ceoPolja(red, "Splt_Id");
        stavke_.Vidi(spltId);
        // All four values are put back from the stored row, not just the typed one. This also
        // drops earlier unsaved results of a recalculation in this row.
        if (modStandardneFunkcije::ImaTekuciSlog(stavke_.rsJedno))
            for (const char* ime : kVrednosti)
                red.setValue(QLatin1String(ime),
                             praznaNula(stavke_.rsJedno.value(QLatin1String(ime))));
        red.Update();
        // Queued, so the refresh and the move to the cell run from the event loop and not directly
        // inside the handling of the edit.
        QMetaObject::invokeMethod(
            this, [this, spltId, kolona] { prikaziNaRedu(spltId, kolona); }, Qt::QueuedConnection);
        modOpsti::PrikaziPoruku(1, 1, kNaslovPlateElementa,
                                QStringLiteral("Ovo polje nije predvi|eno za izmenu"));
        return;
    }
    obradi(red, kolona);
}

void F_Stavke_Plata_List::obradi(RecordSet& red, int kolona) {
    // The id is taken before the recalculation is given `red`, so the row can be found afterwards
    // wherever the record set then stands. Update comes before ObradiIzmenuStavke so that it works
    // with the typed value already written to the row.
    const int spltId = ceoPolja(red, "Splt_Id");
    red.Update();
    stavke_.ObradiIzmenuStavke(red, kolona, false);
    QMetaObject::invokeMethod(
        this, [this, spltId, kolona] { prikaziNaRedu(spltId, kolona); }, Qt::QueuedConnection);
}

// Refreshes the view and puts the cursor back on the element and column just worked on. `kolona`
// has to be 3 to 6, since it indexes kVrednosti directly: 6 gives place 3, Splt_Dinara. Callers
// keep to this by leaving on 0 or passing 4.
void F_Stavke_Plata_List::prikaziNaRedu(int spltId, int kolona) {
    model()->osvezi();
    const int id = kolonaPolja(QStringLiteral("Splt_Id"));
    const int k = kolonaPolja(QLatin1String(kVrednosti[kolona - 3]));
    QAbstractItemModel* m = grid()->model();
    // The row is looked up by id and not by a remembered number, because the call is queued and
    // Snimi may have reloaded the list in between. The search runs in the grid's own model, as
    // setCurrentIndex needs an index of that model. If the element is no longer shown, the current
    // cell is left alone.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, id).data(Qt::EditRole).toInt() == spltId) {
            grid()->setCurrentIndex(m->index(r, k));
            return;
        }
}

}  // namespace zorel
