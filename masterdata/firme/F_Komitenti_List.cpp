/*
 * Builds the register of firms on top of Registar: the constructor hands over the columns, filters
 * and buttons and adds a report menu, and the overrides supply the rows and answer the commands.
 * Rows of the full list and a single row read again pass through the same copying step into one
 * fixed layout, so a row added or refreshed later matches those loaded first. Add, change and view
 * open F_Komitenti_Det, and after an add or a change the firm is read from the database instead of
 * from the dialog. Deleting and listing share the member komitent_.
 */
#include "masterdata/firme/F_Komitenti_List.h"

#include "core/firme/UslugeFirme.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/firme/F_Komitenti_Det.h"
#include "ui/admin/katalog/clsSys.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovKomitentiList = QStringLiteral("Komitenti");

// The one layout behind both Lista and procitaj. Kom_Id and Pl_Id have no visible column, yet the
// commands and reports take them from the current row, so they must stay in the set.
RecordSet noviSkup() {
    return RecordSet::napravi({{QStringLiteral("Kom_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Pl_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kom_Sifra"), AdoTip::adVarWChar, 5},
                               {QStringLiteral("Kom_Naziv"), AdoTip::adVarWChar, 70},
                               {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Pj"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Kom_Maticna_Firma"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Kom_Aktivan"), AdoTip::adBoolean, 1}});
}

// Appends the register's columns of the firm `izvor` stands on (a row of the list or of Vidi).
void dodaj(RecordSet& cilj, RecordSet& izvor) {
    const QString pjNaziv = DajTekstPolja(izvor.Fields(QStringLiteral("Pj_Naziv")));
    cilj.AddNew();
    cilj.setValue(QStringLiteral("Kom_Id"), izvor.value(QStringLiteral("Kom_Id")));
    cilj.setValue(QStringLiteral("Pl_Id"), izvor.value(QStringLiteral("Pl_Id")));
    cilj.setValue(QStringLiteral("Kom_Sifra"),
                  DajTekstPolja(izvor.Fields(QStringLiteral("Kom_Sifra"))));
    cilj.setValue(QStringLiteral("Kom_Naziv"),
                  DajTekstPolja(izvor.Fields(QStringLiteral("Kom_NAZIV"))));
    cilj.setValue(QStringLiteral("Pl_Naziv"),
                  DajTekstPolja(izvor.Fields(QStringLiteral("Pl_Naziv"))));
    // The unit is shown as ordinal, colon and name: Pj_Red_Br 2 with Pj_Naziv "Centar" gives
    // "2:Centar". A blank name gives an empty text, so that no ordinal or colon stands there
    // alone.
    cilj.setValue(QStringLiteral("Pj"),
                  pjNaziv.trimmed().isEmpty()
                      ? QString()
                      : DajTekstPolja(izvor.Fields(QStringLiteral("Pj_Red_Br"))) +
                            QLatin1Char(':') + pjNaziv);
    cilj.setValue(QStringLiteral("Kom_Maticna_Firma"),
                  DajLogickoPolja(izvor.Fields(QStringLiteral("Kom_Maticna_Firma"))));
    cilj.setValue(QStringLiteral("Kom_Aktivan"),
                  DajLogickoPolja(izvor.Fields(QStringLiteral("Kom_Aktivan"))));
    cilj.Update();
}

// The firm as the register shows it, read again; a closed set when it is gone.
RecordSet procitaj(int komId) {
    clsKomitent k;
    k.Vidi(komId);
    // A set that did not open and one without rows count alike as "gone". The test has to precede
    // dodaj, which reads fields of the row the set stands on.
    if (!k.rsJedno.IsOpen() || k.rsJedno.Eof()) return RecordSet();
    RecordSet red = noviSkup();
    dodaj(red, k.rsJedno);
    return red;
}

}  // namespace

F_Komitenti_List::F_Komitenti_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Komitenti_List"),
           .naslov = kNaslovKomitentiList,
           .kolone = {{"Kom_Sifra", "[ifra", 1050},
                      {"Kom_Naziv", "Naziv ", 3300},
                      {"Pl_Naziv", "Pravno lice", 3300},
                      {"PJ", "Poslovna jedinica", 2400},
                      {"Kom_Maticna_Firma", "Mati~na firma", 1350},
                      {"Kom_Aktivan", "Aktivan", 1050}},
           .filteri = {QStringLiteral("Kom_Sifra"), QStringLiteral("Kom_Naziv"),
                       QStringLiteral("Pl_Naziv"), QStringLiteral("PJ")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Filter"), QStringLiteral("Prvi"),
                      QStringLiteral("Prethodni"), QStringLiteral("Sledeci"),
                      QStringLiteral("Zadnji")},
           .stalneKolone = true},
          parent) {
    auto* izvestaji = new QMenu(this);
    postaviPravo(izvestaji, PravoKomande::Vidi);
    QAction* erp = izvestaji->addAction(QStringLiteral("ERP obrazac"));
    erp->setObjectName(QStringLiteral("mnuERP"));
    connect(erp, &QAction::triggered, this, [this] {
        // An empty register has no row to take Pl_Id from. The form is asked for by Pl_Id alone,
        // so two firms of the same legal person lead to the same form.
        if (brojRedova() > 0)
            UslugeFirme::OdstampajErpObrazac(vrednost(QStringLiteral("Pl_Id")).toInt());
    });
    QAction* deca = izvestaji->addAction(QStringLiteral("Podaci deca"));
    deca->setObjectName(QStringLiteral("mnuPodaciDeca"));
    connect(deca, &QAction::triggered, this, [this] {
        if (tekuciRed() < 0) return;
        // An exception must not leave a slot and run into Qt's event loop, so it is caught here
        // and reported under the form's and the handler's names.
        try {
            clsSys().IzlistajDecu(QStringLiteral("Komitenti"),
                                  vrednost(QStringLiteral("Kom_Id")).toInt());
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, QStringLiteral("F_Komitenti_List"),
                                    QStringLiteral("mnuPodaciDeca_Click"));
        }
    });
    // The toolbar is found by its object name and used at once, so Registar's constructor must
    // already have made one called Toolbar1.
    QAction* meni = findChild<QToolBar*>(QStringLiteral("Toolbar1"))
                        ->addAction(QStringLiteral("..Izvestaji.."));
    meni->setObjectName(QStringLiteral("mnuIzvestaji"));
    meni->setMenu(izvestaji);
}

// Copies the source rows into a new set, so the register gets the joined Pj text in place of a
// separate ordinal and name. If the source does not open, the result is still a set with all its
// columns, only without rows.
RecordSet F_Komitenti_List::Lista() {
    RecordSet rs = noviSkup();
    komitent_.Izlistaj();
    RecordSet& izvor = komitent_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodaj(rs, izvor);
    // The appending leaves the set on its last row, so it is put back on the first; an empty set
    // has no row to go to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Komitenti_List::Dodaj() {
    const int id = F_Komitenti_Det::Prikazi(2, 0, this);
    // A result of 0 means that nothing was added, and the register stays as it was.
    if (id > 0) DodajRed(procitaj(id));
}

// Read again whether or not anything was saved.
void F_Komitenti_List::Izmeni() {
    const int id = vrednost(QStringLiteral("Kom_Id")).toInt();
    F_Komitenti_Det::Prikazi(1, id, this);
    // procitaj gives a closed set if the firm has disappeared in the meantime, so OsveziRed must
    // be able to take one.
    OsveziRed(procitaj(id));
}

void F_Komitenti_List::Vidi() {
    F_Komitenti_Det::Prikazi(0, vrednost(QStringLiteral("Kom_Id")).toInt(), this);
}

void F_Komitenti_List::Brisi() {
    const int id = vrednost(QStringLiteral("Kom_Id")).toInt();
    // Both cases end before the question is put, so the user is not asked to confirm a deletion
    // that will not be tried.
    if (id <= 0 || id == 1) return;  // firm 1 keeps the database
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKomitentiList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!komitent_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovKomitentiList, QStringLiteral("Neuspe{no brisanje"));
    // The row goes only after the database has accepted the deletion; a refused one leaves it in
    // view.
    UkloniRed();
}

}  // namespace zorel
