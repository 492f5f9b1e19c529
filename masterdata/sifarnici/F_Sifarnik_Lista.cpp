/*
 * Shows a declared code list as a register with toolbar, menus, printing and export. Lista reads
 * all rows through cls_ and passes them through prepisi, which puts the key first and converts
 * values for display. Dodaj, Izmeni and Vidi open the detail dialog; after an add or a change,
 * procitaj fetches just that record through the same conversion, so a single row can be added or
 * refreshed without reading the whole list. Rows are identified by the declared key throughout.
 */
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

Registar::Opis opisRegistraSifarnikLista(const sifarnici::Sifarnik& s) {
    const sifarnici::OpisRegistra& r = s.registar;
    Registar::Opis o{.ime = r.ime, .naslov = r.naslovStampe};
    o.naslovExcela = r.naslovExcela;
    for (const sifarnici::Kolona& k : r.kolone)
        o.kolone.push_back(
            {.polje = k.polje, .naslov = k.naslov, .sirina = k.sirina, .format = k.format});
    o.filteri = r.filteri;
    o.dugmad = QStringList{
        QStringLiteral("Dodaj"),  QStringLiteral("Izmeni"),    QStringLiteral("Brisi"),
        QStringLiteral("Vidi"),   QStringLiteral("Sort"),      QStringLiteral("Selekcija"),
        QStringLiteral("Filter"), QStringLiteral("Trazi"),     QStringLiteral("Stampa"),
        QStringLiteral("Prvi"),   QStringLiteral("Prethodni"), QStringLiteral("Sledeci"),
        QStringLiteral("Zadnji")};
    if (r.stavke) o.dugmad << QStringLiteral("Stavke");
    // The two flags are opposites: a declaration that sets udeliKolona gets columns that are not
    // fixed.
    o.stalneKolone = !r.udeliKolona;
    o.izborKolona = false;
    return o;
}

}  // namespace

F_Sifarnik_Lista::F_Sifarnik_Lista(const sifarnici::Sifarnik& s, QWidget* parent)
    : Registar(opisRegistraSifarnikLista(s), parent), s_(s), cls_(s) {
    // The frame titles print and export with its own title; the caption is the register's.
    setWindowTitle(QLatin1Char(' ') + modFont::ZaPrikaz(s_.registar.naslov));
    napraviMeni();
}

// Either extends the frame's own menu (meniOkvira) or builds the whole menu here. Both ways end
// with the declared extra menus and then the exit item, so that order on the toolbar is the same.
void F_Sifarnik_Lista::napraviMeni() {
    const sifarnici::OpisRegistra& r = s_.registar;
    if (r.meniOkvira) {
        // Named byte arrays keep the characters behind constData() alive until the menu call has
        // finished.
        const QByteArray ime = (r.meni.isEmpty() ? QStringLiteral("mnuMeni") : r.meni).toLatin1();
        const QByteArray natpis = r.natpisMenija.toLatin1();
        krajMenija(meniRegistra(ime.constData(), natpis.constData(), "mnuIzmena", r.vidiUMeniju),
                   false);
        dodatniMeniji();
        izlazNaTraci();
        return;
    }
    // Toolbar1 must exist by now, as the menu button is added to it below.
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    auto* meni = new QMenu(this);
    stavkaMenija(meni, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(meni, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(meni, "mnuBrisi", "Brisi", "Brisi");
    // The item is added either way; without vidiUMeniju it is passed no command.
    stavkaMenija(meni, "mnuVidi", "Vidi", r.vidiUMeniju ? "Vidi" : nullptr);
    meni->addSeparator()->setObjectName(QStringLiteral("crta2"));
    if (r.izvoz) {
        QMenu* izvoz = meni->addMenu(QStringLiteral("Izvoz podataka"));
        postaviPravo(izvoz, PravoKomande::Slobodno);
        izvoz->setObjectName(QStringLiteral("mnuIzvoz"));
        izvoz->menuAction()->setObjectName(QStringLiteral("mnuIzvoz"));
        stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
        stavkaMenija(izvoz, "mnuWord", "U Word")->setEnabled(false);
        meni->addSeparator();
    }
    QAction* stampa = stavkaMenija(meni, "mnuStampa", "Stampa", "Stampa");
    // Same condition as in Stampaj, which returns at once when there is no print title.
    stampa->setEnabled(!r.naslovStampe.isEmpty());
    meni->addSeparator()->setObjectName(QStringLiteral("crta3"));
    stavkaMenija(
        meni, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QAction* glavni = toolbar->addAction(r.natpisMenija);
    glavni->setObjectName(r.meni.isEmpty() ? QStringLiteral("mnuMeni") : r.meni);
    glavni->setMenu(meni);
    dodatniMeniji();
    izlazNaTraci();
}

void F_Sifarnik_Lista::dodatniMeniji() {
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    for (const sifarnici::DodatniMeni& d : s_.registar.meniji) {
        auto* m = new QMenu(this);
        if (d.ime == QLatin1String("mnuIzvestaji")) postaviPravo(m, PravoKomande::Vidi);
        for (const sifarnici::StavkaMenija& st : d.stavke)
            m->addAction(st.natpis)->setObjectName(st.ime);
        QAction* a = toolbar->addAction(d.natpis);
        a->setObjectName(d.ime);
        a->setMenu(m);
    }
}

void F_Sifarnik_Lista::Show() {
    Registar::Show();
    if (s_.registar.naZadnji) Zadnji();
}

// Copies the rows into a new set with the key column first: fields NAZIV, ID, SIFRA with key ID
// become ID, NAZIV, SIFRA. Positions can differ from the source, so values are read by name and
// written by index. A source that is not open gives a set that is not open, which Lista tests for.
RecordSet F_Sifarnik_Lista::prepisi(const RecordSet& izvor) const {
    if (!izvor.IsOpen()) return RecordSet();
    QVector<PoljeDefinicija> polja;
    const int kljuc = izvor.indeksPolja(s_.kljuc);
    if (kljuc >= 0) polja << izvor.definicija(kljuc);
    for (int i = 0; i < izvor.FieldCount(); ++i)
        if (i != kljuc) polja << izvor.definicija(i);
    RecordSet rs = RecordSet::napravi(polja);
    // How each column is copied: as read, trimmed text, shown name, or a truth value.
    enum Prepis { Kako, Tekst, Naziv, Logicki };
    const auto ima = [](const QStringList& l, const QString& ime) {
        return l.contains(ime, Qt::CaseInsensitive);
    };
    std::vector<Prepis> prepis;
    for (const PoljeDefinicija& d : polja) {
        const sifarnici::Polje* p = s_.polje(d.ime);
        // The first match wins: a check box field is copied as a truth value even if its column is
        // also listed in nazivi or tekstovi, and nazivi goes before tekstovi.
        prepis.push_back(p && p->vrsta == sifarnici::Vrsta::Potvrda ? Logicki
                         : ima(s_.registar.nazivi, d.ime)           ? Naziv
                         : ima(s_.registar.tekstovi, d.ime)         ? Tekst
                                                                    : Kako);
    }
    // Moving through a clone leaves izvor, a const reference, without any cursor calls.
    RecordSet c = izvor.Clone();
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        rs.AddNew();
        for (int i = 0; i < polja.size(); ++i) {
            const QVariant v = c.value(polja[i].ime);
            switch (prepis[size_t(i)]) {
                case Tekst:
                    rs.setValue(i, DajTekstPolja(v));
                    break;
                case Naziv:
                    rs.setValue(i, modFont::UnicodeUWin(DajTekstPolja(v)));
                    break;
                case Logicki:
                    rs.setValue(i, DajLogickoPolja(v));
                    break;
                case Kako:
                    rs.setValue(i, v);
                    break;
            }
        }
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_Sifarnik_Lista::Lista() {
    cls_.Izlistaj();
    RecordSet rs = prepisi(cls_.rsLista);
    if (!rs.IsOpen()) {
        // The list could not be read (the data layer has said so): an empty list.
        QVector<PoljeDefinicija> polja{{s_.kljuc, AdoTip::adInteger, 4}};
        // The declared column names are kept even with no rows, so the sort below can still refer
        // to them.
        for (const sifarnici::Kolona& k : s_.registar.kolone)
            polja.push_back({k.polje, AdoTip::adVarWChar, 255});
        rs = RecordSet::napravi(polja);
    }
    if (!s_.registar.sort.isEmpty()) rs.setSort(s_.registar.sort);
    return rs;
}

// Reads one record in the same layout as Lista, so it fits the register's rows. If it is not
// found, the result is not open, and Dodaj then adds no row.
RecordSet F_Sifarnik_Lista::procitaj(int id) {
    cls_.Vidi(id);
    if (!cls_.rsJedno.IsOpen() || cls_.rsJedno.Eof()) return RecordSet();
    RecordSet red = prepisi(cls_.rsJedno);
    red.MoveFirst();
    return red;
}

int F_Sifarnik_Lista::tekuciId() const { return vrednost(s_.kljuc).toInt(); }

// The search runs over the grid's model, where a row held back by the proxy could not be found, so
// the proxy is given an empty setting first. If no row has the id, it goes to the last one.
void F_Sifarnik_Lista::staniNaNovi(int id) {
    if (auto* proxy = dynamic_cast<ListaProxy*>(grid()->model())) proxy->postavi({});
    // The field's index in the record set serves as the model's column, so the two orders must
    // agree.
    const int k = rsZ().indeksPolja(s_.kljuc);
    for (int r = 0; r < brojRedova(); ++r)
        if (grid()->model()->index(r, k).data(Qt::EditRole).toInt() == id) return PostaviRed(r);
    Zadnji();
}

void F_Sifarnik_Lista::Dodaj() {
    const int id = F_Sifarnik_Det::Prikazi(s_, 2, 0, this);
    // 0 comes back from a cancelled add or one that gave no id, so there is no record to fetch.
    if (id <= 0) return;
    const RecordSet red = procitaj(id);
    if (!red.IsOpen()) return;
    DodajRed(red);
    const sifarnici::OpisRegistra& r = s_.registar;
    if (!r.sortPosleDodavanja.isEmpty()) {
        // Sorting comes before positioning, because a new order would change which row number the
        // entry has.
        rsZ().setSort(r.sortPosleDodavanja);
        model()->osvezi();
    }
    if (r.posleDodavanjaNadji)
        staniNaNovi(id);
    else if (r.naZadnji)
        Zadnji();
}

// Read again whether or not anything was saved, so the row shows what the database holds.
void F_Sifarnik_Lista::Izmeni() {
    // Snimi sets the id only in add mode, so a change returns the id passed in, whether saved or
    // cancelled.
    const int id = F_Sifarnik_Det::Prikazi(s_, 1, tekuciId(), this);
    OsveziRed(procitaj(id));
}

void F_Sifarnik_Lista::Vidi() { F_Sifarnik_Det::Prikazi(s_, 0, tekuciId(), this); }

void F_Sifarnik_Lista::Brisi() {
    const QString& naslov = s_.registar.naslovBrisanja;
    if (modOpsti::PrikaziPoruku(3, 3, naslov, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the grid only after the database delete succeeds; on failure it stays and an
    // error is shown.
    if (!cls_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Sifarnik_Lista::Stampaj() {
    if (s_.registar.naslovStampe.isEmpty()) return;
    Registar::Stampaj();
    Prvi();
}

void F_Sifarnik_Lista::UExcel() {
    // Same flag that decides whether the export submenu is built, tested again here for calls that
    // arrive another way.
    if (!s_.registar.izvoz) return;
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel
