/*
 * Offers a searchable list of articles in a modal dialog and hands the chosen row back as a plain
 * struct. Lista() loads the rows by the caller's input, Uzmi() copies a row into rez and Ponisti()
 * empties it. The two buttons open the article dialog and then read the list again, while
 * PrimeniPrava() decides whether they are enabled. The closing function registers the article
 * forms by name, which lets F_Rob_List open F_Rob_Det without including its header.
 */
#include "masterdata/artikli/F_Roba_Izbor.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Rob_Det.h"
#include "masterdata/artikli/F_Rob_List.h"
#include "masterdata/artikli/F_Roba_Sel.h"
#include "ui/klase/clsKlase.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

namespace {

// A field missing from the record set gives an invalid QVariant, which reads as 0 or empty text
// further on. Lista() has two different loads, so the code does not depend on both carrying the
// same columns.
QVariant vrednost(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i >= 0 ? rs.value(i) : QVariant();
}

// The unchecked cast holds because opis() is visible only in this file and used only by the
// F_Roba_Izbor constructor, so the frame passed to the button callbacks is always that class.
F_Roba_Izbor& roba(IzborOkvir& f) { return static_cast<F_Roba_Izbor&>(f); }

// The order of the search boxes must stay that of the enum Polje, because polje(p) uses the enum
// value as the box's index: Naziv is 4 and has to be the fifth entry.
IzborOkvir::Opis opis() {
    using N = IzborOkvir::Nacin;
    const QString sifra = QStringLiteral("Rob_Sifra");
    return {
        .ime = QStringLiteral("F_Roba_Izbor"),
        .naslov = QStringLiteral(" Izbor robe"),
        .kolone = {{sifra, QStringLiteral("[ifra"), 800},
                   {QStringLiteral("Rob_Sifra_Dob"), QStringLiteral("[ifra  dob."), 1000},
                   {QStringLiteral("Rob_Stara_Sifra"), QStringLiteral("Stara {ifra"), 1000},
                   {QStringLiteral("Rob_Bar_Kod"), QStringLiteral("Bar-kod"), 1400},
                   {QStringLiteral("Rob_NAZIV"), QStringLiteral("Naziv robe"), 4000},
                   {QStringLiteral("Rob_Broj_Kesa_U_Setu"), QStringLiteral("Pak"), 700,
                    QStringLiteral("##,##0.00")},
                   {QStringLiteral("Tr_Oznaka"), QStringLiteral("Tip"), 600}},
        .velicina = {760, 460},
        .pretrage = {{"txtSifra", sifra, false, 0, 1, N::Doslovno, sifra, true},
                     {"txtSifraDob", QStringLiteral("Rob_Sifra_Dob"), false, 0, 1, N::Doslovno,
                      sifra, true},
                     {"txtStaraSifra", QStringLiteral("Rob_Stara_Sifra"), false, 0, 1, N::Doslovno,
                      sifra, true},
                     {"txtBarKod", QStringLiteral("Rob_Bar_Kod"), false, 0, 1, N::Doslovno,
                      QStringLiteral("Rob_Bar_Kod"), true},
                     {"txtNaziv", QStringLiteral("Rob_NAZIV"), false, 0, 3, N::Doslovno,
                      QStringLiteral("Rob_NAZIV")}},
        .dugmad = {{"Command1", QStringLiteral("Unos nove robe"),
                    [](IzborOkvir& f) { roba(f).Command1_Click(); }},
                   {"Command2", QStringLiteral("Izmena robe"),
                    [](IzborOkvir& f) { roba(f).Command2_Click(); }}},
        .naPrvi = true,
        .dugmadLevo = true,
    };
}

}  // namespace

F_Roba_Izbor::F_Roba_Izbor(const Ulaz& u, QWidget* parent) : IzborOkvir(opis(), parent), ulaz(u) {}

// The dialog lives on the stack, so the result is returned by value. When nothing was chosen its
// Rob_Id is 0, which callers must test before using the other fields.
F_Roba_Izbor::Rezultat F_Roba_Izbor::Izaberi(const Ulaz& ulaz) {
    F_Roba_Izbor f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

// Focus is set after the base call, once the dialog is being shown. prvo_ is null until Pripremi()
// has run, hence the test.
void F_Roba_Izbor::setVisible(bool visible) {
    IzborOkvir::setVisible(visible);
    if (visible && prvo_) prvo_->setFocus();
}

// In the cost plan case ulaz.uslov is not used at all; only the plan id and the year count. Both
// loads leave their rows in the same rsLista.
RecordSet F_Roba_Izbor::Lista() {
    if (ulaz.blnZaPorudzbuZaBrem)
        roba_.NapuniListuZaPorudzbuZaBrem(ulaz.lngZlgId, ulaz.lngGodina);
    else
        roba_.NapuniListuZaIzborRobe(ulaz.uslov);
    return roba_.rsLista;
}

// The barcode flag gives the starting choice and a recognised search parameter overrides it: with
// the flag on and " NAZIV " as the parameter, the trimmed text matches and the name box wins.
// Unknown or empty text keeps the starting choice, and the comparison heeds letter case.
void F_Roba_Izbor::Pripremi() {
    const Sesija& s = sesija();
    prvo_ = polje(s.blnIRBarKod ? BarKod : Naziv);
    static const std::pair<const char*, Polje> kPretrage[] = {{"SIFRA", Sifra},
                                                              {"STARA SIFRA", StaraSifra},
                                                              {"SIFRA DOBAVLJACA", SifraDob},
                                                              {"BAR-KOD", BarKod},
                                                              {"NAZIV", Naziv}};
    const QString pretraga = s.strPretragaRobe.trimmed();
    for (const auto& [ime, p] : kPretrage)
        if (pretraga == QLatin1String(ime)) prvo_ = polje(p);
}

// Adding and changing follow the user's rights on the articles register's menu process: no
// such process disables both, a process without a rights row leaves them as they are.
void F_Roba_Izbor::PrimeniPrava() {
    QPushButton* dodaj = dugme(QStringLiteral("Command1"));
    QPushButton* izmeni = dugme(QStringLiteral("Command2"));
    try {
        clsKlase klase;
        klase.Izlistaj();
        // The rights are reached in steps: the class named F_Rob_List gives Kls_Id, the process
        // with that Kls_Id gives Proc_Id, and its rights row gives Pp_Dodaj and Pp_Izmeni. klsId
        // stays invalid if the class is not found, procId then stays 0, and both buttons are
        // disabled.
        QVariant klsId;
        RecordSet& k = klase.rsLista;
        if (k.IsOpen())
            for (k.MoveFirst(); !k.Eof(); k.MoveNext())
                if (DajTekstPolja(vrednost(k, "Kls_Ime")) == QLatin1String("F_Rob_List")) {
                    klsId = vrednost(k, "Kls_Id");
                    break;
                }
        int procId = 0;
        RecordSet procesi = PravaSesije::Procesi();
        if (klsId.isValid() && procesi.IsOpen())
            for (procesi.MoveFirst(); !procesi.Eof(); procesi.MoveNext()) {
                const QVariant kls = vrednost(procesi, "Kls_Id");
                // Null is ruled out first because it converts to 0 and could then pass for a class
                // id of 0.
                if (kls.isValid() && !kls.isNull() && kls.toInt() == klsId.toInt()) {
                    procId = vrednost(procesi, "Proc_Id").toInt();
                    break;
                }
            }
        if (procId <= 0) {
            dodaj->setEnabled(false);
            izmeni->setEnabled(false);
            return;
        }
        clsPravaPristupa pp;
        pp.DajPravaPristupa(procId);
        RecordSet& p = pp.rsJedno;
        if (!p.IsOpen() || p.RecordCount() == 0) return;
        p.MoveFirst();
        dodaj->setEnabled(modStandardneFunkcije::DajLogickoPolja(vrednost(p, "Pp_Dodaj")));
        izmeni->setEnabled(modStandardneFunkcije::DajLogickoPolja(vrednost(p, "Pp_Izmeni")));
    } catch (const Greska&) {
        // Rights that cannot be read grant nothing.
        dodaj->setEnabled(false);
        izmeni->setEnabled(false);
    }
}

int F_Roba_Izbor::tekuciRobId() const {
    const RecordSet c = tekuci();
    return c.IsOpen() ? vrednost(c, "Rob_Id").toInt() : 0;
}

void F_Roba_Izbor::Ponisti() { rez = Rezultat(); }

// The old result is cleared first, so no field of an earlier choice can survive into this one.
void F_Roba_Izbor::Uzmi(RecordSet& c) {
    using namespace modStandardneFunkcije;
    Ponisti();
    rez.Rob_Id = vrednost(c, "Rob_Id").toInt();
    rez.Rob_NAZIV = DajTekstPolja(vrednost(c, "Rob_NAZIV"));
    rez.Rob_Cena = DajBrojPolja(vrednost(c, "Rob_Cena"));
    rez.Rob_Cena_Eur = DajBrojPolja(vrednost(c, "Rob_Cena_Eur"));
    const QVariant por = vrednost(c, "Por_Id");
    // An article without a tax rate gets -1, which keeps it apart from the 0 of an empty result.
    rez.Por_Id = por.isValid() && !por.isNull() ? por.toInt() : -1;
    rez.Jm_Oznaka = DajTekstPolja(vrednost(c, "Jm_Oznaka"));
    // The conversion to int cuts off decimals, so rounding has to come first: a stored 19.9999
    // becomes 20, not 19.
    rez.Por_Stopa = int(ZaokruziNaParno(DajBrojPolja(vrednost(c, "Por_Stopa")), 0));
    rez.strTrOznaka = DajTekstPolja(vrednost(c, "Tr_Oznaka"));
}

void F_Roba_Izbor::Command1_Click() { prikaziDetalj(2, 0); }

// Without a current row there is nothing to change, and passing 0 on would open the dialog in
// change mode without an article.
void F_Roba_Izbor::Command2_Click() {
    const int robId = tekuciRobId();
    if (robId <= 0) return;
    prikaziDetalj(1, robId);
}

// The article dialog; then the list is read again under the same condition, on its article.
// The boxes are emptied with it, so what they show matches the rows.
void F_Roba_Izbor::prikaziDetalj(int editMod, int robId) {
    F_Rob_Det d(this);
    d.EditMod = editMod;
    d.Rob_Id = robId;
    Modalno::PrikaziModalno(&d);
    ocistiPretragu();
    // After adding, d.Rob_Id holds the new article's id, so the list settles on it. If the dialog
    // leaves no id, the one passed in is used, which is 0 when adding.
    ProcitajNa(false, QStringLiteral("Rob_Id"), d.Rob_Id > 0 ? d.Rob_Id : robId);
}

bool F_Roba_Izbor::eventFilter(QObject* o, QEvent* e) {
    // Returning true consumes the key before the box or the frame sees it. Only the four arrows
    // are held back, so letters and Backspace still work and the user can correct a text that
    // matches no row.
    if (o == polje(Naziv) && e->type() == QEvent::KeyPress && brojRedova() == 0) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right)
            return true;
    }
    return IzborOkvir::eventFilter(o, e);
}

namespace masterdata::artikli {

// Must run before a form is asked for by name, as F_Rob_List does with F_Rob_Det; otherwise that
// lookup finds nothing to build. Each factory returns a new object without a parent, so whoever
// receives it has to see to its deletion.
void registrujForme() {
    modMetod::registruj(
        QStringLiteral("F_Roba_Izbor"),
        {[] { return static_cast<QObject*>(new F_Roba_Izbor); }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Rob_Det"),
        {[] { return static_cast<QObject*>(new F_Rob_Det); }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Roba_Sel"),
        {[] { return static_cast<QObject*>(new F_Roba_Sel); }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Rob_List"),
        {[] { return static_cast<QObject*>(new F_Rob_List); }, {QStringLiteral("Show")}});
}

}  // namespace masterdata::artikli

}  // namespace zorel
