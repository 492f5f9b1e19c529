/*
 * Lists the opening stocks of all years and starts the work on them: header dialog, lines,
 * posting, print and export. The base RegistarDokumenta is steered by the description from
 * opisRegistraZPS and calls back into the overrides here, which read and write through cls_. Rows
 * have one shape, set by NoviSkup and filled by DodajUSkup or ProcitajJedan. Show must follow the
 * constructor, since it switches the menu entries created there by the session's flags.
 */
#include "stock/pocetno/F_ZPS_List.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/modLager.h"
#include "stock/pocetno/F_ZPS_Det.h"
#include "stock/pocetno/PocetnoStanje.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Used for the window and the error messages; the questions take the title below.
const QString kNaslovListeZPS = QStringLiteral("Pocetno stanje");
const QString kNaslovPorukaZPS = QStringLiteral("Po~etno stanje");
// Shared by the grid's totals and the print; the names must match columns of NoviSkup.
const QString kSumeZPS = QStringLiteral("Nabavna_Vrednost,Prodajna_Vrednost");

// Tells the base which tables and fields make up this document. The ordinal field is given twice,
// because it also serves as the document number.
RegistarDokumenta::Dokument opisRegistraZPS() {
    RegistarDokumenta::Dokument d;
    d.kod = s("PS");
    d.tabela = s("Zag_Ps");
    d.kljuc = s("Zps_Id");
    d.tabelaStavki = s("Stv_Ps");
    d.kljucStavke = s("Sps_Id");
    d.redBr = s("Zps_Red_Br");
    d.brDok = s("Zps_Red_Br");
    d.datum = s("Zps_Datum");
    d.proknjizenoRob = s("Zps_Knj");
    d.proknjizenoFin = s("Zps_Proknjizeno_Fin");
    d.kolicina = s("Sps_Kolicina");
    d.naslov = kNaslovPorukaZPS;
    d.naslovListe = s("Lista po~etnih stanja");
    d.sumeListe = kSumeZPS;
    d.poruke = {.vecProknjizen = s("Po~etno stanje je ve} proknji`eno"),
                .nijeProknjizen = s("Po~etno stanje nije proknji`eno")};
    return d;
}

// A missing column reads as 0, so record sets with fewer fields can be passed in.
int celo(const RecordSet& rs, const char* polje) {
    return rs.indeksPolja(QLatin1String(polje)) < 0 ? 0 : rs.value(QLatin1String(polje)).toInt();
}

}  // namespace

F_ZPS_List::F_ZPS_List(QWidget* parent)
    : RegistarDokumenta(
          {.ime = s("F_ZPS_List"),
           .naslov = kNaslovListeZPS,
           .kolone = forma::koloneDokumenta(dokument::opisi(kPocetnoStanje)),
           .filteri = {s("Zlg_Naziv"), s("Mag_Naziv")},
           .sume = kSumeZPS,
           .naslovExcela = s("Po~etna stanja"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stampa"), s("Stavke"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")}},
          opisRegistraZPS(), parent) {
    // Every year's opening stock is listed.
    selekcija = Uslovi{};
    // Sets rasknjizi_, rekonstrukcija_ and servisne_, which Show uses without a null test.
    napraviMenije();
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, [this] { OtvoriStavke(); });
}

void F_ZPS_List::napraviMenije() {
    QMenu* m = meniNaTraci("mnuPS", "PS..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmeni", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { IzveziPocetnaStanja(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenje..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi", [this] { KnjizenjeURobno(); });
    rasknjizi_ =
        stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi", [this] { RasknjizavanjeIzRobnog(); });
    QAction* crta = knj->addSeparator();
    crta->setObjectName(s("mnuNasilnaCrta"));
    // The separator joins the forced-posting entries, so that it is hidden with them and no stray
    // line is left in the menu.
    servisne_ << crta;
    servisne_ << stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                              [this] { NasilnoKnjizenje(); });
    servisne_ << stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                              [this] { NasilnoRasknjizavanje(); });

    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati");
    rekonstrukcija_ =
        stavkaMenija(alati, "mnuRekonstrukcija", "Rekonstrukcija svih lagera prethodne godine",
                     [this] { RekonstrukcijaSvihLagera(); });
    izlazNaTraci();
}

// The session's flags are read at each call, so a changed session takes effect the next time the
// list is shown. The forced entries are hidden outside service mode, while undoing a posting and
// the reconstruction are merely greyed out.
void F_ZPS_List::Show() {
    for (QAction* a : servisne_) a->setVisible(sesija().blnServisniRezim);
    rasknjizi_->setEnabled(!sesija().blnJednosmernoKnjizenje);
    rekonstrukcija_->setEnabled(sesija().blnServisniRezim);
    RegistarDokumenta::Show();
    setWindowTitle(kNaslovListeZPS);
}

// The conditions are ignored, since the list is not narrowed by year. The old record set is
// dropped first, so a load that fails cannot return the previous rows.
RecordSet F_ZPS_List::Izlistaj(const Uslovi&) {
    cls_.rsLista = RecordSet();
    cls_.NapuniListu();
    return cls_.rsLista;
}

RecordSet F_ZPS_List::Lista() {
    RecordSet rs = RegistarDokumenta::Lista();
    // Sorted after the base has built the set, so the order by date holds whatever order the rows
    // were read in.
    rs.setSort(s("Zps_Datum"));
    return rs;
}

// Rows are filled by position, so a column added or moved here must be added or moved in
// DodajUSkup and ProcitajJedan as well.
RecordSet F_ZPS_List::NoviSkup() const {
    return RecordSet::napravi({{s("Zps_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_Id"), AdoTip::adInteger, 4},
                               {s("Mag_Id"), AdoTip::adInteger, 4},
                               {s("Zps_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zps_Datum"), AdoTip::adDate, 8},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Zps_Knj"), AdoTip::adBoolean, 1},
                               {s("Zps_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Prodajna_Vrednost"), AdoTip::adDouble, 8}});
}

void F_ZPS_List::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    const auto v = [&](const char* p) { return z.value(QLatin1String(p)); };
    // An id of 0, or one whose column is missing, becomes null rather than 0.
    const auto id0 = [&](const char* p) {
        return celo(z, p) > 0 ? QVariant(celo(z, p)) : QVariant();
    };
    // Flags are written as -1 for true and 0 for false; ProcitajJedan uses the same pair. A
    // missing column counts as false.
    const auto logicko = [&](const char* p) {
        return z.indeksPolja(QLatin1String(p)) >= 0 && DajLogickoPolja(v(p)) ? -1 : 0;
    };
    u.dodajRed({v("Zps_Id"), id0("Zlg_Id"), id0("Mag_Id"), v("Zps_Red_Br"), v("Zps_Datum"),
                DajTekstPolja(v("Zlg_Naziv")).trimmed(), DajTekstPolja(v("Mag_Naziv")).trimmed(),
                logicko("Zps_Knj"), logicko("Zps_Proknjizeno_Fin"),
                DajBrojPolja(v("Nabavna_Vrednost")), DajBrojPolja(v("Prodajna_Vrednost"))});
}

// Builds the same row as DodajUSkup, but from the stored header. A header that is not found gives
// a record set that is not open, and Izmeni then leaves the grid row alone.
RecordSet F_ZPS_List::ProcitajJedan(int id) {
    clsZPS z;
    if (!z.PostaviSvojstva(id)) return RecordSet();
    RecordSet red = NoviSkup();
    red.dodajRed({z.lngZpsId, z.lngZlgId > 0 ? QVariant(z.lngZlgId) : QVariant(),
                  z.lngMagId > 0 ? QVariant(z.lngMagId) : QVariant(), z.lngRbr, z.datDatum,
                  z.ZlgNaziv, z.MagNaziv, z.blnKnj ? -1 : 0, z.blnKnjFin ? -1 : 0,
                  z.dblNabavnaVrednost, z.dblProdajnaVrednost});
    red.zavrsiUcitavanje();
    return red;
}

bool F_ZPS_List::Proknjizi(int id) { return cls_.Proknjizi(id); }
bool F_ZPS_List::Rasknjizi(int id) { return cls_.Rasknjizi(id); }

// Mode 2 with id 0 opens an empty header; the id handed on is the one the dialog ends with.
void F_ZPS_List::Dodaj() { DodajNov(F_ZPS_Det::Prikazi(2, 0, this)); }

// The row is rewritten from the header the dialog returns, saved or not.
void F_ZPS_List::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Under the full lock a posted header does not open for changes at all; otherwise it opens,
    // and the dialog itself hides the lager's button.
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, dokument().proknjizenoRob)) return;
    const RecordSet red = ProcitajJedan(F_ZPS_Det::Prikazi(1, id, this));
    if (red.IsOpen()) OsveziRed(red);
}

// Mode 0 saves nothing, so posted headers open here without a check.
void F_ZPS_List::Vidi() {
    if (tekuciId() > 0) F_ZPS_Det::Prikazi(0, tekuciId(), this);
}

// The posted test comes before the questions, so nobody confirms a delete that is then refused.
// The second question warns that the lines go too.
void F_ZPS_List::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListeZPS, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPorukaZPS, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPorukaZPS,
                                s("SVE stavke (robe) po~etnog stanja }e biti obrisane!!! \n"
                                  "Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id)) return modOpsti::PrikaziGresku(kNaslovListeZPS, s("Neuspe{no brisanje"));
    // The row leaves the grid only after the database has accepted the delete, and the list is not
    // read again.
    UkloniRed();
}

// The lines screen is created by name and opened without waiting for it, so several can be open at
// once.
void F_ZPS_List::OtvoriStavke() {
    const int id = tekuciId();
    if (id <= 0) return;
    QObject* f = modMetod::NapraviFormu(s("F_SPS"));
    if (!f) return modMetod::MeniNijeDefinisan();
    // Nothing here keeps the pointer, so the window has to free itself when closed.
    if (auto* w = qobject_cast<QWidget*>(f)) w->setAttribute(Qt::WA_DeleteOnClose);
    // The id must be set before Show, which loads the header by it. The call by name works because
    // Show is marked Q_INVOKABLE.
    f->setProperty("lngZpsId", id);
    QMetaObject::invokeMethod(f, "Show");
}

// The maintenance code first (a wrong one does nothing and shows nothing), then the year.
void F_ZPS_List::RekonstrukcijaSvihLagera() {
    if (!sesija().blnServisniRezim) return;
    if (!modLager::ProveriPristupniKod()) return;
    izbori::Godine& g = izbori::godine();
    // The year chooser is a shared object that keeps its last answer. Without this reset, giving
    // up now could pass for an earlier confirmation and start the reconstruction.
    g.Izbor = false;
    izbori::Prikazi(g);
    if (!g.Izbor || g.lngGodina <= 0) return;
    cls_.RekonstrukcijaSvihLagerePrethodneGodine(g.lngGodina);
}

// The list without selection lines, the values summed.
void F_ZPS_List::Stampaj() {
    // An empty list prints nothing.
    if (brojRedova() == 0) return;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), dokument().naslovListe, RecordSet(), kSumeZPS);
    // Printing ends on the first row, as does the export below.
    Prvi();
}

void F_ZPS_List::IzveziPocetnaStanja() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::ZaPrikaz(s("Po~etna stanja")));
    Prvi();
}

}  // namespace zorel
