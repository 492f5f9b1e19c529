/*
 * Keeps the register of fixed assets: selection, adding, changing and deleting, printing and
 * export, series of inventory numbers and copies to business units. The conditions live in the
 * window's fields; Selekcija lends them to the F_OS_Sel dialog and Lista packs them into an
 * IzborOS for clsOS_BUS. No assets are listed until a selection has been confirmed, which
 * izabrano_ records. Commands on one asset take its id from the current grid row, so code that
 * walks the grid with PostaviRed also moves what those commands act on.
 */
#include "assets/os/F_OS_List.h"

#include "assets/os/F_OS_Sel.h"
#include "assets/sifarnici/Sifarnici.h"
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "masterdata/organizacija/clsOJ.h"
#include "masterdata/sifarnici/clsSifarnik.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QCloseEvent>
#include <QMenu>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;

const QString kNaslovOSList = S("Osnovna sredstva");
const QString kNaslovPrenosaOS = S("Prenos OS");

// Reads one code-list row by id and returns the named field as text, or an empty text when the row
// is not found.
QString nazivIzSifarnika(const sifarnici::Sifarnik& s, int id, const char* polje) {
    clsSifarnik c(s);
    c.Vidi(id);
    return c.rsJedno.IsOpen() && !c.rsJedno.Eof()
               ? DajTekstPolja(c.rsJedno.value(QLatin1String(polje)))
               : QString();
}

// The next number of a series: the whole number after `broj` ("" counts as 0); false when
// `broj` is no whole number.
bool sledeciInventarni(const QString& broj, QString& sledeci) {
    qint64 n = 0;
    if (!broj.isEmpty()) {
        bool ok = false;
        // toInt limits the input to the 32-bit range while n has 64 bits, so 2147483647 still
        // gives 2147483648 without overflow; that result is then refused if it is passed in again.
        n = broj.toInt(&ok);
        if (!ok) return false;
    }
    // The number is written without padding, so "0099" is followed by "100".
    sledeci = QString::number(n + 1);
    return true;
}

}  // namespace

F_OS_List::F_OS_List(QWidget* parent)
    : RegistarSelekcije(
          {.ime = S("F_OS_List"),
           .naslov = kNaslovOSList,
           .kolone = {{S("Os_Red_Br"), S("Rbr"), 500},
                      {S("Os_Naziv"), S("Naziv "), 2600},
                      {S("Os_Kolicina"), S("Koli~ina"), 700},
                      {S("Jm_Oznaka"), S("Jm"), 450},
                      {S("Os_Inventarni_Broj"), S("Inventarni broj"), 1200},
                      {S("Os_Datum_Nabavke"), S("Datum nabav."), 900, true,
                       modRs::Poravnanje::Opste, S("dd.MM.yy")},
                      {S("Os_Nabavna_Vrednost"), S("Nabavna vrednost"), 1300, true,
                       modRs::Poravnanje::Opste, S("##,##0.00")},
                      {S("Os_Otpisana_Vrednost"), S("Otpisana vrednost"), 1300, true,
                       modRs::Poravnanje::Opste, S("##,##0.00")},
                      {S("Os_Trenutna_Vrednost"), S("Trenutna vrednost"), 1300, true,
                       modRs::Poravnanje::Opste, S("##,##0.00")},
                      {S("Kon_Konto"), S("Konto"), 800},
                      {S("Stos_Naziv"), S("Status OS"), 1100},
                      {S("Oj_Sifra"), S("OJ"), 500},
                      {S("Os_Broj_Racuna"), S("Ra~un"), 1000},
                      {S("Pl_Naziv"), S("Dobavlja~"), 1800}},
           .filteri = {S("Os_Red_Br"), S("Os_Inventarni_Broj"), S("Os_Naziv"), S("Kon_Konto"),
                       S("Stos_Naziv"), S("Oj_Sifra"), S("Os_Broj_Racuna")},
           .sume = S("Os_Nabavna_Vrednost,Os_Otpisana_Vrednost,Os_Trenutna_Vrednost"),
           .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Prvi"), S("Prethodni"),
                      S("Sledeci"), S("Zadnji"), S("Stampa"), S("Filter"), S("Selekcija"), S("Sum"),
                      S("Trazi"), S("Sort")}},
          "mnuOS", "OS..", parent) {
    QMenu* alati = meniNaTraci("mnuProgramskiAlati", "..Programski alati..");
    // This item creates assets, so it is tied to the same right as Dodaj.
    stavkaMenija(
        alati, "mnuDodavanjeInvBrojeva", "Dodavanje niza inventarnih brojeva",
        [this] { DodavanjeNizaInventarnihBrojeva(); }, PravoKomande::Dodaj);
    QMenu* prenos = meniNaTraci("mnuDistribuiranaObrada", "..Distribuirana obrada..");
    stavkaMenija(prenos, "mnuPojedinacanPrenos", "Pojedinacan prenos na poslovnu jedinicu",
                 [this] { PojedinacanPrenos(); });
    stavkaMenija(prenos, "mnuPrenosSvih", "Prenos svih selektovanih na poslovnu jedinicu",
                 [this] { PrenosSvihSelektovanih(); });
    stavkaMenija(prenos, "mnuPrenosPoOJ", "Prenos po organizacionoj jedinici na poslovnu jedinicu",
                 [this] { PrenosPoOrganizacionojJedinici(); });
}

// Reuses the window if it is already open, otherwise creates one that deletes itself on closing.
// The flag is set before the window is shown because the first Show runs Selekcija, which hands it
// to the dialog.
void F_OS_List::Otvori(bool do5god) {
    auto* f = qobject_cast<F_OS_List*>(modMetod::OtvorenaForma(S("F_OS_List")));
    if (!f) {
        f = new F_OS_List;
        f->setAttribute(Qt::WA_DeleteOnClose);
    }
    f->blnDo5god = do5god;
    modMetod::Prikazi(f);
}

// The selection is asked for only on the first showing, and before the base class shows the
// register. At that point the list is not loaded yet, so Selekcija skips its own refresh and the
// confirmed conditions are there for the first reading. After a cancelled first selection Lista
// returns an empty set.
void F_OS_List::Show() {
    if (!prikazan_) {
        prikazan_ = true;
        Selekcija();
    }
    Registar::Show();
    if (brojRedova() > 0) Zadnji();
}

void F_OS_List::Selekcija() {
    F_OS_Sel sel(this);
    // The dialog starts from the current conditions, so the user refines the last selection
    // instead of starting over. A new condition has to be copied in here, copied back below and
    // passed on in Lista; missing one of the three loses it silently.
    sel.lngAmgrId = lngAmgrId;
    sel.lngAmpgrId = lngAmpgrId;
    sel.lngKaosId = lngKaosId;
    sel.lngStosId = lngStosId;
    sel.lngLosId = lngLosId;
    sel.lngOjId = lngOjId;
    sel.dtOd = dtDatumNabavkeOd;
    sel.dtDo = dtDatumNabavkeDo;
    sel.blnDo5god = blnDo5god;
    Modalno::PrikaziModalno(&sel);
    // Leaving before the copies back keeps the old conditions and the old list together.
    if (!sel.blnSelektovati) return;
    lngAmgrId = sel.lngAmgrId;
    lngAmpgrId = sel.lngAmpgrId;
    lngKaosId = sel.lngKaosId;
    lngStosId = sel.lngStosId;
    lngLosId = sel.lngLosId;
    lngOjId = sel.lngOjId;
    dtDatumNabavkeOd = sel.dtOd;
    dtDatumNabavkeDo = sel.dtDo;
    blnDo5god = sel.blnDo5god;
    izabrano_ = true;
    if (ucitan()) osvezi();
}

RecordSet F_OS_List::Lista() {
    if (!izabrano_) return RecordSet();
    IzborOS i;
    i.lngAmgrId = lngAmgrId;
    i.lngAmpgrId = lngAmpgrId;
    i.lngKaosId = lngKaosId;
    i.lngStosId = lngStosId;
    i.lngLosId = lngLosId;
    i.lngOjId = lngOjId;
    i.dtDatumNabavkeOd = dtDatumNabavkeOd;
    i.dtDatumNabavkeDo = dtDatumNabavkeDo;
    // This dtDo is the window's own field and does not come from the dialog: the dialog's dtDo is
    // the end of the purchase period and is kept in dtDatumNabavkeDo.
    i.dtDo = dtDo;
    i.blnDo5god = blnDo5god;
    os_.Izlistaj(i);
    // With "RADI XML" on the list is read but the grid keeps what it shows.
    if (sesija().blnRadiXML) return ucitan() ? rsZ() : RecordSet();
    return os_.rsLista;
}

void F_OS_List::osvezi() {
    Ucitaj();
    if (brojRedova() > 0) Zadnji();
}

namespace {
// Opens the asset card modally and returns its Os_Id afterwards, or 0 when the form could not be
// created. The form is made by name, so its inputs are set as Qt properties, and they must be in
// place before it is shown.
int prikaziDetaljOS(int editMod, int osId, bool do5god) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OS_Det")));
    if (!f) return 0;
    f->setProperty("EditMod", editMod);
    f->setProperty("Os_Id", osId);
    f->setProperty("blnDo5god", do5god);
    Modalno::PrikaziModalno(f.get());
    // The id is read while f still owns the form, which is destroyed on return.
    return f->property("Os_Id").toInt();
}
}  // namespace

void F_OS_List::Dodaj() {
    // The card starts with id 0, so a positive id on return means an asset was added; otherwise
    // the list is left alone.
    if (prikaziDetaljOS(2, 0, blnDo5god) > 0) osvezi();
}

void F_OS_List::Izmeni() {
    if (tekuciRed() < 0) return;
    // The id is kept before the reload because row positions may change with it.
    const int osId = vrednost(S("Os_Id")).toInt();
    prikaziDetaljOS(1, osId, blnDo5god);
    Ucitaj();
    // Looks for the edited asset in the reloaded grid and stops with the cursor on it. If the
    // change took it out of the selection, the loop ends without a match and the last row is
    // chosen.
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (vrednost(S("Os_Id")).toInt() == osId) return;
    }
    if (brojRedova() > 0) Zadnji();
}

void F_OS_List::Vidi() {
    if (tekuciRed() < 0) return;
    prikaziDetaljOS(0, vrednost(S("Os_Id")).toInt(), blnDo5god);
}

void F_OS_List::Brisi() {
    if (tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovOSList, S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // A failed deletion ends here with a message, and the list is not read again.
    if (!os_.Brisi(vrednost(S("Os_Id")).toInt())) {
        modOpsti::PrikaziGresku(kNaslovOSList, S("Neuspe{no brisanje"));
        return;
    }
    osvezi();
}

// One line per condition, numbered from 1: the group, category, unit and purchase period
// that are set.
RecordSet F_OS_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto red = [&](const char* labela, const QString& tekst) {
        rs.AddNew();
        // The number grows only when a line is really added, so unset conditions leave no gaps:
        // with just a category and a period they get 1 and 2.
        rs.setValue(S("Rbr"), ++rbr);
        rs.setValue(S("Labela"), QLatin1String(labela));
        rs.setValue(S("Tekst"), modFont::WinUYu(modFont::UnicodeUWin(tekst)));
        rs.Update();
    };
    if (lngAmgrId >= 1)
        red("Amortizaciona grupa:",
            nazivIzSifarnika(assets::kAmortizacioneGrupe, lngAmgrId, "Amgr_Naziv"));
    if (lngKaosId >= 1)
        red("Kategorija:", nazivIzSifarnika(assets::kKategorijeOS, lngKaosId, "Kos_NAZIV"));
    if (lngOjId > 0) {
        clsOJ oj;
        QString naziv;
        if (oj.Vidi(lngOjId) && oj.rsJedan.IsOpen() && !oj.rsJedan.Eof())
            naziv = DajTekstPolja(oj.rsJedan.value(S("Oj_Naziv")));
        red("Organiyaciona jedinica:", naziv);
    }
    if (dtDatumNabavkeOd.isValid() || dtDatumNabavkeDo.isValid()) {
        QString period;
        // Each half brings its own leading spaces, and trimmed() drops those at the start, so a
        // period with only an end begins with "Do:".
        if (dtDatumNabavkeOd.isValid())
            period += S(" Od: ") + dtDatumNabavkeOd.toString(S("dd.MM.yyyy"));
        if (dtDatumNabavkeDo.isValid())
            period += S("  Do: ") + dtDatumNabavkeDo.toString(S("dd.MM.yyyy"));
        red("Za razdoblje:", period.trimmed());
    }
    // Adding leaves the set on its last line, so it is moved back to the first for the reader; an
    // empty set is not moved.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_OS_List::Stampaj() {
    if (brojRedova() == 0) return;
    // The print takes the rows as the grid shows them, not the whole set read by Lista, and the
    // totals cover the columns named in the description's sume.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), kNaslovOSList, Labele(), opis().sume, true, {}, {}, 2, true,
                            S("Odgovorno lice"));
    Prvi();
}

void F_OS_List::UExcel() {
    if (brojRedova() == 0) return;
    // Unlike the print, the export gets an empty label set, so the selection's conditions are not
    // passed to it.
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()), kNaslovOSList,
                          modStampa::NoviRsLabele());
    Prvi();
}

void F_OS_List::closeEvent(QCloseEvent* e) {
    RegistarSelekcije::closeEvent(e);
    // The flag holds for one opening only; a refused close must not clear it, because later
    // readings still use it.
    if (e->isAccepted()) blnDo5god = false;
}

// ---- The series of inventory numbers

void F_OS_List::DodavanjeNizaInventarnihBrojeva() {
    // Copies the current asset several times, giving each copy the next inventory number. The
    // source is read in full from the database, since the grid row holds only part of its fields.
    if (tekuciRed() < 0) return;
    const QString naslov = S("OS");
    clsOS_BUS os;
    os.Vidi(vrednost(S("Os_Id")).toInt(), QDateTime(), 0);
    if (!os.rsJedno.IsOpen() || os.rsJedno.Eof()) return;
    const OsnovnoSredstvo izvor = zapis::izReda(os.rsJedno, kOsnovnoSredstvo);
    if (modOpsti::PrikaziPoruku(3, 3, naslov,
                                S("Jeste li sigurni da `elite dodati niz novih inventarnih brojeva "
                                  "za ") +
                                    izvor.strNaziv + S(" ?")) != modOpsti::IzlazDa)
        return;
    QString broj = izvor.strInventarniBroj.trimmed();
    QString sledeci;
    // This call only checks that the number can be continued before the user is asked for a count;
    // broj stays unchanged and the loop works out the first new number itself.
    if (!sledeciInventarni(broj, sledeci)) {
        modOpsti::PrikaziPoruku(1, 1, naslov, S("Inventarni broj nije ceo broj !"));
        return;
    }
    modOpsti::PrikaziPoruku(1, 1, naslov,
                            S("Sad treba da unesete koliko novih inventarnih brojeva ubaciti!!!"));
    // b refers to an object that izbori owns, so the fields used are set before each showing.
    // Izbor in particular must be false, or an earlier confirmation could pass for an answer to
    // this question.
    izbori::Broj& b = izbori::broj();
    b.Caption = naslov;
    b.strLabela = S("Broj novih");
    b.strPrimer = S(" ");  // the example left blank
    b.Izbor = false;
    izbori::Prikazi(b);
    const int koliko = int(ZaokruziNaParno(b.dblBroj, 0));
    if (!b.Izbor || koliko <= 0) return;
    // Starting from "120" with a count of 3, the passes add 121, 122 and 123, each counting on
    // from the number before.
    for (int i = 0; i < koliko; ++i) {
        if (!sledeciInventarni(broj, sledeci)) break;
        broj = sledeci;
        OsnovnoSredstvo z = izvor;
        z.strInventarniBroj = broj;
        // Each copy stands for one piece with one number, so the source's range end and quantity
        // must not be carried over.
        z.strInventarniBrojDo.clear();
        z.lngKolicina = 1;
        // Asked for again on each pass, because the asset just added has taken the previous
        // ordinal.
        z.lngRedBr = DajSledeciBroj(S("Osnovna_Sredstva"), S("Os_Red_Br"));
        // The first failed insert ends the series; copies added before it are not removed here,
        // and the refresh below shows them.
        if (os.Dodaj(z, blnDo5god, false) <= 0) break;
    }
    osvezi();
}

// ---- Copies into a business unit's database

void F_OS_List::prenesi(const QVector<QPair<int, int>>& sredstva) {
    // The messages come once the moves have ended, none while a unit's transaction is open.
    bool sve = true;
    for (const PrenosOS r : os_.PrenosNaPoslovneJedinice(sredstva)) {
        if (r == PrenosOS::NemaPJ)
            modOpsti::PrikaziPoruku(4, 4, kNaslovPrenosaOS, S("PJ ne postoji"));
        // A single result other than Preneto turns the closing message into the error, even when
        // other assets in the batch were moved.
        sve = sve && r == PrenosOS::Preneto;
    }
    if (sve)
        modOpsti::PrikaziPoruku(1, 1, kNaslovPrenosaOS, S("Gotovo."));
    else
        modOpsti::PrikaziPoruku(4, 4, S("OS - prenos"), S("Greska"));
}

void F_OS_List::PojedinacanPrenos() {
    if (tekuciRed() < 0) return;
    prenesi({{vrednost(S("Os_Id")).toInt(), vrednost(S("Oj_Id")).toInt()}});
}

void F_OS_List::PrenosSvihSelektovanih() {
    // Moving a whole list is allowed only when it was selected by unit; lngOjId serves just for
    // this check, and the unit sent is read from each row.
    if (lngOjId <= 0) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovPrenosaOS,
                                S("Pre prenosa je potrebno izvr{iti selekciju po OJ!"));
        return;
    }
    if (brojRedova() == 0) return;
    QVector<QPair<int, int>> sredstva;
    for (int r = 0; r < brojRedova(); ++r) {
        // vrednost reads the current row, so the cursor has to move through the grid. The pairs
        // are all collected, and the cursor set back to the first row, before any transfer starts.
        PostaviRed(r);
        sredstva.push_back({vrednost(S("Os_Id")).toInt(), vrednost(S("Oj_Id")).toInt()});
    }
    Prvi();
    prenesi(sredstva);
}

void F_OS_List::PrenosPoOrganizacionojJedinici() {
    const int ojId = F_OJ_Izbor::Izaberi().Oj_Id;
    if (ojId < 1) return;
    // This transfer ignores the conditions of the list on screen: it takes assets with status id 1
    // in the chosen unit and shares only blnDo5god with the window.
    IzborOS i;
    i.lngStosId = 1;
    i.lngOjId = ojId;
    i.blnDo5god = blnDo5god;
    // A separate object is used so that the reading does not replace the result held by os_ for
    // the list.
    clsOS_BUS os;
    os.IzlistajPoGrupamaIKontimaAnaliticki(i);
    if (!os.rsLista.IsOpen() || os.rsLista.RecordCount() == 0) return;
    QVector<QPair<int, int>> sredstva;
    for (RecordSet r = os.rsLista.Clone(); !r.Eof(); r.MoveNext())
        sredstva.push_back({int(DajBrojPolja0(r.value(S("Os_Id")))), ojId});
    prenesi(sredstva);
}

#undef S

}  // namespace zorel
