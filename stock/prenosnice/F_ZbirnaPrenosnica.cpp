/*
 * Lists the summary transfers with the lines of the current one below, prints them, and posts them
 * to or removes them from the financial books. Printing and both posting commands need a current
 * row and read it again through procitaj, so they work from the stored record and not from what
 * the grid last showed. The two posting commands also bring the grid row up to date through
 * osveziRed.
 */
#include "stock/prenosnice/F_ZbirnaPrenosnica.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/prenosnice/Prenosnica.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovZbirneForme = QStringLiteral("Zbirna prenosnica");
const QString kKodZbirne = QStringLiteral("ZP");

modRs::KoloneGrida koloneStavkiZbirne() {
    const QString iznos = s("##,##0.00");
    // Only columns marked novac get the two-decimal format; quantity and tax rate keep the default
    // one.
    const auto k = [&](const char* polje, const char* naslov, int sirina, bool novac = false) {
        modRs::KolonaGrida c{s(polje), s(naslov), sirina};
        if (novac) c.format = iznos;
        return c;
    };
    return {k("Rbr", "Rbr", 500),
            k("Zpren_Red_Br", "Pren.  br.", 800),
            k("Rob_Sifra", "[ifra", 800),
            k("Rob_Naziv", "Roba", 3000),
            k("Rob_Jm", "Jm", 500),
            k("Spren_Kolicina", "Koli~ina", 1000),
            k("Spren_Pros_Cena", "Pros. cena", 1100, true),
            k("Por_Stopa", "Stopa", 600),
            k("Porez", "Porez", 1100, true),
            k("RuC", "RuC", 1100, true),
            k("Spren_Prod_Cena", "Prod. cena", 1100, true),
            k("Vrednost", "Vrednost", 1200, true)};
}

// The summary list's row set: the declared columns as the class's list gives them.
RecordSet skupZbirne(const RecordSet& iz) {
    // A list that did not open is replaced by an empty set with just Zp_Id, so the register still
    // receives an open record set.
    RecordSet rs = iz.IsOpen() ? iz.Clone() : RecordSet();
    if (!rs.IsOpen()) rs = RecordSet::napravi({{s("Zp_Id"), AdoTip::adInteger, 4}});
    return rs;
}

}  // namespace

F_ZbirnaPrenosnica::F_ZbirnaPrenosnica(QWidget* parent)
    : Registar({.ime = s("F_ZbirnaPrenosnica"),
                .naslov = s("Zbirna prenosnica - Kalkulacija"),
                .kolone = forma::koloneDokumenta(dokument::opisi(kZbirnaPrenosnica)),
                .filteri = {s("LagerPonor"), s("LagerIzvor"), s("Zp_Br_Dok")},
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Filter"), s("Stavke"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneStavkiZbirne()},
               parent) {
    // The action is looked up by the object name "Stavke", the same text as in dugmad above; if
    // the two differ, nothing is connected and no error appears.
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, &F_ZbirnaPrenosnica::PrikaziStavke);
    napraviMenije();
}

F_ZbirnaPrenosnica::~F_ZbirnaPrenosnica() = default;

void F_ZbirnaPrenosnica::napraviMenije() {
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "mnuStampa", "1. Stampa", [this] { Stampaj(); });
    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuProknjiziFin", "Proknjizi u finansijsko",
                 [this] { ProknjiziUFinansijsko(); });
    stavkaMenija(knj, "mnuRasknjiziFin", "Rasknjizi iz finansijskog",
                 [this] { RasknjiziIzFinansijskog(); });
    izlazNaTraci();
}

// Gives 0 when no row is current, which Stavke treats as nothing to show.
int F_ZbirnaPrenosnica::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(s("Zp_Id")).toInt();
}

RecordSet F_ZbirnaPrenosnica::Lista() {
    // The list is filled again on each call, so a reload shows changes made since the last one.
    cls_.NapuniListu();
    return skupZbirne(cls_.rsLista);
}

// The lines of the summary's transfers, numbered in the order of the query.
RecordSet F_ZbirnaPrenosnica::Stavke() {
    int id = tekuciId();
    if (id <= 0) return RecordSet();
    clsPrenosnica p;
    p.NapuniListuZaZbirnuPrenosnicu(id);
    if (!p.rsSlista.IsOpen()) return RecordSet();
    // The set is built by hand because Rbr is counted here. dodajRed below takes its values by
    // position, so both lists must keep the same order, including Spren_Id, which has no grid
    // column.
    RecordSet rs = RecordSet::napravi({{s("Rbr"), AdoTip::adInteger, 4},
                                       {s("Spren_Id"), AdoTip::adInteger, 4},
                                       {s("Zpren_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Rob_Jm"), AdoTip::adVarWChar, 15},
                                       {s("Spren_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Spren_Pros_Cena"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Porez"), AdoTip::adDouble, 8},
                                       {s("RuC"), AdoTip::adDouble, 8},
                                       {s("Spren_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("Vrednost"), AdoTip::adDouble, 8}});
    int rbr = 0;
    // Rbr starts at 1 and runs on across the transfers: two lines of one transfer followed by
    // three of the next give 1 to 5, while Zpren_Red_Br tells which transfer a line belongs to.
    for (RecordSet l = p.rsSlista; !l.Eof(); l.MoveNext()) {
        const auto b = [&](const char* k) { return DajBrojPolja(l.value(QLatin1String(k))); };
        rs.dodajRed({++rbr, l.value(s("Spren_Id")), l.value(s("Zpren_Red_Br")),
                     DajTekstPolja(l.value(s("Rob_Sifra"))), DajTekstPolja(l.value(s("Rob_Naziv"))),
                     DajTekstPolja(l.value(s("Rob_Jm"))), b("Spren_Kolicina"), b("Spren_Pros_Cena"),
                     b("Por_Stopa"), b("Porez"), b("RuC"), b("Spren_Prod_Cena"), b("Vrednost")});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

void F_ZbirnaPrenosnica::PrikaziStavke() { StavkeRegistra::prebaci(this); }

// Fills the whole list again and searches it for the id, so the cost grows with the number of
// summaries. The result is either a closed set, when the id is not found, or a set narrowed to
// that one row.
RecordSet F_ZbirnaPrenosnica::procitaj(int zpId) {
    clsZbirnaPrenosnica z;
    z.NapuniListu();
    for (RecordSet r = z.rsLista; r.IsOpen() && !r.Eof(); r.MoveNext())
        if (r.value(s("Zp_Id")).toInt() == zpId) {
            // The filter is put on a clone, and only after the scan has found the row, so the
            // result is known to hold it.
            RecordSet jedan = r.Clone();
            jedan.setFilter(s("Zp_Id = ") + QString::number(zpId));
            return jedan;
        }
    return RecordSet();
}

// When the summary no longer exists, the grid row is left as it was.
void F_ZbirnaPrenosnica::osveziRed() {
    const RecordSet r = procitaj(tekuciId());
    if (r.IsOpen() && !r.Eof()) OsveziRed(r);
}

void F_ZbirnaPrenosnica::Stampaj() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    RecordSet z = procitaj(tekuciId());
    if (!z.IsOpen()) return;
    // The lines are taken from the grid as displayed, not queried again, while the header z is
    // read fresh.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(
        z, stavke, grid(), gridStavki(),
        s("Zbirna prenosnica br. ") + DajTekstPolja(vrednost(s("Zp_Red_Br"))), QString(), QString(),
        true, QString(), s("x"), s("x"), false, s("x"), 2, true, s("x"));
}

void F_ZbirnaPrenosnica::ProknjiziUFinansijsko() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    const RecordSet r = procitaj(tekuciId());
    if (!r.IsOpen() || r.Eof()) return;
    // The flag comes from the fresh row because another user may have posted the document since
    // the list was loaded. In that case the message is shown and the refresh brings the grid in
    // line with the stored state.
    if (DajLogickoPolja(r.value(s("Zp_Proknjizeno_Fin")))) {
        modOpsti::PrikaziPoruku(2, 2, s("Prenosnica"), s("Dokument je ve} proknji`en"));
        return osveziRed();
    }
    // The document's own date is passed twice below, in both date arguments of the posting call.
    const QDateTime datum = DajDatumPolja(r.value(s("Zp_Datum")));
    clsDokument d;
    const int zknId = d.Proknjizi_U_Finansijsko(
        kKodZbirne, tekuciId(), DajTekstPolja(r.value(s("Zp_Br_Dok"))), s("Zp_Id"),
        s("Zp_Proknjizeno_Fin"), datum, 0, false, QString(), datum, QString());
    // Runs whatever the posting returned, and before the voucher is offered, so the row already
    // shows the stored state when that step begins.
    osveziRed();
    // The voucher is offered only on the database the program started on.
    const Sesija& ses = sesija();
    // An id of 0 or less offers no voucher. When no starting connection was recorded the database
    // counts as the starting one; otherwise the current connection string must equal it exactly.
    if (zknId > 0 &&
        (ses.strKonekcijaPocetna.isEmpty() || ses.strKonekcija == ses.strKonekcijaPocetna))
        FinansijskoKnjizenje::Odluci(
            {.naslov = kKodZbirne, .zknId = zknId, .zatvoriOtvoreni = true});
}

void F_ZbirnaPrenosnica::RasknjiziIzFinansijskog() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    const RecordSet r = procitaj(tekuciId());
    if (!r.IsOpen() || r.Eof()) return;
    // The reverse of the check made when posting: a document that is not posted gets a message and
    // a row refresh, and clsDokument is not called.
    if (!DajLogickoPolja(r.value(s("Zp_Proknjizeno_Fin")))) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovZbirneForme, s("Dokument nije proknji`en"));
        return osveziRed();
    }
    clsDokument d;
    // Takes the same code, key column and flag column as the posting call, so a change to one of
    // them must be made in both places.
    d.Rasknjizi_Iz_Finansijskog(kKodZbirne, tekuciId(), DajTekstPolja(r.value(s("Zp_Br_Dok"))),
                                s("Zp_Id"), s("Zp_Proknjizeno_Fin"));
    // The decision is read from the same d that did the work, so this must follow the call above.
    // The row is refreshed last, once the decision has been handled.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osveziRed();
}

}  // namespace zorel
