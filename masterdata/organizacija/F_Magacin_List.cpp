/*
 * Shows the warehouses in a register and keeps the grid in step with the database. Rows come from
 * clsMagacin and are copied into a set of fixed layout before the grid gets them. After an add or
 * a change the one record is read again by id and put through the same copy, so single rows and
 * the full list have the same fields.
 */
#include "masterdata/organizacija/F_Magacin_List.h"

#include "core/modOpsti.h"
#include "masterdata/organizacija/F_Magacin_Det.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"

#include <QTableView>

namespace zorel {

namespace organizacija {

// Built on the first call and then shared: the register and the detail dialog both pass this same
// object to their base classes, so a change here reaches both.
const sifarnici::Sifarnik& Magacini() {
    static const sifarnici::Sifarnik s{
        .tabela = QStringLiteral("Magacini"),
        .kljuc = QStringLiteral("Mag_Id"),
        .parametarKljuca = QStringLiteral("@MagId"),
        .prefiks = QStringLiteral("s_Magacini"),
        .izvor = QStringLiteral("BUS.Magacini"),
        .registar = {.ime = QStringLiteral("F_Magacin_List"),
                     .naslov = QStringLiteral("Magacini"),
                     .meni = QStringLiteral("mnuMagacin"),
                     .natpisMenija = QStringLiteral("Magacin.."),
                     .kolone = {{QStringLiteral("Mag_Red_Br"), QStringLiteral("Rbr"), 600},
                                {QStringLiteral("Mag_Naziv"), QStringLiteral("Naziv "), 3000},
                                {QStringLiteral("Mes_Naziv"), QStringLiteral("Mesto"), 2000},
                                {QStringLiteral("Oj_Naziv"),
                                 QStringLiteral("Organizaciona jedinica"), 2500}},
                     .filteri = {QStringLiteral("Mag_Naziv"), QStringLiteral("Mes_Naziv"),
                                 QStringLiteral("Oj_Naziv")},
                     .skrivenFilter = QStringLiteral("Mag_Naziv"),
                     .naslovStampe = QStringLiteral("Magacini"),
                     .naslovBrisanja = QStringLiteral("Lager"),
                     .stavke = true,
                     .meniji = {{QStringLiteral("mnuIzvestaji"),
                                 QStringLiteral("Izvestaji.."),
                                 {{QStringLiteral("mnuKartica"), QStringLiteral("Kartica robe")}}}},
                     .posleDodavanjaNadji = true},
    };
    return s;
}

}  // namespace organizacija

namespace {

// The register's own list: these fields in this order, the values copied as they come.
RecordSet prazna() {
    return RecordSet::napravi({{QStringLiteral("Mag_ID"), AdoTip::adInteger, 4},
                               {QStringLiteral("Mes_ID"), AdoTip::adInteger, 4},
                               {QStringLiteral("Oj_ID"), AdoTip::adInteger, 4},
                               {QStringLiteral("Mag_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("Mag_Naziv"), AdoTip::adVarWChar, 100},
                               {QStringLiteral("Mes_Naziv"), AdoTip::adVarWChar, 70},
                               {QStringLiteral("Oj_Naziv"), AdoTip::adVarWChar, 70}});
}

// Fields are matched by name, so the order of the source columns does not matter and its extra
// columns are dropped. A field the source lacks is not set. A closed source gives an open set with
// no rows.
RecordSet kopija(const RecordSet& izvor) {
    RecordSet rs = prazna();
    if (!izvor.IsOpen()) return rs;
    // Walking a clone leaves the current row of the source where it was.
    RecordSet c = izvor.Clone();
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        rs.AddNew();
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const int k = c.indeksPolja(rs.definicija(i).ime);
            if (k >= 0) rs.setValue(i, c.value(k));
        }
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

}  // namespace

F_Magacin_List::F_Magacin_List(QWidget* parent)
    : F_Sifarnik_Lista(organizacija::Magacini(), parent) {}

RecordSet F_Magacin_List::Lista() {
    magacin_.Izlistaj();
    return kopija(magacin_.rsLista);
}

int F_Magacin_List::tekuciId() const { return vrednost(QStringLiteral("Mag_ID")).toInt(); }

// The check comes before the copy because kopija would turn a closed set into an open, empty one,
// and Dodaj tells a missing record by IsOpen.
RecordSet F_Magacin_List::procitaj(int id) {
    magacin_.Vidi(id);
    if (!magacin_.rsJedno.IsOpen() || magacin_.rsJedno.Eof()) return RecordSet();
    RecordSet red = kopija(magacin_.rsJedno);
    red.MoveFirst();
    return red;
}

// The dialog gives the id of the saved warehouse; zero or less means there is nothing to show. The
// row is added first, then the filter is emptied, and only then is the row searched for, since a
// filtered-out row would not be found.
void F_Magacin_List::Dodaj() {
    const int id = F_Magacin_Det::Prikazi(2, 0, this);
    if (id <= 0) return;
    const RecordSet red = procitaj(id);
    if (!red.IsOpen()) return;
    DodajRed(red);
    // Every warehouse with a name shows, whatever the boxes hold; the new one is current.
    if (auto* proxy = dynamic_cast<ListaProxy*>(grid()->model())) proxy->postavi({});
    // The field's position in rsZ() serves as the column number in the grid's model, so the two
    // must keep the same order.
    const int k = rsZ().indeksPolja(QStringLiteral("Mag_ID"));
    // Rows are counted in the grid's own model, so r is the position on screen, not in the record
    // set. The first match ends the method.
    for (int r = 0; r < brojRedova(); ++r)
        if (grid()->model()->index(r, k).data(Qt::EditRole).toInt() == id) return PostaviRed(r);
}

// Read again whether or not anything was saved.
void F_Magacin_List::Izmeni() {
    const int id = F_Magacin_Det::Prikazi(1, tekuciId(), this);
    OsveziRed(procitaj(id));
}

void F_Magacin_List::Vidi() { F_Magacin_Det::Prikazi(0, tekuciId(), this); }

// The row leaves the grid only after the database delete succeeds; on a refusal or a failed delete
// the register stays as it was.
void F_Magacin_List::Brisi() {
    const QString naslov = QStringLiteral("Lager");
    if (modOpsti::PrikaziPoruku(3, 3, naslov, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!magacin_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

}  // namespace zorel
